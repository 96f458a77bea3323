// SPDX-License-Identifier: GPL-3.0-or-later
// brix-analyze as its user meets it: the commands, their text, and the messages for bad input.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "analysis/bitboard.h"
#include "rules/game.h"
#include "tools/analyze/cli.h"

using namespace brix::analysis;

namespace {

struct RunResult {
    int status = 0;
    std::string out;
    std::string err;
};

// Gives `input` to the tool as standard input and catches both output streams as strings. The
// empty default makes a "-" position read nothing, which the bad-input cases rely on.
RunResult run(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    RunResult r;
    r.status = runCommandLine(args, in, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// The numbered jumps of a printed line, played by clicking on a board that starts at `start`;
// returns the pegs left in name order as 'o' and '.'.
std::string clickThrough(const std::string& printed, Pegs start, int& jumps) {
    // Plays the printed jumps on the game model, not the solver, so a solution is checked against
    // the rules the player plays by. Each jump is two clicks, from then to, and the landing hole
    // must then hold a peg.
    brix::GameModel board;
    board.load();
    board.startFrom(start);
    // Matches numbered lines such as " 3. B2-D4", with any leading spaces. Every other line of the
    // output, headings and closing sentences included, is skipped.
    const std::regex jump(R"(^ *\d+\. ([A-G][1-7])-([A-G][1-7])$)");
    std::istringstream lines(printed);
    std::string line;
    jumps = 0;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (!std::regex_match(line, m, jump)) continue;
        const auto from = brix::holeFromName(m[1].str());
        const auto to = brix::holeFromName(m[2].str());
        EXPECT_TRUE(from && to) << line;
        // A name the board does not know fails the expectation above and ends the walk, so an
        // empty optional is never dereferenced.
        if (!from || !to) break;
        board.click(*from);
        board.click(*to);
        EXPECT_EQ(board.cellState(*to), brix::CellState::Peg) << line;
        ++jumps;
    }
    std::string pegs;
    // One character per hole in hole-number order, the same 33-character form the tool reads as a
    // position.
    for (brix::Hole h = 0; h < brix::kHoleCount; ++h) pegs.push_back(board.cellState(h) == brix::CellState::Peg ? 'o' : '.');
    return pegs;
}

// 33 characters with only the middle one, index 16, full: the single peg in D4 that the default
// solution is checked to end with.
const std::string kCentreOnly = "................o................";

}  // namespace

// All three spellings must print the same help, with status 0 and nothing on standard error. The
// checked parts cover every command, the option and both position forms.
TEST(Cli, HelpDescribesTheCommandsAndBothPositionForms) {
    for (const auto& args : {std::vector<std::string>{"--help"}, {"help"}, {"-h"}}) {
        const RunResult r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.err.empty());
        for (const char* part : {"count", "solve [POSITION]", "moves POSITION", "--time", "33 characters",
                                 "oooooooooooooooo.oooooooooooooooo", "7 rows", "a space where the board has no hole",
                                 "  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo"})
            EXPECT_NE(r.out.find(part), std::string::npos) << part;
    }
}

// The standard start holds 32 pegs, so ending with one takes 31 jumps.
TEST(Cli, TheDefaultSolutionClicksThroughToOnePegInD4) {
    const RunResult r = run({"solve"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Ends with one peg in D4."), std::string::npos);
    int jumps = 0;
    EXPECT_EQ(clickThrough(r.out, startingPegs(), jumps), kCentreOnly);
    EXPECT_EQ(jumps, 31);
}

TEST(Cli, SolvesAPictureFromStandardInput) {
    // The standard start with two more holes: D2 and D6 empty, D4 full. Still one peg in D4.
    const std::string picture = "  ooo\n  o.o\nooooooo\nooooooo\nooooooo\n  o.o\n  ooo\n";
    // "-" as the position reads it from standard input, here as the seven-row picture.
    const RunResult r = run({"solve", "-"}, picture);
    ASSERT_EQ(r.status, 0) << r.err;
    int jumps = 0;
    // The same start as a bitmask: the low 33 bits set, with bits 14 and 18 cleared for the two
    // holes the picture leaves empty. 31 pegs down to one gives the 30 jumps checked below.
    const std::string end = clickThrough(r.out, 0x1fffffffful & ~(1ul << 14) & ~(1ul << 18), jumps);
    EXPECT_EQ(jumps, 30);
    // The first and last 'o' are at the same place, so the board ends with a single peg.
    EXPECT_EQ(end.find('o'), end.rfind('o')) << "one peg left";
}

TEST(Cli, SaysWhenThereIsNoSolutionAndShowsTheFewestPegs) {
    // Four pegs in the corners of the cross: nothing can jump.
    const RunResult stuck = run({"solve", "o.o..........................o.o"});
    // 32 characters is one short of a position, so this is bad input with status 1, not a stuck
    // game.
    EXPECT_EQ(stuck.status, 1) << "32 characters is a bad position";
    // The same four corner pegs in 33 characters. A position with no solution still exits 0, and
    // the answer is a sentence on standard output.
    const RunResult corners = run({"solve", "o.o...........................o.o"});
    ASSERT_EQ(corners.status, 0) << corners.err;
    EXPECT_NE(corners.out.find("No solution: no jump is possible"), std::string::npos) << corners.out;

    // Two pegs at the top and one far away in G1: one jump, and two pegs stay.
    const RunResult two = run({"solve", "  oo./  .../......./......./......o/  .../  ..."});
    ASSERT_EQ(two.status, 0) << two.err;
    EXPECT_NE(two.out.find("No solution: this position cannot end with one peg. The fewest pegs it can end with is 2."),
              std::string::npos)
        << two.out;
}

// Each row of the moves table gives the jump and then its verdicts, in the fixed column widths the
// strings below match space for space.
TEST(Cli, ListsEachJumpWithWhatItKeeps) {
    const RunResult r = run({"moves", "oooooooooooooooo.oooooooooooooooo"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("The fewest pegs this position can end with: 1 (one peg in D4 is possible)"), std::string::npos);
    for (const char* jump : {"B2-D4", "D2-D4", "D6-D4", "F2-D4"})
        EXPECT_NE(r.out.find(std::string(jump) + "  yes      yes            1                  yes"), std::string::npos)
            << jump << "\n" << r.out;

    // Five jumps into a short game (B2-D4, E4-C4, G2-E4, D2-D4, D5-D3): two of the three jumps
    // left keep one peg in D4; the third, D7-D5, loses the centre finish, and every other, as it
    // ends the game with 26 pegs.
    const RunResult after = run({"moves", "oooo.ooooooooo.o..oooooooooo.oo.o"});
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_NE(after.out.find("The fewest pegs this position can end with: 1 (one peg in D4 is possible)"),
              std::string::npos)
        << after.out;
    for (const char* jump : {"B3-D5", "F3-D5"})
        EXPECT_NE(after.out.find(std::string(jump) + "  yes      yes            1                  yes"), std::string::npos)
            << jump << "\n" << after.out;
    EXPECT_NE(after.out.find("D7-D5  no       no             26                 no"), std::string::npos) << after.out;

    // A board with one peg has no jump left. That is a finished game, not an error, so the status
    // is 0.
    const RunResult over = run({"moves", kCentreOnly});
    EXPECT_EQ(over.status, 0);
    EXPECT_NE(over.out.find("No jump is possible: the game is over with 1 peg."), std::string::npos);
}

// Counting stops at 28 pegs, so the table holds only rows 32 down to 28. The total of 51 positions
// up to symmetry (373 in all) is for those rows alone, and the count of finishes is said to be
// unknown.
TEST(Cli, APartialCountPrintsItsTableAndTotals) {
    const RunResult r = run({"count", "--down-to", "28"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("  32               1          1              -                    -                      0"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  29               8         60"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Total positions: 51 up to symmetry, 373 in all\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("not known, the count stopped at 28 pegs"), std::string::npos);
}

// Misuse of the command line gives status 2, and a position that cannot be read gives status 1. In
// every case the message goes to standard error and standard output stays empty.
TEST(Cli, BadInputGetsAMessageAndAnExitStatusButNoOutput) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        int status;
        const char* message;
    };
    for (const Case& c : {
             Case{{}, "", 2, "Usage:"},
             Case{{"play"}, "", 2, "unknown command play"},
             Case{{"count", "--fast"}, "", 2, "unknown option --fast"},
             Case{{"count", "ooo"}, "", 2, "count takes no position"},
             Case{{"count", "--down-to"}, "", 2, "--down-to needs a number"},
             Case{{"count", "--down-to", "40"}, "", 2, "--down-to needs a number"},
             Case{{"count", "--down-to", "2x"}, "", 2, "--down-to needs a number"},
             Case{{"moves"}, "", 2, "moves needs a position"},
             Case{{"solve", "a", "b"}, "", 2, "solve takes one position"},
             Case{{"solve", "xyz"}, "", 1, "bad position: a position line has 33 characters"},
             Case{{"moves", "oooooooooooooooo.ooooooooooooooo#"}, "", 1, "bad position: character 33 (hole G3) is '#'"},
             Case{{"solve", "-"}, "", 1, "bad position: the position is empty"},
             Case{{"solve", "-"}, "  ooo\n  ooo\nooooooo\n", 1, "bad position: a board picture has 7 rows"},
             Case{{"moves", "................................."}, "", 1, "bad position: the position has no peg"},
             Case{{"moves", "-"}, std::string(100000, 'o'), 1, "longer than 4096 characters"},
         }) {
        // Each case's message is printed when the status differs, so a failure names the case it
        // came from.
        const RunResult r = run(c.args, c.input);
        EXPECT_EQ(r.status, c.status) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// The timing report goes to standard error, so standard output for the same position stays
// comparable with a run without --time.
TEST(Cli, TimeGoesToStandardError) {
    const RunResult r = run({"moves", kCentreOnly, "--time"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.err.find("brix-analyze: moves took "), std::string::npos) << r.err;
    EXPECT_EQ(r.out.find("took"), std::string::npos);
}

// The count of surplus arguments is worded singular or plural: 1 argument, 2 arguments.
TEST(Cli, OneArgumentTooManyIsOneArgument) {
    const RunResult one = run({"count", "ooo"});
    EXPECT_EQ(one.status, 2);
    EXPECT_NE(one.err.find("was given 1 argument\n"), std::string::npos) << one.err;
    const RunResult two = run({"solve", "a", "b"});
    EXPECT_NE(two.err.find("was given 2 arguments\n"), std::string::npos) << two.err;
}

// Each accepted spelling must print exactly what the plain "28" prints, not merely exit 0.
TEST(Cli, DownToTakesBlanksOnEitherSideOfTheNumber) {
    // Leading blanks and a '+' were always taken; trailing blanks are taken the same way, as
    // white space around a position is.
    const RunResult plain = run({"count", "--down-to", "28"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    for (const char* value : {" 28", "+28", "28 ", " 28\t"}) {
        const RunResult r = run({"count", "--down-to", value});
        EXPECT_EQ(r.status, 0) << "'" << value << "': " << r.err;
        EXPECT_EQ(r.out, plain.out) << "'" << value << "'";
    }
    // Embedded blanks, a decimal point, a sign other than '+' or nothing but a blank are all
    // refused with status 2.
    for (const char* value : {"28 x", "2 8", " ", "28.", "-28"}) {
        const RunResult r = run({"count", "--down-to", value});
        EXPECT_EQ(r.status, 2) << "'" << value << "'";
        EXPECT_NE(r.err.find("--down-to needs a number"), std::string::npos) << r.err;
    }
}

TEST(Cli, VersionPrintsTheToolAndTheProjectVersion) {
    const RunResult r = run({"--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.empty()) << r.err;
    // The version line is the tool name and dotted numbers, and it must match versionText()
    // exactly.
    EXPECT_TRUE(std::regex_match(r.out, std::regex("brix-analyze [0-9]+(\\.[0-9]+)*\n"))) << r.out;
    EXPECT_EQ(r.out, versionText());
    // --version after a command still prints only the version.
    EXPECT_EQ(run({"count", "--version"}).out, r.out) << "--version wins over a command";
    EXPECT_NE(usageText().find("--version"), std::string::npos);
}

TEST(Cli, SolvesForAGoalHoleOrSaysThatNoneExists) {
    const RunResult d7 = run({"solve", "--finish", "D7"});
    ASSERT_EQ(d7.status, 0) << d7.err;
    EXPECT_NE(d7.out.find("Goal: one peg in D7."), std::string::npos);
    int jumps = 0;
    // A board of 33 empty holes with only D7 full, built by name so it does not rest on D7's
    // number.
    std::string d7Only(brix::kHoleCount, '.');
    d7Only[static_cast<std::size_t>(*brix::holeFromName("D7"))] = 'o';
    EXPECT_EQ(clickThrough(d7.out, startingPegs(), jumps), d7Only);
    EXPECT_EQ(jumps, 31);

    // From the standard start one peg can never end in C4: said so, and still exit status 0.
    const RunResult c4 = run({"solve", "oooooooooooooooo.oooooooooooooooo", "--finish", "C4"});
    EXPECT_EQ(c4.status, 0) << c4.err;
    EXPECT_NE(c4.out.find("No solution: One peg can never end in C4"), std::string::npos) << c4.out;
    EXPECT_EQ(c4.out.find(" 1. "), std::string::npos);

    // Of the right class, but the full search finds no way.
    const RunResult greek = run({"solve", "  ooo/  .../o.oo.o./.....o./o...o../  o../  o.o", "--finish", "D4"});
    EXPECT_EQ(greek.status, 0);
    EXPECT_NE(greek.out.find("No solution: no way of playing this position ends with one peg in D4."), std::string::npos)
        << greek.out;
}

TEST(Cli, FinishTakesOnlyAHoleOrAnywhere) {
    // Lower case, a column past G and an empty string are all refused, since only an exact hole
    // name or "anywhere" is taken.
    for (const char* bad : {"d4", "H2", ""}) {
        const RunResult r = run({"solve", "--finish", bad});
        EXPECT_EQ(r.status, 2) << bad;
        EXPECT_NE(r.err.find("--finish needs a hole's name"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    EXPECT_EQ(run({"solve", "--finish"}).status, 2);
    // --finish belongs to solve and moves only, so count with it is misuse.
    EXPECT_EQ(run({"count", "--finish", "D4"}).status, 2);
    // With a valid --finish, a position that cannot be read still gives status 1, not 2.
    EXPECT_EQ(run({"solve", "not a board", "--finish", "D4"}).status, 1);
    // Two adjacent pegs in row 4 and one more: with no goal hole, two jumps finish on whatever
    // hole is left.
    const RunResult anywhere = run({"solve", "  .../  .../......./..oo.o./......./  .../  ...", "--finish", "anywhere"});
    EXPECT_EQ(anywhere.status, 0);
    EXPECT_NE(anywhere.out.find("Solution (2 jumps):"), std::string::npos) << anywhere.out;
}

TEST(Cli, MovesSaysWhichJumpsKeepTheGoalHole) {
    // After D2-D4 one peg can still end in D1 (D1 is in the class of the centre).
    const RunResult r = run({"moves", "oooooooooooooooo.oooooooooooooooo", "--finish", "D1"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("(one peg in D1 is possible)"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Jump   One peg  One peg in D1  Fewest pegs after  Keeps the fewest"), std::string::npos);
    EXPECT_NE(r.out.find("D2-D4  yes      yes            1                  yes"), std::string::npos) << r.out;
    const RunResult wrong = run({"moves", "oooooooooooooooo.oooooooooooooooo", "--finish", "C4"});
    EXPECT_NE(wrong.out.find("(but not in C4)"), std::string::npos) << wrong.out;
    EXPECT_NE(wrong.out.find("D2-D4  yes      no             1"), std::string::npos) << wrong.out;
}

namespace {

// Standard output on a full disk: it takes nothing.
class FullDisk : public std::streambuf {
protected:
    // Both write paths report nothing written, so every write through an ostream on this buffer
    // fails and sets its bad state.
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

}  // namespace

// Every command that writes to standard output, help and version included, must notice the failed
// write. It then reports status 3 with a message on standard error.
TEST(Cli, OutputThatCannotBeWrittenIsAFailureWithExitStatusThree) {
    const std::vector<std::vector<std::string>> commands = {
        {"help"}, {"--help"}, {"--version"}, {"solve"}, {"moves", "oooooooooooooooo.oooooooooooooooo"}, {"count", "--down-to", "30"},
    };
    for (const auto& args : commands) {
        std::istringstream in;
        FullDisk full;
        std::ostream out(&full);
        std::ostringstream err;
        EXPECT_EQ(runCommandLine(args, in, out, err), 3) << args[0];
        EXPECT_NE(err.str().find("brix-analyze: the output could not be written"), std::string::npos) << err.str();
    }
    // A bad command line says so on standard error whatever standard output is.
    std::istringstream in;
    FullDisk full;
    std::ostream out(&full);
    std::ostringstream err;
    // A bad position is reported on standard error with status 1 even though standard output
    // cannot be written.
    EXPECT_EQ(runCommandLine({"solve", "not a board"}, in, out, err), 1);
}
