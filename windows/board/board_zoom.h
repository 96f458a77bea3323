// SPDX-License-Identifier: GPL-3.0-or-later
// The board's zoom: the whole window scaled, its proportions kept, never beyond the screen's free area, and remembered.
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>
#include <vector>

class QSettings;

namespace brix {

// Where the boards' view choices live: a file of the player's own configuration folder,
// apart from the program folder's files.
QString viewSettingsFile();

// Scales every control of a board window about its top-left corner: places and sizes, fonts,
// and the skin's pictures. The designed window is what it measures at the first change, so a
// zoom of 1 gives it back exactly.
class BoardZoom {
public:
    static constexpr double kSteps[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0};

    explicit BoardZoom(QWidget& window) : window_(window) {}

    double zoom() const { return zoom_; }
    // The largest zoom at which the window and its frame fit the free area of its screen.
    double largest() const;
    // Sets the zoom (within what the screen allows) and returns the zoom set.
    double set(double zoom);
    // The next step up or down from the present zoom.
    double stepped(int direction) const;

    // What the player chose last on this board, and keeping a choice.
    double remembered() const;
    void remember() const;

private:
    struct Designed {
        QPointer<QWidget> control;
        QRect place;
        QFont font;
        bool ownFont = false;
    };
    void measure();
    QRect scaled(const QRect& r) const;

    QWidget& window_;
    double zoom_ = 1.0;
    bool measured_ = false;
    QSize designedSize_;
    QFont designedFont_;
    std::vector<Designed> controls_;
};

}  // namespace brix
