// SPDX-License-Identifier: GPL-3.0-or-later
// Other programs on the same journal: two writing at once, one killed between jumps, one that may not write.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "analysis/bitboard.h"
#include "journal/game_recorder.h"
#include "journal_test_support.h"
#include "tests/support/temp_folder.h"

namespace brix::journal::testing {
namespace {

// The probe program running with its standard output on a pipe.
class Probe {
public:
    Probe(const std::vector<std::string>& args, bool asOrdinaryUser = false) {
        int fds[2];
        int in[2];
        EXPECT_EQ(::pipe(fds), 0);
        EXPECT_EQ(::pipe(in), 0);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(in[0], STDIN_FILENO);
            ::close(fds[0]);
            ::close(fds[1]);
            ::close(in[0]);
            ::close(in[1]);
            // The superuser writes any file; the probe becomes "nobody", who does not.
            std::vector<char*> argv{const_cast<char*>(BRIX_JOURNAL_PROBE)};
            if (asOrdinaryUser) argv.push_back(const_cast<char*>("--ordinary-user"));
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
            ::execv(BRIX_JOURNAL_PROBE, argv.data());
            ::_exit(201);
        }
        ::close(fds[1]);
        ::close(in[0]);
        out_ = ::fdopen(fds[0], "r");
        in_ = ::fdopen(in[1], "w");
    }
    ~Probe() {
        if (out_) std::fclose(out_);
        if (in_) std::fclose(in_);
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    // The next line it prints, without its line break; empty at its end.
    std::string line() {
        char buffer[256];
        if (!std::fgets(buffer, sizeof buffer, out_)) return {};
        std::string s = buffer;
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    }
    // A line on its standard input.
    void say(const std::string& text) {
        std::fputs((text + "\n").c_str(), in_);
        std::fflush(in_);
    }
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        waited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        waited_ = true;
    }

private:
    pid_t pid_ = -1;
    FILE* out_ = nullptr;
    FILE* in_ = nullptr;
    bool waited_ = false;
};

TEST(JournalProcesses, TwoProgramsWritingAtOnceEachKeepEveryGame) {
    brix::testing::TempFolder folder("brix-journal-");
    const std::string file = journalPath(folder.path()).string();
    constexpr int kGames = 60;
    Probe one({file, "games", std::to_string(kGames)});
    Probe two({file, "games", std::to_string(kGames)});
    EXPECT_EQ(one.line(), "ok");
    EXPECT_EQ(two.line(), "ok");
    EXPECT_EQ(one.wait(), 0);
    EXPECT_EQ(two.wait(), 0);
    const auto games = readBack(file);
    std::map<std::string, int> perProgram;
    for (const auto& [id, game] : games) {
        ++perProgram[game.board.skinName];
        EXPECT_EQ(game.line, winningLine());
        EXPECT_EQ(game.outcome, Outcome::Finished);
    }
    EXPECT_EQ(games.size(), 2u * kGames);
    ASSERT_EQ(perProgram.size(), 2u);
    for (const auto& [name, count] : perProgram) EXPECT_EQ(count, kGames) << name;
    EXPECT_EQ(integrityCheck(file), "ok");
}

TEST(JournalProcesses, AProgramKilledBetweenJumpsLosesNoJumpItHadWritten) {
    brix::testing::TempFolder folder("brix-journal-");
    const std::string file = journalPath(folder.path()).string();
    Probe probe({file, "crash"});
    constexpr std::size_t kSeen = 12;
    for (std::size_t i = 1; i <= kSeen; ++i) ASSERT_EQ(probe.line(), "jump " + std::to_string(i));
    probe.kill();
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    const std::vector<int>& line = games[0].second.line;
    ASSERT_GE(line.size(), kSeen);
    EXPECT_EQ(line, std::vector<int>(winningLine().begin(), winningLine().begin() + static_cast<long>(line.size())));
    // The kill lands wherever the probe has got to; on a busy machine that may be its last jump.
    EXPECT_EQ(games[0].second.outcome, line.size() < winningLine().size() ? Outcome::Playing : Outcome::Finished);
    EXPECT_EQ(integrityCheck(file), "ok");
}

TEST(JournalProcesses, AGameContinuedWhileAnotherProgramPlaysItKeepsBothGamesAndTheirLaterOnes) {
    brix::testing::TempFolder folder("brix-journal-");
    const auto file = journalPath(folder.path());
    const std::vector<int>& win = winningLine();
    Probe first({file.string(), "hold"});
    const std::string said = first.line();
    ASSERT_EQ(said.rfind("game ", 0), 0u) << said;
    const std::int64_t id = std::stoll(said.substr(5));
    ASSERT_GT(id, 0);
    std::optional<GameRecord> taken;
    {
        Store reader(file, Store::Options{2000ms, true});
        ASSERT_FALSE(reader.open());
        ASSERT_FALSE(reader.readGame(id, taken));
    }
    ASSERT_TRUE(taken);
    ASSERT_EQ(taken->line.size(), 5u);
    // This program continues the game the first one still shows, and jumps elsewhere than it will.
    analysis::Pegs position = brix::startingPegs();
    for (int jump : taken->line) position = analysis::afterJump(position, jump);
    std::vector<int> mine = taken->line;
    for (int jump : analysis::possibleJumps(position))
        if (jump != win[5]) {
            mine.push_back(jump);
            break;
        }
    ASSERT_EQ(mine.size(), 6u);
    {
        Journal second(file);
        GameRecorder recorder(second, id, *taken);
        FollowedSession board([&recorder](const analysis::GameChange& c) { recorder.changed(c); });
        board.session.beginContinued(taken->line, {taken->undos, taken->hints, taken->solutionShown});
        playJump(board.session, mine.back());
        ASSERT_TRUE(second.flush(10s));
        EXPECT_EQ(second.idOf(recorder.handle()), id);
        // The first program plays its game on and three more.
        first.say("go");
        EXPECT_EQ(first.line(), "ok");
        EXPECT_EQ(first.wait(), 0);
        board.session.close();
        ASSERT_TRUE(second.flush(10s));
        EXPECT_FALSE(second.fault());
    }
    const auto games = readBack(file);
    int firstProgramGames = 0;
    bool continuedKept = false;
    bool firstKept = false;
    for (const auto& [key, game] : games) {
        if (key == id) {
            continuedKept = game.line == mine && game.outcome == Outcome::Abandoned;
            continue;
        }
        EXPECT_EQ(game.board, taken->board);
        EXPECT_EQ(game.line, win);
        EXPECT_EQ(game.outcome, Outcome::Finished);
        ++firstProgramGames;
        firstKept = firstKept || game.started == taken->started;
    }
    EXPECT_TRUE(continuedKept);
    EXPECT_TRUE(firstKept) << "the first program's own game, whole, with its start";
    EXPECT_EQ(firstProgramGames, 4);
    EXPECT_EQ(integrityCheck(file), "ok");
}

TEST(JournalProcesses, AReadOnlyFileIsToldAndLeftAsItWas) {
    brix::testing::TempFolder folder("brix-journal-", brix::testing::Reach::Everyone);
    if (::geteuid() == 0 && !folder.everyoneCanReach())
        GTEST_SKIP() << "no temporary folder lets the ordinary user the test becomes reach the journal";
    const auto file = journalPath(folder.path());
    {
        Journal journal(file);
        journal.record(journal.newGame(), gameOf(winningLine(), Outcome::Finished));
        ASSERT_TRUE(journal.flush(10s));
    }
    // The folder lets anyone in; the file, its log and index only let them read.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    for (const char* suffix : {"", "-wal", "-shm"})
        if (std::filesystem::exists(file.string() + suffix))
            std::filesystem::permissions(file.string() + suffix, std::filesystem::perms::owner_read |
                                                                      std::filesystem::perms::group_read |
                                                                      std::filesystem::perms::others_read);
    Probe probe({file.string(), "one"}, true);
    const std::string answer = probe.line();
    EXPECT_EQ(probe.wait(), 0);
    EXPECT_TRUE(answer == "problem read-only" || answer == "problem cannot-open") << answer;
    const auto games = readBack(file);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0].second.line, winningLine());
}

}  // namespace
}  // namespace brix::journal::testing
