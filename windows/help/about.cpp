// SPDX-License-Identifier: GPL-3.0-or-later
// The version text and the "About Brix" box.
#include "windows/help/about.h"

#include <QCoreApplication>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#ifndef BRIX_VERSION
#define BRIX_VERSION "0"
#endif

namespace brix {
namespace {

const char* const kOneSentence = QT_TRANSLATE_NOOP("brix::Help", "Peg solitaire on the 33-hole cross board: jump pegs until as few as possible are left.");
const QString kCopyright = QStringLiteral("Copyright 2026 The Brix developers");

}  // namespace

QString programVersion() { return QStringLiteral(BRIX_VERSION); }

QString versionText() {
    return QStringLiteral(
               "brix %1\n%2.\n"
               "Licence %3: the GNU General Public License, version 3 or (at your option) any later version.\n"
               "This is free software: you are free to change and redistribute it.\n"
               "There is NO WARRANTY, to the extent permitted by law.\n")
        .arg(programVersion(), kCopyright, QLatin1String(kLicenceId));
}

void showAbout(QWidget* parent) {
    QMessageBox box(parent);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setWindowTitle(QCoreApplication::translate("brix::Help", "About Brix"));
    // The program's own icon, as the desktop shows it, in place of a standard one.
    box.setIconPixmap(QIcon(QApplication::windowIcon()).pixmap(64, 64));
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<h3>Brix %1</h3><p>%2</p>").arg(programVersion(), QCoreApplication::translate("brix::Help", kOneSentence).toHtmlEscaped()));
    box.setInformativeText(
        QCoreApplication::translate("brix::Help", "<p>%1.</p><p>Brix is free software under the GNU General Public License, version 3 or (at "
                       "your option) any later version (%2). It comes with NO WARRANTY.</p>")
            .arg(kCopyright, QLatin1String(kLicenceId)));
    box.setStandardButtons(QMessageBox::Ok);
    QPushButton* aboutQt = box.addButton(QCoreApplication::translate("brix::Help", "About Qt"), QMessageBox::ActionRole);
    aboutQt->setObjectName(QStringLiteral("aboutQt"));
    box.exec();
    if (box.clickedButton() == aboutQt) QMessageBox::aboutQt(parent, QCoreApplication::translate("brix::Help", "About Qt"));
}

}  // namespace brix
