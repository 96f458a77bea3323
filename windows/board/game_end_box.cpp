// SPDX-License-Identifier: GPL-3.0-or-later
// The game end's name box, which wraps its long prompt.
#include "windows/board/game_end_box.h"

#include <QInputDialog>
#include <QLabel>

namespace brix {

QString askName(QWidget& parent) {
    QInputDialog box(&parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(shownText(kNameTitle));
    box.setLabelText(shownText(kNamePrompt));
    box.setTextValue(QString());
    // A long prompt wraps like a classic input box's instead of widening the box.
    for (QLabel* label : box.findChildren<QLabel*>()) label->setWordWrap(true);
    if (box.exec() != QDialog::Accepted) return QString();
    return box.textValue();
}

QString shownText(const QString& text) { return QCoreApplication::translate("brix::BoardWindow", text.toUtf8().constData()); }

}  // namespace brix
