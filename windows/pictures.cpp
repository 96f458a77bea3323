// Draws the discs, the arrows and the icon, so the program carries no artwork files.
#include "windows/pictures.h"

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

QIcon programIcon() {
    // The cross board in miniature: 33 dots on a 7 x 7 grid, the centre one empty.
    QPixmap pixmap(32, 32);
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
            painter.drawEllipse(QRectF(1.5 + 4.2 * column, 1.5 + 4.2 * (kGridSize - row), 3.6, 3.6));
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
    const QImage sixteen = pixmap.toImage().convertToFormat(QImage::Format_Indexed8, palette, Qt::AvoidDither);
    return QIcon(QPixmap::fromImage(sixteen));
}

}  // namespace brix
