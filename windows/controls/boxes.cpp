// SPDX-License-Identifier: GPL-3.0-or-later
// The program's plain message boxes.
#include "windows/controls/boxes.h"

namespace brix {

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace brix
