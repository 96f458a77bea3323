// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling a board window's controls, fonts and skin pictures, bounded by its screen, and the player's choice kept.
#include "windows/board/board_zoom.h"

#include <QDir>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>

#include "windows/controls/TransPicBox.h"
#include "windows/controls/screen_place.h"

namespace brix {

// Every board shares this one file under the user's generic configuration folder, and each board
// keeps its own key in it.
QString viewSettingsFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Brix/view.ini"));
}

namespace {

// The key is prefixed with the window's object name, so each board keeps its own zoom, for example
// "frmBoard1/zoom".
QString zoomKey(const QWidget& window) { return window.objectName() + QStringLiteral("/zoom"); }

// Rounds to the nearest pixel, with halves going away from zero: 495 at 1.25 is 618.75, which
// gives 619.
int scaledLength(int v, double zoom) { return static_cast<int>(std::lround(v * zoom)); }

QFont scaledFont(const QFont& designed, double zoom) {
    // At zoom 1 the designed font comes back untouched. Otherwise a pixel size is rounded and kept
    // at least 1, a point size is scaled without rounding, and a font with neither size set stays
    // as it is.
    if (zoom == 1.0) return designed;
    QFont font = designed;
    if (designed.pixelSize() > 0)
        font.setPixelSize(std::max(1, scaledLength(designed.pixelSize(), zoom)));
    else if (designed.pointSizeF() > 0)
        font.setPointSizeF(designed.pointSizeF() * zoom);
    return font;
}

}  // namespace

void BoardZoom::measure() {
    // Runs only once, at the first real change, so every later zoom scales from this first
    // measurement.
    if (measured_) return;
    measured_ = true;
    designedSize_ = window_.size();
    designedFont_ = window_.font();
    for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;  // menus and boxes come and go at their own size
        // ownFont records whether the control's font was set on it directly. Controls that only
        // inherit their font then follow the window's scaled font.
        controls_.push_back({child, child->geometry(), child->font(), child->testAttribute(Qt::WA_SetFont)});
    }
}

QRect BoardZoom::scaled(const QRect& r) const {
    // Edges are scaled, not sizes, so controls that touch at 100 % still touch.
    const int left = scaledLength(r.left(), zoom_);
    const int top = scaledLength(r.top(), zoom_);
    // With left 10, width 5 and zoom 1.5, left becomes 15 and the right edge 22.5 rounds to 23, so
    // the width is 8.
    return QRect(left, top, std::max(1, scaledLength(r.left() + r.width(), zoom_) - left),
                 std::max(1, scaledLength(r.top() + r.height(), zoom_) - top));
}

double BoardZoom::largest() const {
    const QScreen* screen = window_.screen();
    const QSize designed = measured_ ? designedSize_ : window_.size();
    // With no screen or an empty size, only zoom 1 is offered.
    if (!screen || designed.isEmpty()) return 1.0;
    const QRect free = screen->availableGeometry();
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    const double across = static_cast<double>(free.width() - frame.width()) / designed.width();
    const double down = static_cast<double>(free.height() - frame.height()) / designed.height();
    // Hundredths, rounded down, so the rounded window never overshoots.
    return std::floor(std::min(across, down) * 100.0) / 100.0;
}

double BoardZoom::set(double zoom) {
    // The upper bound is never below 1, so 100 % is allowed even on a small screen. This also
    // keeps the clamp's bounds in order.
    zoom = std::clamp(zoom, kSteps[0], std::max(1.0, largest()));
    // Returning before measure() means setting zoom 1 on an untouched window measures nothing.
    if (zoom == zoom_) return zoom_;
    measure();
    zoom_ = zoom;
    const QSize size(scaledLength(designedSize_.width(), zoom_), scaledLength(designedSize_.height(), zoom_));
    window_.setFixedSize(size);
    window_.setFont(scaledFont(designedFont_, zoom_));
    for (const Designed& d : controls_) {
        if (!d.control) continue;
        if (auto* picture = qobject_cast<TransPicBox*>(d.control.data())) picture->setZoom(zoom_);
        // At zoom 1 the recorded rectangle is restored exactly, without any rounding.
        d.control->setGeometry(zoom_ == 1.0 ? d.place : scaled(d.place));
        if (d.ownFont) d.control->setFont(scaledFont(d.font, zoom_));
    }
    if (window_.isVisible()) placeOnScreen(window_);
    return zoom_;
}

double BoardZoom::stepped(int direction) const {
    if (direction > 0) {
        for (double step : kSteps)
            if (step > zoom_ + 1e-9) return step;
        return zoom_;
    }
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it)
        if (*it < zoom_ - 1e-9) return *it;
    return zoom_;
}

double BoardZoom::remembered() const {
    const QSettings settings(viewSettingsFile(), QSettings::IniFormat);
    bool ok = false;
    const double zoom = settings.value(zoomKey(window_), 1.0).toDouble(&ok);
    // A missing, non-numeric, infinite, NaN or non-positive value falls back to 1.0. set() does
    // the clamping.
    return ok && std::isfinite(zoom) && zoom > 0 ? zoom : 1.0;
}

void BoardZoom::remember() const {
    QSettings settings(viewSettingsFile(), QSettings::IniFormat);
    settings.setValue(zoomKey(window_), zoom_);
}

}  // namespace brix
