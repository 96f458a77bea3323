// SPDX-License-Identifier: GPL-3.0-or-later
// "Brix Help": the player's guide, kept as HTML among the program's resources.
#pragma once

#include <QWidget>

class QMenu;
class QTextBrowser;

namespace brix {

// A plain top-level window around a text browser (object name "helpText") showing the guide.
// Its size is in logical pixels, so it grows with the scale factor; on a screen too small for
// it, it shrinks to the screen's free area and is placed wholly on it, as the other windows are.
// Escape closes it. Its right-click menu (object name "helpWindowMenu") has the text's own
// entries, then whatever the contextMenuOpening signal's receivers add.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();
    ~HelpWindow() override;

    QTextBrowser& browser() const { return *browser_; }

    // Shows the window, or brings it to the front when it is shown already.
    void present();

    // The guide of the language the program speaks, whole, where there is one (looked for as
    // the translations are); else the English guide.
    static QString guideFile();
    // The guide as the window shows it, with the figures that come from the program filled in.
    static QString guideHtml();

signals:
    // The right-click menu is about to open: the program's entries go at its end.
    void contextMenuOpening(QMenu* menu);

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace brix
