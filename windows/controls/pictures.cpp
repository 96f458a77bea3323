// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the discs, the arrows and the icon, so the program carries no artwork files.
#include "windows/controls/pictures.h"

#include <QPainter>
#include <QPolygonF>

namespace brix {

QPixmap discPicture(QColor colour) {
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(0, 0, 48, 48));
    return pixmap;
}

QPixmap arrowPicture(ArrowArray direction) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::white);
    QPolygonF triangle;
    switch (direction) {
        case ArrowArray::AR: triangle << QPointF(0, 0) << QPointF(0, 16) << QPointF(16, 8); break;
        case ArrowArray::AL: triangle << QPointF(16, 0) << QPointF(16, 16) << QPointF(0, 8); break;
        case ArrowArray::AU: triangle << QPointF(0, 16) << QPointF(16, 16) << QPointF(8, 0); break;
        case ArrowArray::AD: triangle << QPointF(0, 0) << QPointF(16, 0) << QPointF(8, 16); break;
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrowColour);
    painter.drawPolygon(triangle);
    return pixmap;
}

namespace {

// The cross board in miniature: 33 dots on a 7 x 7 grid, the centre one empty, drawn for a
// square of `side` pixels laid out as on the 32-pixel one.
QPixmap iconPicture(int side) {
    const qreal k = side / 32.0;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 1; row <= kGridSize; ++row) {
            const GridPoint p{column, row};
            if (!isHolePoint(p)) continue;
            const bool centre = column == 3 && row == 4;
            painter.setBrush(centre ? kPegEmptyColour : kPegRedColour);
            painter.drawEllipse(QRectF(k * (1.5 + 4.2 * column), k * (1.5 + 4.2 * (kGridSize - row)), k * 3.6, k * 3.6));
        }
    }
    painter.end();
    // At most 16 colours: white, and the soft edges of the dots in steps towards each colour.
    QList<QRgb> palette{QColor(Qt::white).rgb()};
    for (const QColor& dot : {kPegRedColour, kPegEmptyColour}) {
        for (int step = 1; step <= 7; ++step) {
            const auto mix = [step](int full) { return 255 - (255 - full) * step / 7; };
            palette << qRgb(mix(dot.red()), mix(dot.green()), mix(dot.blue()));
        }
    }
    return QPixmap::fromImage(pixmap.toImage().convertToFormat(QImage::Format_Indexed8, palette, Qt::AvoidDither));
}

}  // namespace

QIcon programIcon() {
    // The 64-pixel drawing is what a screen at a scale of 2 shows where the 32-pixel one
    // would be blown up.
    QIcon icon;
    icon.addPixmap(iconPicture(32));
    icon.addPixmap(iconPicture(64));
    return icon;
}

}  // namespace brix
