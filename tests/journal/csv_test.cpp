// SPDX-License-Identifier: GPL-3.0-or-later
// CSV rows: the quoting, a skin name that looks like a formula, and the jumps readable by brix-analyze.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>

#include "analysis/game_text.h"
#include "analysis/solver.h"
#include "journal/csv.h"

namespace brix::journal {
namespace {

// Splits one CSV record (RFC 4180) into its fields.
std::vector<std::string> fields(const std::string& row) {
    // Starting with one empty field means an empty row gives one empty field, and each comma
    // outside quotes opens the next field. For example, the record a,"x""y" gives the fields a and
    // x"y.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character. The pre-increment
            // skips the second quote so it cannot close the field.
            if (c == '"' && i + 1 < row.size() && row[i + 1] == '"') out.back() += row[++i];
            else if (c == '"') quoted = false;
            else out.back() += c;
        } else if (c == '"') quoted = true;
        else if (c == ',') out.emplace_back();
        else if (c == '\r' && row.substr(i) == "\r\n") break;
        else out.back() += c;
    }
    return out;
}

// The local zone set to another for the life of the object, as the player's system sets it.
class InZone {
public:
    explicit InZone(const char* tz) {
        // The pointer from getenv may not survive the setenv below, so the old value is copied
        // into was_ first. An unset TZ leaves was_ empty, which the destructor turns back into
        // unset.
        if (const char* was = std::getenv("TZ")) was_ = was;
        setenv("TZ", tz, 1);
        // tzset makes the C library's local-time functions read the new TZ before any time is
        // formatted.
        tzset();
    }
    ~InZone() {
        if (was_) setenv("TZ", was_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    // Copying is deleted so only one object restores the zone.
    InZone(const InZone&) = delete;
    InZone& operator=(const InZone&) = delete;

private:
    std::optional<std::string> was_;
};

TEST(Csv, AFinishedGameGivesOneRowWhoseJumpsBrixAnalyzeReadsBack) {
    // UTC0 is the POSIX TZ form of UTC with no offset, so both expected times end in +00:00.
    const InZone zone("UTC0");
    GameRecord g;
    g.started = 1'796'000'000'000;
    // The end is 95,000 ms after the start, so the end field reads one minute 35 seconds after the
    // start field.
    g.ended = g.started + 95'000;
    g.board = skinBoard("Walnut");
    g.line = analysis::Solver().bestLine(brix::startingPegs());
    g.hints = 2;
    g.outcome = Outcome::Finished;
    g.record = true;
    const std::vector<std::string> f = fields(csvRow(7, g));
    const std::vector<std::string> header = fields(csvHeader());
    // Equal field counts show that quoting in the row never split or merged a column.
    ASSERT_EQ(f.size(), header.size());
    EXPECT_EQ(f[0], "7");
    EXPECT_EQ(f[1], "2026-11-30T00:53:20+00:00");
    EXPECT_EQ(f[2], "2026-11-30T00:54:55+00:00");
    EXPECT_EQ(f[3], "Walnut");
    EXPECT_EQ(f[4], "Record");
    EXPECT_EQ(f[5], "yes");
    EXPECT_EQ(f[6], "1");
    EXPECT_EQ(f[7], "D4");
    EXPECT_EQ(f[9], "2");
    // The jumps column must parse back into the very line the solver produced.
    const analysis::ParsedGame back = analysis::parseGame(f[11]);
    ASSERT_TRUE(back.ok) << back.error;
    EXPECT_EQ(back.jumps, g.line);
}

TEST(Csv, ABoardNameWithCommasQuotesOrAFormulaStaysText) {
    struct Case {
        std::string skin;
        std::string shown;
    };
    for (const Case& c : std::vector<Case>{{"Oak, dark", "Oak, dark"},
                                           {"The \"Best\"", "The \"Best\""},
                                           {"=HYPERLINK(\"x\")", "'=HYPERLINK(\"x\")"},
                                           {"+1", "'+1"},
                                           {"@SUM", "'@SUM"}}) {
        GameRecord g;
        g.board = skinBoard(c.skin);
        g.outcome = Outcome::Abandoned;
        const std::vector<std::string> f = fields(csvRow(1, g));
        // Twelve fields show that commas and quotes in a skin name stayed inside one quoted field.
        ASSERT_EQ(f.size(), 12u) << c.skin;
        // A name starting with =, + or @ gets a leading apostrophe so a spreadsheet shows it as
        // text. Commas and quotes come back unchanged after unquoting.
        EXPECT_EQ(f[3], c.shown);
    }
}

TEST(Csv, AGameInPlayHasNoEndAndAnEmptyLineHasNoJumps) {
    GameRecord g;
    g.started = 1'000;
    g.ended = 2'000;
    const std::vector<std::string> f = fields(csvRow(3, g));
    // The default outcome counts as unfinished, and its end is left empty even though ended is
    // set.
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[3], "Clean");
    EXPECT_EQ(f[4], "Unfinished");
    // An empty line leaves all 32 pegs and an empty jumps field.
    EXPECT_EQ(f[6], "32");
    EXPECT_EQ(f[11], "");
}

// The times are those the Statistics window shows, in the local zone, with the offset written
// so that a spreadsheet elsewhere still reads the same moment.
TEST(Csv, TimesAreLocalWithTheirOffsetAndOutcomesUseTheListsWords) {
    struct Case {
        const char* zone;
        const char* started;
    };
    // The zones are POSIX TZ strings, whose sign is the reverse of the written offset. CET-1 is
    // one hour east of UTC, and <-0330>3:30 is three and a half hours west, which puts the same
    // moment on the day before.
    for (const Case& c : {Case{"CET-1", "2026-11-30T01:53:20+01:00"}, Case{"<-0330>3:30", "2026-11-29T21:23:20-03:30"},
                          Case{"UTC0", "2026-11-30T00:53:20+00:00"}}) {
        SCOPED_TRACE(c.zone);
        const InZone zone(c.zone);
        EXPECT_EQ(isoTime(1'796'000'000'000), c.started);
    }
    struct Outcomes {
        Outcome outcome;
        bool record;
        const char* word;
    };
    // Playing and Abandoned share one word. Finished becomes Record only when the record flag is
    // set.
    for (const Outcomes& o : {Outcomes{Outcome::Playing, false, "Unfinished"}, Outcomes{Outcome::Abandoned, false, "Unfinished"},
                              Outcomes{Outcome::Finished, false, "Finished"}, Outcomes{Outcome::Finished, true, "Record"}}) {
        GameRecord g;
        g.outcome = o.outcome;
        g.record = o.record;
        EXPECT_EQ(fields(csvRow(1, g))[4], o.word);
    }
}

}  // namespace
}  // namespace brix::journal
