// SPDX-License-Identifier: GPL-3.0-or-later
// A plain picture control: shows its picture stretched to its size and reports clicks.
#pragma once

#include <QWidget>

#include "windows/controls/picture.h"

namespace brix {

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    const Picture& picture() const { return picture_; }
    // Giving the same picture object again repaints nothing, so timers that rewrite an
    // unchanged board cost no drawing.
    void setPicture(Picture picture);
    // Shows or hides the control, doing nothing when it already is so.
    void setShown(bool shown);

signals:
    // A left press and release on the control.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Picture picture_;
    bool pressed_ = false;
};

// What the board windows ask of the control they are built from.
inline const Picture& pictureOf(const PictureBox& control) { return control.picture(); }
inline void showControl(PictureBox& control, bool shown) { control.setShown(shown); }
// The picture at a size, its white background made transparent: what a dragged peg looks like.
QPixmap liftedPicture(const PictureBox& control, QSize size);

}  // namespace brix
