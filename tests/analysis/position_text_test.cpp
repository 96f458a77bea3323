// SPDX-License-Identifier: GPL-3.0-or-later
// Position text: the 33-character line and the 7-row picture, and the messages for bad text.
#include <gtest/gtest.h>

#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <string>

#include "analysis/position_text.h"

using namespace brix::analysis;

namespace {

const char* kStartPicture =
    "  ooo\n"
    "  ooo\n"
    "ooooooo\n"
    "ooo.ooo\n"
    "ooooooo\n"
    "  ooo\n"
    "  ooo";

}  // namespace

TEST(PositionText, ReadsTheLineAndThePictureOfTheStandardStart) {
    const auto line = parsePosition("oooooooooooooooo.oooooooooooooooo");
    ASSERT_TRUE(line.ok) << line.error;
    EXPECT_EQ(line.position, startingPegs());
    const auto picture = parsePosition(kStartPicture);
    ASSERT_TRUE(picture.ok) << picture.error;
    EXPECT_EQ(picture.position, startingPegs());
    EXPECT_EQ(positionLine(startingPegs()), "oooooooooooooooo.oooooooooooooooo");
    EXPECT_EQ(positionPicture(startingPegs()), kStartPicture);
}

TEST(PositionText, PicturesMayUseSlashesWindowsLineEndsPaddingAndBlankLines) {
    for (const char* text : {"  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo",
                             "\n\n  ooo\r\n  ooo\r\nooooooo\r\nooo.ooo\r\nooooooo\r\n  ooo\r\n  ooo\r\n\n",
                             "  ooo  \n  ooo  \nooooooo\nooo.ooo\nooooooo\n  ooo  \n  ooo  \n"}) {
        const auto r = parsePosition(text);
        ASSERT_TRUE(r.ok) << text << ": " << r.error;
        EXPECT_EQ(r.position, startingPegs());
    }
}

TEST(PositionText, PictureRowsRunFromTheTopAndColumnsFromA) {
    // One peg in C7 (top left of the upper arm) and one in G1 (bottom right of the right arm).
    const auto r = parsePosition("  o..\n  ...\n.......\n.......\n......o\n  ...\n  ...");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.position, holeBit(*brix::holeFromName("C7")) | holeBit(*brix::holeFromName("G1")));
    EXPECT_EQ(parsePosition(positionPicture(r.position)).position, r.position);
    EXPECT_EQ(parsePosition(positionLine(r.position)).position, r.position);
}

TEST(PositionText, BadTextIsRejectedWithAReason) {
    struct Case {
        const char* text;
        const char* reason;  // part of the message
    };
    for (const Case& c : {
             Case{"", "empty"},
             Case{"   \n  ", "empty"},
             Case{"oooooooooooooooo.ooooooooooooooo", "has 32"},
             Case{"oooooooooooooooo.ooooooooooooooooo", "has 34"},
             Case{"oooooooooooooooo.oooooooooooooooO", "character 33 (hole G3) is 'O'"},
             Case{"ooooooooxooooooo.oooooooooooooooo", "character 9 (hole C3) is 'x'"},
             Case{".................................", "no peg"},
             Case{"  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo", "has 6"},
             Case{"  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo/  ooo", "has 8"},
             Case{"o ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo", "row 7 of the picture, column A is off the board"},
             Case{"  oo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo", "column E (hole E7) is a space"},
             Case{"  ooo/  ooo/ooooooo/ooo.ooo/oooooooo/  ooo/  ooo", "row 3 of the picture is wider"},
             Case{"  ooo/  ooo/ooooooo/ooo-ooo/ooooooo/  ooo/  ooo", "(hole D4) is '-'"},
             Case{"  ooo/  ooo/ooooooo/ooo\tooo/ooooooo/  ooo/  ooo", "is a tab"},
             Case{"  .../  .../......./......./......./  .../  ...", "no peg"},
         }) {
        const auto r = parsePosition(c.text);
        EXPECT_FALSE(r.ok) << c.text;
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << c.text << " -> " << r.error;
    }
}

TEST(PositionText, LengthsAreCountedInCharactersNotBytes) {
    // 32 holes and an e with an accent (two bytes in UTF-8): 33 characters, the last one wrong.
    const auto accent = parsePosition("oooooooooooooooo.ooooooooooooooo\xc3\xa9");
    EXPECT_FALSE(accent.ok);
    EXPECT_NE(accent.error.find("character 33 (hole G3) is '\xc3\xa9'"), std::string::npos) << accent.error;
    const auto short_ = parsePosition("oooooooooooooooo.oooooooooooooo\xc3\xa9");
    EXPECT_NE(short_.error.find("but this one has 32"), std::string::npos) << short_.error;
    const auto euro = parsePosition("oooooooooooooooo.oooooooooooooooo\xe2\x82\xac");
    EXPECT_NE(euro.error.find("but this one has 34"), std::string::npos) << euro.error;
}

namespace {

// The processor time of parsing the text eight times, as this thread spent it: time the machine
// gave to other processes does not count.
double parseTime(const std::string& text) {
    timespec start{}, end{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &start);
    for (int i = 0; i < 8; ++i) {
        const auto r = parsePosition(text);
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.position, startingPegs());
    }
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
    return static_cast<double>(end.tv_sec - start.tv_sec) + static_cast<double>(end.tv_nsec - start.tv_nsec) * 1e-9;
}

}  // namespace

TEST(PositionText, ManyBlankLinesBeforeAPictureTakeLinearTime) {
    // Dropping leading blank rows one at a time took 1.5 s for 131,000 of them, four times as
    // long for twice as many. Timed against itself in this run rather than against a clock:
    // twice the blank lines take about twice as long, not four times. Each figure is the best of
    // several rounds, taken in turn. (The time itself is measured in bench/analysis.)
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    // Where fresh memory costs a page fault a page (in a virtual machine, dearly), the C library
    // would otherwise hand the larger text's rows memory from the system on some rounds and not
    // on others; kept in the heap, the rounds time the parsing alone.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
    const std::string some = std::string(4096, '\n') + kStartPicture;
    const std::string twice = std::string(2 * 4096, '\n') + kStartPicture;
    parseTime(twice);
    double forSome = 1e9, forTwice = 1e9;
    for (int round = 0; round < 9; ++round) {
        forSome = std::min(forSome, parseTime(some));
        forTwice = std::min(forTwice, parseTime(twice));
    }
    EXPECT_LT(forTwice, 3 * forSome) << forSome * 1e3 << " ms for 4,096 blank lines, " << forTwice * 1e3
                                     << " ms for twice as many";
}

// Asked for a picture alone, a text is read as a picture whatever its shape: a line of 33 is one
// row too, and the error speaks of rows.
TEST(PositionText, ThePictureFormAloneTellsErrorsAsAPicture) {
    const std::string picture = positionPicture(startingPegs());
    const ParsedPosition read = parsePositionPicture(picture);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.position, startingPegs());
    const struct {
        std::string text;
        const char* error;
    } cases[] = {
        {positionLine(startingPegs()), "a board picture has 7 rows, row 7 first, but this one has 1"},
        {"ooo.ooo", "a board picture has 7 rows, row 7 first, but this one has 1"},
        {" \n \t", "the position is empty"},
    };
    for (const auto& c : cases) {
        const ParsedPosition p = parsePositionPicture(c.text);
        EXPECT_FALSE(p.ok) << c.text;
        EXPECT_EQ(p.error, c.error) << c.text;
    }
}
