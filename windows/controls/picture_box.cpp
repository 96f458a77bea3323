// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the shared picture stretched over the control and turns press + release into a click.
#include "windows/controls/picture_box.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace brix {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void PictureBox::setPicture(Picture picture) {
    // Pictures compare by pointer, so handing back the same shared object skips the repaint even
    // if another object holds equal pixels.
    if (picture == picture_) return;
    picture_ = std::move(picture);
    update();
}

void PictureBox::setShown(bool shown) {
    // When shown is true and the widget is not hidden, or false and it is hidden, the state
    // already matches and nothing is done.
    if (isHidden() != shown) return;
    setVisible(shown);
}

void PictureBox::paintEvent(QPaintEvent*) {
    if (!picture_) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture is stretched to the widget's rectangle, ignoring its aspect ratio.
    painter.drawPixmap(rect(), *picture_);
}

QPixmap liftedPicture(const PictureBox& control, QSize size) {
    if (!control.picture() || size.isEmpty()) return {};
    QImage image = control.picture()->toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFFU) == 0xFFFFFFU) image.setPixel(x, y, 0);
    return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) pressed_ = true;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A click needs a left press seen earlier and a left release inside the widget's rectangle;
    // releasing outside cancels it.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton) pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

}  // namespace brix
