// SPDX-License-Identifier: GPL-3.0-or-later
// brix-analyze moves answering from the solved table: the same verdicts as the solver's, and without a table the solver's.
#include <gtest/gtest.h>

#include <sstream>

#include "tools/analyze/cli.h"

using namespace brix::analysis;

namespace {

struct Answer {
    int status = 0;
    std::string out, err;
};

Answer run(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    Answer r;
    r.status = runCommandLine(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

}  // namespace

TEST(CliTable, MovesFromTheTableSayWhatTheSolverSays) {
    // This test's own folder holds no table, so without --table the solver answers.
    for (const std::string& position : std::vector<std::string>{"oo.o.oo..o.oo..oo.o...o...oo..o..", "..o...oo....ooooo.o.ooo.o.....o..",
                                       "1. D6-D4\n2. B3-D5\n3. C3-C5\n", std::string(16, '.') + "o" + std::string(16, '.')}) {
        SCOPED_TRACE(position);
        const Answer table = run({"moves", position, "--table", BRIX_SOLVED_TABLE_FILE});
        const Answer solver = run({"moves", position});
        EXPECT_EQ(table.status, 0);
        EXPECT_EQ(table.err, "");
        EXPECT_EQ(table.out, solver.out);
    }
}

TEST(CliTable, AMissingOrBadTableLeavesTheAnswerToTheSolver) {
    const std::string position = "oo.o.oo..o.oo..oo.o...o...oo..o..";
    const Answer missing = run({"moves", position, "--table", "/nonexistent/brix-solved.table"});
    EXPECT_EQ(missing.status, 0);
    EXPECT_NE(missing.err.find("the solver answers alone"), std::string::npos) << missing.err;
    EXPECT_EQ(missing.out, run({"moves", position}).out);
    const Answer noFile = run({"moves", position, "--table"});
    EXPECT_EQ(noFile.status, 2);
    EXPECT_NE(noFile.err.find("--table needs a file"), std::string::npos);
}
