// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the button's frame as usual and its caption word-wrapped inside it.
#include "windows/controls/wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace brix {

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();  // the frame and focus without the one-line caption
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    style()->drawItemText(&painter, contents, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                          QPalette::ButtonText);
}

}  // namespace brix
