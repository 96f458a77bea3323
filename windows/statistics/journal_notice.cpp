// SPDX-License-Identifier: GPL-3.0-or-later
// Carries a journal problem from the writer thread to a box on the windows' thread.
#include "windows/statistics/journal_notice.h"

#include <QApplication>
#include <QPointer>

namespace brix {

QMessageBox* showJournalProblem(const journal::FaultReport& problem) {
    // A window of its own, kept above the others: the writer reports whenever a write fails,
    // and whatever window happened to be active then may be behind the board, or hidden
    // later with the box as its child.
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("brix::JournalNotice", "Brix Journal"),
                                QString::fromStdString(journal::faultText(problem)), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("journalProblem"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->show();
    box->raise();
    box->activateWindow();
    return box;
}

journal::Journal::FaultHandler journalProblemBox() {
    return [](const journal::FaultReport& problem) {
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [problem] { showJournalProblem(problem); }, Qt::QueuedConnection);
    };
}

}  // namespace brix
