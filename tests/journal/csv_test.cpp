// SPDX-License-Identifier: GPL-3.0-or-later
// CSV rows: the quoting, a skin name that looks like a formula, and the jumps readable by brix-analyze.
#include <gtest/gtest.h>

#include "analysis/game_text.h"
#include "analysis/solver.h"
#include "journal/csv.h"

namespace brix::journal {
namespace {

// Splits one CSV record (RFC 4180) into its fields.
std::vector<std::string> fields(const std::string& row) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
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

TEST(Csv, AFinishedGameGivesOneRowWhoseJumpsBrixAnalyzeReadsBack) {
    GameRecord g;
    g.started = 1'796'000'000'000;
    g.ended = g.started + 95'000;
    g.board = skinBoard("Walnut");
    g.line = analysis::Solver().bestLine(analysis::standardStart());
    g.hints = 2;
    g.outcome = Outcome::Finished;
    g.record = true;
    const std::vector<std::string> f = fields(csvRow(7, g));
    const std::vector<std::string> header = fields(csvHeader());
    ASSERT_EQ(f.size(), header.size());
    EXPECT_EQ(f[0], "7");
    EXPECT_EQ(f[1], "2026-11-30T00:53:20Z");
    EXPECT_EQ(f[2], "2026-11-30T00:54:55Z");
    EXPECT_EQ(f[3], "Walnut");
    EXPECT_EQ(f[4], "finished");
    EXPECT_EQ(f[5], "yes");
    EXPECT_EQ(f[6], "1");
    EXPECT_EQ(f[7], "D4");
    EXPECT_EQ(f[9], "2");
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
        ASSERT_EQ(f.size(), 12u) << c.skin;
        EXPECT_EQ(f[3], c.shown);
    }
}

TEST(Csv, AGameInPlayHasNoEndAndAnEmptyLineHasNoJumps) {
    GameRecord g;
    g.started = 1'000;
    g.ended = 2'000;
    const std::vector<std::string> f = fields(csvRow(3, g));
    EXPECT_EQ(f[2], "");
    EXPECT_EQ(f[3], "Clean");
    EXPECT_EQ(f[4], "playing");
    EXPECT_EQ(f[6], "32");
    EXPECT_EQ(f[11], "");
}

}  // namespace
}  // namespace brix::journal
