// The boxes of a game end: the name box that wraps its long prompt, and plain OK boxes.
#include "windows/game_end_box.h"

#include <QInputDialog>
#include <QLabel>

namespace brix {

QString askName(QWidget& parent) {
    QInputDialog box(&parent);
    box.setInputMode(QInputDialog::TextInput);
    box.setWindowTitle(kNameTitle);
    box.setLabelText(kNamePrompt);
    box.setTextValue(QString());
    // A long prompt wraps like a classic input box's instead of widening the box.
    for (QLabel* label : box.findChildren<QLabel*>()) label->setWordWrap(true);
    if (box.exec() != QDialog::Accepted) return QString();
    return box.textValue();
}

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace brix
