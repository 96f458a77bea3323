// SPDX-License-Identifier: GPL-3.0-or-later
// brix-analyze: counts, solutions and jump verdicts for the cross board, as text.
#include "tools/analyze/cli.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "analysis/counter.h"
#include "analysis/game_text.h"
#include "analysis/goal.h"
#include "analysis/position_text.h"
#include "analysis/solved_table.h"
#include "analysis/solver.h"

#ifndef BRIX_DATA_FROM_EXE
#define BRIX_DATA_FROM_EXE "../share/brix"
#endif

namespace brix::analysis {
namespace {

constexpr const char* kTool = "brix-analyze";

std::string indent(const std::string& text, const std::string& by) {
    std::string out = by;
    for (char c : text) {
        out.push_back(c);
        if (c == '\n') out += by;
    }
    return out;
}

// The highest resident memory of this process so far, where the system reports it.
std::string peakMemory() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::istringstream in(line.substr(6));
            double kb = 0;
            if (in >> kb) {
                std::ostringstream s;
                s << std::fixed << std::setprecision(1) << kb / 1024.0 << " MiB";
                return s.str();
            }
        }
    }
    return "unknown";
}

std::string holeOf(Pegs p) {
    for (Hole h = 0; h < kHoleCount; ++h)
        if (p == holeBit(h)) return std::string(holeName(h));
    return "?";
}

std::string jumpsWord(std::size_t n) { return std::to_string(n) + (n == 1 ? " jump" : " jumps"); }

// The solved table: the file given with --table, else the one beside this program or in the
// installed data folder. Nothing when there is none; the solver answers then.
// The per-user cache's list of table files whose checksum was found right, so that a known
// table is not read whole at every start; none without a home folder.
std::filesystem::path verifiedTablesList() {
    std::filesystem::path cache;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) cache = xdg;
    else if (const char* home = std::getenv("HOME"); home && std::filesystem::path(home).is_absolute())
        cache = std::filesystem::path(home) / ".cache";
    else return {};
    return cache / "brix" / "verified-tables";
}

std::optional<SolvedTable> solvedTable(const std::string& given, std::ostream& err) {
    std::vector<std::filesystem::path> places;
    if (!given.empty()) places.push_back(given);
    else {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
        if (!ec)
            for (const auto& folder : {exe, (exe / BRIX_DATA_FROM_EXE).lexically_normal()})
                if (std::filesystem::is_regular_file(folder / SolvedTable::kFileName, ec))
                    places.push_back(folder / SolvedTable::kFileName);
    }
    if (places.empty()) return std::nullopt;
    std::string error;
    auto table = SolvedTable::read(places.front(), error, verifiedTablesList());
    if (!table) err << kTool << ": the solver answers alone: " << error << "\n";
    return table;
}

void printLine(std::ostream& out, const std::vector<int>& jumps) {
    for (std::size_t i = 0; i < jumps.size(); ++i)
        out << std::setw(4) << i + 1 << ". " << jumpText(jumps[i]) << '\n';
}

int count(std::ostream& out, int downTo) {
    CountOptions options;
    options.stopAtPegs = downTo;
    const CountReport r = countPositions(options);
    out << "Positions reachable from the standard start, by pegs left. \"Up to symmetry\" counts\n"
           "a position and its mirror images and turns once; \"all\" counts each of them.\n"
           "\"Can end in D4\": positions from which one peg in D4 can still be reached.\n"
           "\"Finished games\": jump sequences from the start that end here with no jump left.\n\n";
    out << "Pegs  Up to symmetry        All  Can end in D4  Can end in D4 (all)         Finished games\n";
    for (const LevelCount& lc : r.levels) {
        out << std::setw(4) << lc.pegs << std::setw(16) << lc.positions << std::setw(11) << lc.positionsRaw;
        if (lc.centreKnown) out << std::setw(15) << lc.centre << std::setw(21) << lc.centreRaw;
        else out << std::setw(15) << "-" << std::setw(21) << "-";
        out << std::setw(23) << toDecimal(lc.games) << '\n';
    }
    out << '\n';
    out << "Total positions: " << r.positions << " up to symmetry, " << r.positionsRaw << " in all\n";
    if (r.centreKnown)
        out << "Total positions that can still end with one peg in D4: " << r.centre << " up to symmetry, "
            << r.centreRaw << " in all\n";
    else
        out << "Total positions that can still end with one peg in D4: not known, the count stopped at "
            << r.levels.back().pegs << " pegs\n";
    out << "Total finished games" << (downTo > 1 ? " down to " + std::to_string(downTo) + " pegs: " : ": ")
        << toDecimal(r.games) << '\n';
    if (downTo == 1) out << "Total finished games ending with one peg in D4: " << toDecimal(r.centreGames) << '\n';
    return 0;
}

int solve(Pegs p, std::ostream& out) {
    Solver solver;
    out << "Position:\n" << indent(positionPicture(p), "  ") << "\n";
    const int pegs = pegCount(p);
    if (pegs == 1) {
        out << "The position already has one peg, in " << holeOf(p) << ".\n";
        return 0;
    }
    const std::vector<int> line = solver.bestLine(p);
    if (line.empty()) {
        out << "No solution: no jump is possible, and the game is over with " << pegs << " pegs.\n";
        return 0;
    }
    Pegs end = p;
    for (int id : line) end = afterJump(end, id);
    if (pegCount(end) == 1) {
        if (end != centreOnly()) out << "This position cannot end with one peg in D4.\n";
        out << "Solution (" << jumpsWord(line.size()) << "):\n";
        printLine(out, line);
        out << "Ends with one peg in " << holeOf(end) << ".\n";
    } else {
        out << "No solution: this position cannot end with one peg. The fewest pegs it can end with is "
            << pegCount(end) << ".\n";
        out << "Jumps to " << pegCount(end) << " pegs (" << jumpsWord(line.size()) << "):\n";
        printLine(out, line);
    }
    return 0;
}

// Like solve, for one peg in a named hole or anywhere.
int solveFor(Pegs p, Goal goal, std::ostream& out) {
    out << "Position:\n" << indent(positionPicture(p), "  ") << "\n";
    out << "Goal: " << goalText(goal) << ".\n";
    if (goal.reachedBy(p)) {
        out << "The position already has one peg, in " << holeOf(p) << ".\n";
        return 0;
    }
    if (const std::string why = quickRefusal(p, goal); !why.empty()) {
        out << "No solution: " << why << "\n";
        return 0;
    }
    GoalSolver solver(goal);
    const std::vector<int> line = solver.line(p);
    if (line.empty()) {
        out << "No solution: no way of playing this position ends with " << goalText(goal) << ".\n";
        return 0;
    }
    Pegs end = p;
    for (int id : line) end = afterJump(end, id);
    out << "Solution (" << jumpsWord(line.size()) << "):\n";
    printLine(out, line);
    out << "Ends with one peg in " << holeOf(end) << ".\n";
    return 0;
}

int moves(Pegs p, const std::optional<SolvedTable>& table, std::ostream& out, std::optional<Goal> finish) {
    out << "Position:\n" << indent(positionPicture(p), "  ") << "\n";
    const std::optional<PositionValue> known = table ? table->find(p) : std::nullopt;
    std::vector<JumpVerdict> verdicts;
    int best = 0;
    bool centre = false;
    if (known) {
        // Every position a game from the standard start reaches is in the table, and so are its children.
        best = known->fewestPegs;
        centre = known->centre;
        for (const int id : possibleJumps(p)) {
            const PositionValue o = *table->find(afterJump(p, id));
            verdicts.push_back({id, o.fewestPegs, o.fewestPegs == best, o.fewestPegs == 1, o.centre});
        }
    } else {
        Solver solver;
        verdicts = solver.judgeJumps(p);
        best = solver.fewestPegs(p);
        centre = best == 1 && solver.canEndInCentre(p);
    }
    if (verdicts.empty()) {
        out << "No jump is possible: the game is over with " << pegCount(p) << (pegCount(p) == 1 ? " peg.\n" : " pegs.\n");
        return 0;
    }
    // The third column is about D4 unless another hole is asked for.
    const Goal goal = finish.value_or(Goal::in(centreHole()));
    std::optional<GoalSolver> goalSolver;
    if (finish) goalSolver.emplace(goal);
    const std::string hole = goal.isAnywhere() ? "" : std::string(holeName(goal.hole));
    out << "The fewest pegs this position can end with: " << best;
    if (best == 1 && !goal.isAnywhere()) {
        const bool can = goalSolver ? goalSolver->canReach(p).value_or(false) : centre;
        out << (can ? " (one peg in " + hole + " is possible)" : " (but not in " + hole + ")");
    }
    out << "\n\n";
    const std::string third = goal.isAnywhere() ? "" : "One peg in " + hole + "  ";
    out << "Jump   One peg  " << third << "Fewest pegs after  Keeps the fewest\n";
    auto yes = [](bool b) { return b ? "yes" : "no"; };
    for (const JumpVerdict& v : verdicts) {
        out << std::left << std::setw(7) << jumpText(v.move) << std::setw(9) << yes(v.onePeg);
        if (!goal.isAnywhere()) {
            const bool keeps = goalSolver ? v.onePeg && goalSolver->canReach(afterJump(p, v.move)).value_or(false) : v.centre;
            out << std::setw(static_cast<int>(third.size())) << yes(keeps);
        }
        out << std::setw(19) << v.fewestPegs << yes(v.keepsBest) << std::right << '\n';
    }
    return 0;
}

}  // namespace

std::string versionText() { return std::string(kTool) + " " + BRIX_VERSION + "\n"; }

std::string usageText() {
    std::ostringstream s;
    s << "Usage: " << kTool << " COMMAND [POSITION] [--finish HOLE] [--time] [--down-to PEGS]\n"
      << "\n"
      << "Analyses positions of the 33-hole cross board.\n"
      << "\n"
      << "Commands:\n"
      << "  count             Counts the positions reachable from the standard start, per number\n"
      << "                    of pegs and in total, up to the board's 8 symmetries and without them,\n"
      << "                    with how many of them can still end with one peg in D4, and the\n"
      << "                    finished games (jump sequences played until no jump is left), in\n"
      << "                    total and those ending with one peg in D4.\n"
      << "  solve [POSITION]  Prints a solution: jumps that end with one peg, in D4 when the\n"
      << "                    position allows it, or says there is none. Without POSITION it\n"
      << "                    solves the standard start.\n"
      << "  moves POSITION    Lists each possible jump with whether one peg, one peg in D4, and\n"
      << "                    the fewest pegs the position can end with stay within reach.\n"
      << "  journal FILE      Prints the figures of a game journal (journal.sqlite beside\n"
      << "                    bestscore.ini): games played, finished and ended with one peg,\n"
      << "                    with and without help, pegs left and the longest run of one-peg\n"
      << "                    finishes. The file is only read.\n"
      << "  help              Prints this text.\n"
      << "\n"
      << "Options:\n"
      << "  --time            Prints the time taken and the peak memory to standard error.\n"
      << "  --down-to PEGS    With count: stops at PEGS pegs, a quick partial count.\n"
      << "  --finish HOLE     With solve and moves: the goal is one peg in HOLE (A1 to G3), or\n"
      << "                    one peg anywhere with \"anywhere\". solve then prints jumps that end\n"
      << "                    there or says that none exists; moves says which jumps keep it.\n"
      << "  --table FILE      With moves: reads the table of solved positions from FILE instead of\n"
      << "                    " << SolvedTable::kFileName << " beside the program or in its data folder.\n"
      << "  --version         Prints the version of " << kTool << ".\n"
      << "\n"
      << "POSITION is one of:\n"
      << "  - a line of 33 characters, one per hole in name order (A1 A2 A3 B1 B2 B3 C1 ... C7\n"
      << "    D1 ... D7 E1 ... E7 F1 F2 F3 G1 G2 G3): 'o' for a peg, '.' for an empty hole.\n"
      << "    The standard start is " << positionLine(startingPegs()) << "\n"
      << "  - a picture of the board: 7 rows from the top (row 7) down, each row the columns A\n"
      << "    to G, with 'o' or '.' on a hole and a space where the board has no hole. Rows end\n"
      << "    at a line break or at '/'; spaces after the last hole of a row may be left out.\n"
      << "    The standard start:\n"
      << indent(positionPicture(startingPegs()), "        ") << "\n"
      << "    or on one line: \"  ooo/  ooo/ooooooo/ooo.ooo/ooooooo/  ooo/  ooo\"\n"
      << "  - a game: the numbered jumps from the standard start, one per line, as solve prints\n"
      << "    them (\"   1. D2-D4\"); the position is the one after the last jump. A game of\n"
      << "    another start begins with a line \"Start:\" and the start's picture below it, and\n"
      << "    may name its goal on the next line (\"Goal: one peg in D4\"), which then stands for\n"
      << "    --finish. The coach's \"Copy game\" writes a problem's game so.\n"
      << "  - \"-\": the position is read from standard input, in any of these forms.\n"
      << "\n"
      << "A jump is written as the jumping peg's hole and its landing hole, for example D2-D4.\n"
      << "\n"
      << "Exit status: 0 done, 1 a bad position, 2 a bad command line, 3 a failure such as\n"
      << "running out of memory or output that could not be written.\n";
    return s.str();
}

namespace {

int runCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    bool time = false;
    int downTo = 1;
    std::optional<Goal> finish;
    std::string tableFile;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--time") time = true;
        else if (a == "--down-to") {
            const std::string value = i + 1 < args.size() ? args[++i] : "";
            // Like a position, a number may have white space around it: leading blanks (which
            // std::stoi skips) and trailing ones are both accepted, and so is a '+' sign.
            std::size_t used = 0;
            int n = 0;
            try {
                n = std::stoi(value, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            while (used > 0 && used < value.size() && std::isspace(static_cast<unsigned char>(value[used]))) ++used;
            if (used == 0 || used != value.size() || n < 1 || n > kHoleCount - 1) {
                err << kTool << ": --down-to needs a number of pegs from 1 to " << kHoleCount - 1 << ", not '" << value
                    << "'\n";
                return 2;
            }
            downTo = n;
        }
        else if (a == "--finish") {
            const std::string value = i + 1 < args.size() ? args[++i] : "";
            finish = parseGoal(value);
            if (!finish) {
                err << kTool << ": --finish needs a hole's name, A1 to G3, or \"anywhere\", not '" << value << "'\n";
                return 2;
            }
        }
        else if (a == "--table") {
            tableFile = i + 1 < args.size() ? args[++i] : "";
            if (tableFile.empty()) {
                err << kTool << ": --table needs a file\n";
                return 2;
            }
        }
        else if (a == "--help" || a == "-h") words.insert(words.begin(), "help");
        else if (a == "--version") words.insert(words.begin(), "version");
        else if (a.size() > 1 && a[0] == '-' && a[1] == '-') {
            err << kTool << ": unknown option " << a << "\n" << "Try '" << kTool << " --help'.\n";
            return 2;
        } else words.push_back(a);
    }
    if (words.empty()) {
        err << usageText();
        return 2;
    }
    const std::string command = words[0];
    const std::vector<std::string> rest(words.begin() + 1, words.end());
    auto tooMany = [&](std::size_t allowed) {
        if (rest.size() <= allowed) return false;
        err << kTool << ": " << command << " takes " << (allowed == 0 ? "no position" : "one position")
            << ", but was given " << rest.size() << (rest.size() == 1 ? " argument\n" : " arguments\n")
            << "Try '" << kTool << " --help'.\n";
        return true;
    };
    auto readPosition = [&](const std::string& arg, Pegs& p) {
        std::string text = arg;
        if (arg == "-") {
            // A position is a few dozen characters; anything far longer is not one.
            constexpr std::size_t kLimit = 4096;
            text.clear();
            char c;
            while (text.size() <= kLimit && in.get(c)) text.push_back(c);
            if (text.size() > kLimit) {
                err << kTool << ": bad position: the text on standard input is longer than " << kLimit
                    << " characters\n";
                return false;
            }
        }
        const ParsedPosition parsed = parsePosition(text);
        if (parsed.ok) {
            p = parsed.position;
            return true;
        }
        // A game stands for the position it leads to; a jump's dash, or the start or goal a game
        // may begin with, tells a game from a board.
        if ((text.find('-') != std::string::npos && text != "-") || beginsWithStartOrGoal(text)) {
            const ParsedGame game = parseGame(text);
            if (game.ok) {
                p = game.position;
                // The goal the game was played for is the one asked about, unless --finish names another.
                if (!finish) finish = game.goal;
                return true;
            }
            err << kTool << ": bad game: " << game.error << "\n";
            return false;
        }
        err << kTool << ": bad position: " << parsed.error << "\n";
        return false;
    };

    const auto started = std::chrono::steady_clock::now();
    int status = 0;
    if (command == "help") {
        out << usageText();
        return 0;
    } else if (command == "version") {
        out << versionText();
        return 0;
    } else if (command == "count") {
        if (tooMany(0)) return 2;
        if (finish) {
            err << kTool << ": count takes no --finish\n" << "Try '" << kTool << " --help'.\n";
            return 2;
        }
        status = count(out, downTo);
    } else if (command == "solve") {
        if (tooMany(1)) return 2;
        Pegs p = startingPegs();
        if (!rest.empty() && !readPosition(rest[0], p)) return 1;
        status = finish ? solveFor(p, *finish, out) : solve(p, out);
    } else if (command == "moves") {
        if (tooMany(1)) return 2;
        if (rest.empty()) {
            err << kTool << ": moves needs a position\n" << "Try '" << kTool << " --help'.\n";
            return 2;
        }
        Pegs p = 0;
        if (!readPosition(rest[0], p)) return 1;
        status = moves(p, solvedTable(tableFile, err), out, finish);
    } else {
        err << kTool << ": unknown command " << command << "\n" << "Try '" << kTool << " --help'.\n";
        return 2;
    }
    if (time) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        err << kTool << ": " << command << " took " << std::fixed << std::setprecision(3) << seconds
            << " s, peak memory " << peakMemory() << "\n";
    }
    return status;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    const int status = runCommand(args, in, out, err);
    // Output that never arrived (a full disk, a closed pipe or standard output) is a failure,
    // not an answer: the buffered part is pushed out here, where its failure can still be seen.
    errno = 0;
    out.flush();
    if (out) return status;
    const int error = errno;
    err << kTool << ": the output could not be written" << (error != 0 ? std::string(": ") + std::strerror(error) : "")
        << "\n";
    return 3;
}

}  // namespace brix::analysis
