// SPDX-License-Identifier: GPL-3.0-or-later
// The solved table: a small start against a plain search, the generated standard table against the counts and the solver, its file.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <random>
#include <set>
#include <stdexcept>

#include "analysis/position_text.h"
#include "analysis/solved_table.h"
#include "analysis/solver.h"
#include "brute_force.h"
#include "standard_table.h"
#include "tests/support/temp_folder.h"

using namespace brix::analysis;

namespace {

// The holes within two steps of D4 (walking along rows and columns), D4 empty: 12 pegs, its
// own mirror image.
Pegs diamondStart() {
    Pegs p = 0;
    for (brix::Hole h = 0; h < brix::kHoleCount; ++h) {
        const brix::GridPoint g = brix::gridPoint(h);
        if (std::abs(g.column - 3) + std::abs(g.row - 4) <= 2) p |= holeBit(h);
    }
    return p & ~centreOnly();
}

const SolvedTable& standardTable() { return *brix::testing::standardTable(); }

// The positions up to symmetry per peg count from the standard start, and of them those that
// can still end with one peg in D4: the published figures (23,475,688 and 1,679,072 in all).
struct LevelFigures {
    int pegs;
    std::uint64_t positions, centre;
};
constexpr LevelFigures kPublished[] = {
    {32, 1, 1},           {31, 1, 1},           {30, 2, 2},           {29, 8, 8},           {28, 39, 38},
    {27, 171, 164},       {26, 719, 635},       {25, 2757, 2089},     {24, 9751, 6174},     {23, 31312, 16020},
    {22, 89927, 35749},   {21, 229614, 68326},  {20, 517854, 112788}, {19, 1022224, 162319}, {18, 1753737, 204992},
    {17, 2598215, 230230}, {16, 3312423, 230230}, {15, 3626632, 204992}, {14, 3413313, 162319}, {13, 2765623, 112788},
    {12, 1930324, 68326}, {11, 1160977, 35749}, {10, 600372, 16020},  {9, 265865, 6174},    {8, 100565, 2089},
    {7, 32250, 635},      {6, 8688, 164},       {5, 1917, 38},        {4, 348, 8},          {3, 50, 2},
    {2, 7, 1},            {1, 2, 1},
};

}  // namespace

TEST(SolvedTable, ASmallStartAgreesWithAPlainSearch) {
    const Pegs start = diamondStart();
    ASSERT_EQ(pegCount(start), 12);
    const SolvedTable table = SolvedTable::buildFor(start);
    EXPECT_EQ(table.start(), start);

    const brute::Levels levels = brute::breadthFirst({start}, 1);
    std::map<Pegs, int> fewest;
    std::map<Pegs, bool> centre;
    std::uint64_t total = 0;
    std::map<int, std::set<Pegs>> canonicalAt;
    for (const auto& [pegs, level] : levels.paths) {
        SCOPED_TRACE("pegs " + std::to_string(pegs));
        std::set<Pegs> canonical;
        for (const auto& [p, n] : level) {
            canonical.insert(brute::smallestImage(p));
            // Any image answers, and answers as the plain search does.
            const auto o = table.find(p);
            ASSERT_TRUE(o.has_value()) << positionLine(p);
            EXPECT_EQ(o->fewestPegs, brute::fewestPegs(p, fewest)) << positionLine(p);
            EXPECT_EQ(o->centre, brute::canEndAt(p, centreOnly(), centre)) << positionLine(p);
        }
        ASSERT_EQ(table.sizeAt(pegs), canonical.size());
        total += canonical.size();
        // The level lists every canonical position once, in its own order.
        std::set<Pegs> listed;
        for (std::uint64_t i = 0; i < table.sizeAt(pegs); ++i) {
            listed.insert(table.positionAt(pegs, i));
            EXPECT_EQ(table.outcomeAt(pegs, i), *table.find(table.positionAt(pegs, i)));
        }
        EXPECT_EQ(listed, canonical);
        canonicalAt[pegs] = canonical;
    }
    EXPECT_EQ(table.size(), total);

    // Positions the start cannot reach: more pegs, another class, the same class elsewhere.
    EXPECT_FALSE(table.contains(startingPegs()));
    EXPECT_FALSE(table.contains(start | holeBit(0)));
    EXPECT_FALSE(table.contains(0));
    for (brix::Hole h = 0; h < brix::kHoleCount; ++h)
        EXPECT_EQ(table.contains(holeBit(h)), canonicalAt[1].count(brute::smallestImage(holeBit(h))) > 0)
            << brix::holeName(h);
}

TEST(SolvedTable, TakesOnlyStartsThatAreTheirOwnMirrorImage) {
    EXPECT_THROW(SolvedTable::buildFor(startingPegs() ^ holeBit(0)), std::invalid_argument);
    EXPECT_THROW(SolvedTable::buildFor(0), std::invalid_argument);
    EXPECT_THROW(SolvedTable::buildFor(Pegs{1} << 40), std::invalid_argument);
}

TEST(SolvedTable, ComesBackFromItsFileAndRefusesADamagedOne) {
    const SolvedTable table = SolvedTable::buildFor(diamondStart());
    const brix::testing::TempFolder folder("brix-solved-");
    const auto file = folder.path() / SolvedTable::kFileName;
    std::string error;
    ASSERT_TRUE(table.write(file, error)) << error;
    EXPECT_EQ(std::filesystem::file_size(file), table.memoryBytes());

    const auto back = SolvedTable::read(file, error);
    ASSERT_TRUE(back.has_value()) << error;
    EXPECT_EQ(back->start(), table.start());
    for (int pegs = 1; pegs <= 12; ++pegs) {
        ASSERT_EQ(back->sizeAt(pegs), table.sizeAt(pegs));
        for (std::uint64_t i = 0; i < table.sizeAt(pegs); ++i)
            EXPECT_EQ(back->find(table.positionAt(pegs, i)), table.outcomeAt(pegs, i));
    }

    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto refused = [&](const std::string& content, const std::string& reason) {
        const auto bad = folder.path() / "bad.table";
        std::ofstream(bad, std::ios::binary | std::ios::trunc) << content;
        std::string why;
        EXPECT_FALSE(SolvedTable::read(bad, why).has_value()) << reason;
        EXPECT_NE(why.find(bad.string()), std::string::npos) << why;
    };
    refused(bytes.substr(0, bytes.size() - 8), "cut short");
    refused(bytes + std::string(8, '\0'), "too long");
    for (const std::size_t at : {std::size_t{20}, bytes.size() / 2, bytes.size() - 9}) {
        std::string damaged = bytes;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        refused(damaged, "one bit flipped at " + std::to_string(at));
    }
    refused(std::string(4096, 'x'), "another file");
    refused("", "empty");
    EXPECT_FALSE(SolvedTable::read(folder.path() / "missing.table", error).has_value());
}

namespace {

// The kilobytes of this process's private memory (RssAnon in /proc/self/status).
long privateKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("RssAnon:", 0) == 0) return std::stol(line.substr(8));
    return -1;
}

}  // namespace

// The standard table is mapped, not copied: its 32 MB stay the system's file cache, shared by
// every program that reads it, and the first answers touch only their own pages.
TEST(SolvedTable, TheStandardTableIsMappedNotCopied) {
    std::string error;
    const long before = privateKilobytes();
    ASSERT_GT(before, 0);
    const auto table = SolvedTable::read(BRIX_SOLVED_TABLE_FILE, error);
    ASSERT_TRUE(table.has_value()) << error;
    ASSERT_GT(table->memoryBytes(), std::size_t{30} << 20);
    const std::optional<PositionValue> start = table->find(startingPegs());
    ASSERT_TRUE(start.has_value());
    EXPECT_TRUE(table->find(centreOnly()).has_value());
    EXPECT_LT(privateKilobytes() - before, 8 * 1024) << "the table's words were copied into private memory";
}

namespace {

constexpr std::uintmax_t kHuge = std::uintmax_t{64} << 30;

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A file that holds `content` and then nothing but a hole up to `length` bytes: a huge file
// costs no disk.
void holeyFile(const std::filesystem::path& file, const std::string& content, std::uintmax_t length) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
    std::filesystem::resize_file(file, length);
}

}  // namespace

// The head tells the whole file's length to the word; a file of any other length is refused
// from its head alone, with no room made for the rest: 64 GiB cost neither memory nor time.
TEST(SolvedTable, RefusesAFileWhoseLengthItsHeadDoesNotAccountFor) {
    const SolvedTable table = SolvedTable::buildFor(diamondStart());
    const brix::testing::TempFolder folder("brix-solved-");
    std::string error;
    ASSERT_TRUE(table.write(folder.path() / "good.table", error)) << error;
    const std::string bytes = bytesOf(folder.path() / "good.table");
    constexpr std::size_t kHeadBytes = (4 + 34 * 4) * 8;  // the start, the length, each level's figures
    ASSERT_GT(bytes.size(), kHeadBytes + 16);
    const std::string head = bytes.substr(0, kHeadBytes);
    // The same head, its length word saying 64 GiB: the length agrees, its levels do not.
    std::string claimsHuge = head;
    const std::uint64_t hugeWords = kHuge / 8;
    claimsHuge.replace(24, 8, reinterpret_cast<const char*>(&hugeWords), 8);
    std::string otherFormat = head;
    otherFormat[8] = 2;
    // The reason names the fault found in the head, not a failure to make room for the rest.
    constexpr const char* kNotATable = "not a table of solved positions";
    constexpr const char* kLength = "the table is cut short or too long";
    struct Case {
        const char* what;
        std::string content;
        std::uintmax_t length;
        const char* reason;
    };
    const Case cases[] = {
        {"a hole of 64 GiB", "", kHuge, kNotATable},
        {"the table, then a hole up to 64 GiB", bytes, kHuge, kLength},
        {"a head that claims 64 GiB, then a hole", claimsHuge, kHuge, kLength},
        {"the head alone", head, head.size(), kNotATable},
        {"a head of another format, then a hole", otherFormat, kHuge, "a table of another format"},
        {"not a whole number of words", bytes.substr(0, bytes.size() - 3), bytes.size() - 3, kNotATable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = folder.path() / SolvedTable::kFileName;
        holeyFile(file, c.content, c.length);
        std::string why;
        std::optional<SolvedTable> read;
        EXPECT_NO_THROW(read = SolvedTable::read(file, why));
        EXPECT_FALSE(read.has_value());
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_NE(why.find(file.string()), std::string::npos) << why;
    }
}

// Whatever keeps a good table from being read, the room for it included, the answer is "no
// table" and the reason, never an exception: the caller's solver answers then.
TEST(SolvedTable, AGoodTableWithNoRoomForItIsNoTableNotACrash) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The address space this process has now, and 16 MiB more: far less than the table's 32 MiB.
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const auto have = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
        const rlimit cap{have + (rlim_t{16} << 20), have + (rlim_t{16} << 20)};
        if (pages <= 0 || ::setrlimit(RLIMIT_AS, &cap) != 0) ::_exit(3);
        std::string why;
        try {
            const bool read = SolvedTable::read(BRIX_SOLVED_TABLE_FILE, why).has_value();
            ::_exit(read ? 1 : why.find(BRIX_SOLVED_TABLE_FILE) == std::string::npos ? 2 : 0);
        } catch (...) {
            ::_exit(4);
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: read anyway, 2: no reason given, 3: no cap, 4: it threw";
}

TEST(SolvedTable, TheStandardTableHoldsThePublishedCounts) {
    const SolvedTable& table = standardTable();
    EXPECT_EQ(table.start(), startingPegs());
    std::uint64_t positions = 0, centre = 0;
    for (const LevelFigures& f : kPublished) {
        EXPECT_EQ(table.sizeAt(f.pegs), f.positions) << f.pegs << " pegs";
        EXPECT_EQ(table.centreAt(f.pegs), f.centre) << f.pegs << " pegs";
        positions += table.sizeAt(f.pegs);
        centre += table.centreAt(f.pegs);
    }
    EXPECT_EQ(positions, 23475688u);
    EXPECT_EQ(centre, 1679072u);
    EXPECT_EQ(table.size(), positions);
}

TEST(SolvedTable, TheStandardTableAgreesWithTheSolverOnSampledPositions) {
    const SolvedTable& table = standardTable();
    Solver solver;
    std::mt19937_64 random(18);
    // The positions the issue named as the solver's slowest, and a sample of every level; the
    // solver's memo carries over, which keeps the fuller levels quick.
    std::vector<Pegs> asked = {parsePosition("ooo..ooo.ooooo.oooooooo.ooooooooo").position,
                               parsePosition("ooooooo.oooooo.oooooooo.oooo..oo.").position, startingPegs()};
    for (int pegs = 1; pegs <= 32; ++pegs) {
        const std::uint64_t n = table.sizeAt(pegs);
        for (int k = 0; k < (pegs >= 22 ? 6 : 25); ++k) {
            // A random image of a random position: every image answers alike.
            Images images = imagesOf(table.positionAt(pegs, random() % n));
            asked.push_back(images[random() % images.size()]);
        }
    }
    for (const Pegs p : asked) {
        SCOPED_TRACE(positionLine(p));
        const auto o = table.find(p);
        ASSERT_TRUE(o.has_value());
        EXPECT_EQ(o->fewestPegs, solver.fewestPegs(p));
        EXPECT_EQ(o->centre, solver.canEndInCentre(p));
        if (solver.memoryBytes() > (std::size_t{256} << 20)) solver = Solver();
    }
    // Positions no game from the standard start reaches.
    EXPECT_FALSE(table.contains(kBoardMask));
    EXPECT_FALSE(table.contains(startingPegs() ^ holeBit(0) ^ holeBit(1)));
}
