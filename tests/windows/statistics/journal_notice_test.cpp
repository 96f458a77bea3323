// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's box in the player's language: the journal's own English word for word, and each sentence of it through translation.
#include <QApplication>
#include <QtTest>
#include <filesystem>

#include "journal/journal.h"
#include "tests/support/marked_translation.h"
#include "windows/statistics/journal_notice.h"

using namespace brix;
using namespace brix::test;
using journal::Fault;
using journal::FaultReport;

Q_DECLARE_METATYPE(journal::FaultReport)

namespace {

const std::filesystem::path kFile = "/home/ann/.local/share/brix/journal.sqlite";

void addEveryFault() {
    QTest::addColumn<FaultReport>("problem");
    // How many sentences of the translation the text is made of.
    QTest::addColumn<int>("sentences");
    const std::string detail = "UNIQUE constraint failed: jumps.game, jumps.seq";
    const std::filesystem::path kept = kFile.parent_path() / "journal-damaged-20261213-063000.sqlite";
    QTest::newRow("folder") << FaultReport{Fault::Folder, kFile, {}, std::nullopt} << 3;
    QTest::newRow("cannot open") << FaultReport{Fault::CannotOpen, kFile, {}, std::nullopt} << 3;
    QTest::newRow("read-only") << FaultReport{Fault::ReadOnly, kFile, {}, std::nullopt} << 3;
    QTest::newRow("damaged, kept aside") << FaultReport{Fault::Damaged, kFile, {}, kept} << 3;
    QTest::newRow("damaged") << FaultReport{Fault::Damaged, kFile, {}, std::nullopt} << 3;
    QTest::newRow("disk full") << FaultReport{Fault::DiskFull, kFile, {}, std::nullopt} << 3;
    QTest::newRow("locked") << FaultReport{Fault::Locked, kFile, "database is locked", std::nullopt} << 3;
    QTest::newRow("newer version") << FaultReport{Fault::NewerVersion, kFile, {}, std::nullopt} << 3;
    QTest::newRow("other, with what was reported") << FaultReport{Fault::Other, kFile, detail, std::nullopt} << 4;
    QTest::newRow("other") << FaultReport{Fault::Other, kFile, {}, std::nullopt} << 3;
}

}  // namespace

class JournalNoticeTest : public QObject {
    Q_OBJECT

private slots:
    void inEnglishTheBoxSaysWhatTheJournalSays_data() { addEveryFault(); }
    void inEnglishTheBoxSaysWhatTheJournalSays() {
        QFETCH(FaultReport, problem);
        QCOMPARE(journalProblemText(problem), QString::fromStdString(journal::faultText(problem)));
    }

    // Every sentence comes from the translation; the file's path and whatever the database
    // reported go in as they are.
    void theBoxSpeaksThePlayersLanguage_data() { addEveryFault(); }
    void theBoxSpeaksThePlayersLanguage() {
        QFETCH(FaultReport, problem);
        QFETCH(int, sentences);
        MarkedTranslation language;
        QMessageBox* box = showJournalProblem(problem);
        QCOMPARE(box->windowTitle(), marked(QStringLiteral("Brix Journal")));
        const QString text = box->text();
        box->close();
        QVERIFY2(text.startsWith(kMark), qPrintable(text));
        QCOMPARE(text.count(kMark), sentences);
        QVERIFY(text.contains(marked(QStringLiteral("The file: %1").arg(QString::fromStdString(kFile.string())))));
        if (problem.fault == Fault::Other && !problem.detail.empty())
            QVERIFY(text.contains(marked(QStringLiteral("What was reported: ")) + QString::fromStdString(problem.detail)));
        // Without the marks it is the English text.
        QCOMPARE(QString(text).remove(kMark), QString::fromStdString(journal::faultText(problem)));
    }
};

QTEST_MAIN(JournalNoticeTest)
#include "journal_notice_test.moc"
