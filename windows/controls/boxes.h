// SPDX-License-Identifier: GPL-3.0-or-later
// The program's plain message boxes and the title of those that have none of their own.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

namespace brix {

// The title of a box that has none of its own.
inline const QString kAppTitle = QStringLiteral("Brix");

// A modal message box with OK only.
void tell(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);

}  // namespace brix
