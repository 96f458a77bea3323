// SPDX-License-Identifier: GPL-3.0-or-later
// Carries a journal problem from the writer thread to a box on the windows' thread.
#include "windows/statistics/journal_notice.h"

#include <QApplication>
#include <QPointer>

namespace brix {
namespace {

QString said(const char* text) { return QCoreApplication::translate("brix::JournalNotice", text); }

QString pathText(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// What is wrong, in a sentence or two of its own.
QString whatIsWrong(const journal::FaultReport& p) {
    using journal::Fault;
    switch (p.fault) {
        case Fault::Folder:
            //: %1 is the journal's file name, journal.sqlite.
            return said(QT_TRANSLATE_NOOP("brix::JournalNotice",
                                          "Brix cannot keep its journal of games: a folder named \"%1\" stands where the file should be."))
                .arg(pathText(p.file.filename()));
        case Fault::CannotOpen:
            return said(QT_TRANSLATE_NOOP("brix::JournalNotice",
                                          "Brix cannot keep its journal of games: the file cannot be opened or made there."));
        case Fault::ReadOnly:
            return said(QT_TRANSLATE_NOOP("brix::JournalNotice", "Brix cannot keep its journal of games: the file is read-only."));
        case Fault::Damaged:
            if (p.keptAs)
                //: %1 is the damaged file's new name, such as journal-damaged-20261213-063000.sqlite.
                return said(QT_TRANSLATE_NOOP("brix::JournalNotice",
                                              "Brix's journal of games was damaged: it is not a database Brix can read. It has "
                                              "been kept, renamed to \"%1\", and a new journal has been started."))
                    .arg(pathText(p.keptAs->filename()));
            return said(QT_TRANSLATE_NOOP("brix::JournalNotice",
                                          "Brix's journal of games was damaged: it is not a database Brix can read."));
        case Fault::DiskFull:
            return said(QT_TRANSLATE_NOOP("brix::JournalNotice",
                                          "Brix cannot write its journal of games: the disk is full, or the file has reached the "
                                          "largest size the system allows."));
        case Fault::Locked:
            return said(QT_TRANSLATE_NOOP("brix::JournalNotice",
                                          "Brix cannot write its journal of games: another program holds the file locked."));
        case Fault::NewerVersion:
            return said(QT_TRANSLATE_NOOP("brix::JournalNotice",
                                          "Brix cannot keep its journal of games: the file was written by a newer Brix."));
        case Fault::Other: break;
    }
    const QString what = said(QT_TRANSLATE_NOOP(
        "brix::JournalNotice", "Brix cannot keep its journal of games: the file could not be read or written as expected."));
    if (p.detail.empty()) return what;
    // The detail is in the words of whatever reported it (SQLite's, mostly), as it reported them.
    //: %1 is what the database reported, in English, for whoever looks into it.
    return what + QStringLiteral("\n\n") +
           said(QT_TRANSLATE_NOOP("brix::JournalNotice", "What was reported: %1")).arg(QString::fromStdString(p.detail));
}

// What still works, and what becomes of the games.
QString whatGoesOn(const journal::FaultReport& p) {
    using journal::Fault;
    if (p.fault == Fault::Damaged && p.keptAs)
        return said(QT_TRANSLATE_NOOP("brix::JournalNotice", "The games from now on are kept in the new journal."));
    if (p.fault == Fault::Locked || p.fault == Fault::DiskFull)
        return said(QT_TRANSLATE_NOOP("brix::JournalNotice",
                                      "You can play on as always, and the best score is kept as before. The games of this "
                                      "session are written as soon as the file can take them again."));
    return said(QT_TRANSLATE_NOOP("brix::JournalNotice",
                                  "You can play on as always, and the best score is kept as before. The games of this "
                                  "session are not kept."));
}

}  // namespace

QString journalProblemText(const journal::FaultReport& problem) {
    //: %1 is the journal file's full path.
    const QString where = said(QT_TRANSLATE_NOOP("brix::JournalNotice", "The file: %1")).arg(pathText(problem.file));
    return whatIsWrong(problem) + QStringLiteral("\n\n") + where + QStringLiteral("\n\n") + whatGoesOn(problem);
}

QMessageBox* showJournalProblem(const journal::FaultReport& problem) {
    // A window of its own, kept above the others: the writer reports whenever a write fails,
    // and whatever window happened to be active then may be behind the board, or hidden
    // later with the box as its child.
    auto* box = new QMessageBox(QMessageBox::Warning, QCoreApplication::translate("brix::JournalNotice", "Brix Journal"),
                                journalProblemText(problem), QMessageBox::Ok);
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
