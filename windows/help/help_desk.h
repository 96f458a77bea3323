// SPDX-License-Identifier: GPL-3.0-or-later
// Help and About for every window: F1, the right-click menus' entries, and the one help window.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QPoint;
class QWidget;

namespace brix {

class HelpWindow;

// Owns the program's one help window, made on first use and deleted with the desk, so it
// never outlives the program's other windows. The windows know nothing of it: whoever makes
// a window hands it here.
class HelpDesk : public QObject {
    Q_OBJECT
public:
    HelpDesk();
    ~HelpDesk() override;

    // F1 anywhere in the window opens the help.
    void watch(QWidget& window);
    // "Help" (object name "actionHelp") and "About Brix" ("actionAbout") at the end of a
    // right-click menu of the window.
    void addEntries(QMenu& menu, QWidget& window);

    // Shows "Brix Help", or brings it to the front.
    void showHelp();
    // "About Brix" over the window.
    void showAbout(QWidget* window);

    // Null until the help has first been asked for, or after it was closed.
    HelpWindow* helpWindow() const;

signals:
    // The help window's right-click menu is about to open, with the text's own entries in it:
    // the program's entries go at its end.
    void helpMenuOpening(QMenu* menu, QWidget* helpWindow);

private:
    QPointer<HelpWindow> help_;
};

// Gives a window a right-click menu of its own (object name `name`), filled afresh each time
// it opens; controls with a right-click menu of their own keep theirs.
void giveContextMenu(QWidget& window, const QString& name, std::function<void(QMenu&)> fill);

}  // namespace brix
