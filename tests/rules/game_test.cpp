// SPDX-License-Identifier: GPL-3.0-or-later
// The click, scan, toggle and count rules on the game model.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "rules/game.h"

using namespace brix;

namespace {

Hole H(const char* name) { return *holeFromName(name); }

// Remembers what it was told: the arrows as the board shows them.
struct ArrowBoard : GameObserver {
    std::array<bool, kMoveCount> arrows{};
    void holeWritten(Hole, CellState) override {}
    void countWritten(const std::string&) override {}
    void arrowChanged(ArrowArray a, int index, bool shown) override {
        arrows[static_cast<std::size_t>(moveId(a, index))] = shown;
    }
    void historyChanged(HistoryChange) override {}
    bool arrowVisible(ArrowArray a, int index) const { return arrows[static_cast<std::size_t>(moveId(a, index))]; }
};

class GameTest : public ::testing::Test {
protected:
    GameTest() { board.setObserver(&shown); }

    GameModel board = GameModel::starting();
    ArrowBoard shown;
    const GameValues& values = board.values();

    void click(const char* name) { board.click(H(name)); }
    std::optional<CellState> at(const char* name) const { return board.cellState(H(name)); }
    // Board as 33 characters in name order: o peg, . empty, * picked up, ? no picture.
    std::string picture() const {
        std::string s;
        for (Hole h = 0; h < kHoleCount; ++h) {
            const auto c = board.cellState(h);
            s += !c ? '?' : *c == CellState::Peg ? 'o' : *c == CellState::Empty ? '.' : '*';
        }
        return s;
    }
    void setOnly(std::initializer_list<const char*> pegs) {
        for (Hole h = 0; h < kHoleCount; ++h) board.setCellState(h, CellState::Empty);
        for (const char* p : pegs) board.setCellState(H(p), CellState::Peg);
    }
    std::vector<std::string> visibleArrows() const {
        std::vector<std::string> out;
        for (const Move& m : allMoves())
            if (shown.arrowVisible(m.array, m.index))
                out.push_back(std::string(arrowArrayName(m.array)) + " " + std::to_string(m.index));
        return out;
    }
};

}  // namespace

TEST_F(GameTest, PickingUpAndJumpingFollowTheClickTable) {
    click("D2");
    EXPECT_EQ(at("D2"), CellState::Selected);
    EXPECT_EQ(values.SelectState, 1);
    EXPECT_EQ(values.SelectedCell, "D2");

    click("B2");  // another peg while one is up: nothing
    EXPECT_EQ(at("B2"), CellState::Peg);
    EXPECT_EQ(at("D2"), CellState::Selected);

    click("D4");
    EXPECT_EQ(at("D2"), CellState::Empty);
    EXPECT_EQ(at("D3"), CellState::Empty);
    EXPECT_EQ(at("D4"), CellState::Peg);  // the moved peg lands as a plain peg
    EXPECT_EQ(values.SelectState, 0);
    EXPECT_EQ(board.CountPegs(), 31);
}

TEST_F(GameTest, ClicksThatMustNotChangeAnything) {
    // An empty hole with nothing up.
    const std::string before = picture();
    click("D4");
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(values.SelectState, 0);

    // A peg up, an empty hole it cannot reach: stays up, board unchanged.
    click("D2");
    click("D2");  // put back
    click("A1");  // up
    const std::string withA1Up = picture();
    click("D4");
    EXPECT_EQ(picture(), withA1Up);
    EXPECT_EQ(values.SelectState, 1);
    EXPECT_EQ(values.SelectedCell, "A1");
}

TEST_F(GameTest, JumpOverAnEmptyHoleDoesNothing) {
    setOnly({"D2", "D5"});  // D3 empty between D2 and D4
    click("D2");
    click("D4");
    EXPECT_EQ(at("D2"), CellState::Selected);
    EXPECT_EQ(at("D4"), CellState::Empty);
    EXPECT_EQ(values.SelectState, 1);
}

TEST_F(GameTest, RepeatedClicksOnOnePegPickUpPutBackPickUp) {
    click("C5");
    EXPECT_EQ(at("C5"), CellState::Selected);
    click("C5");
    EXPECT_EQ(at("C5"), CellState::Peg);
    EXPECT_EQ(values.SelectState, 0);
    click("C5");
    EXPECT_EQ(at("C5"), CellState::Selected);
    EXPECT_EQ(values.SelectState, 1);
}

// A board whose holes have never been written: the starting layout on all but D2 and D4.
TEST_F(GameTest, HolesWithoutAReferencePictureNeverMatch) {
    board = GameModel();
    board.load();
    for (Hole h = 0; h < kHoleCount; ++h)
        if (h != H("D2") && h != H("D4")) board.setCellState(h, startingState(h));
    click("D2");
    EXPECT_EQ(values.SelectState, 0);
    click("B2");
    click("D4");
    EXPECT_EQ(at("B2"), CellState::Selected);
    EXPECT_FALSE(at("D4"));
    board.scanTick();
    EXPECT_EQ(values.MovesFound, 0);  // D4 is not Empty, so none of its four moves counts
    EXPECT_EQ(board.CountPegs(), 31);  // D2 without picture does not count
}

TEST_F(GameTest, ScanCountsJumpsAndShowsTheirArrowsOnlyWithHintsOn) {
    board.load();
    EXPECT_FALSE(board.scanTick());
    EXPECT_EQ(values.MovesFound, 4);
    EXPECT_TRUE(visibleArrows().empty());

    board.toggleHints();
    EXPECT_EQ(values.HintsOff, 0);
    board.scanTick();
    EXPECT_EQ(visibleArrows(), (std::vector<std::string>{"AR 4", "AL 4", "AU 4", "AD 4"}));

    click("D2");  // a picked-up peg does not jump in the scan
    board.scanTick();
    EXPECT_EQ(values.MovesFound, 3);
    EXPECT_EQ(visibleArrows(), (std::vector<std::string>{"AR 4", "AL 4", "AD 4"}));

    board.toggleHints();
    EXPECT_EQ(values.HintsOff, 1);
    EXPECT_EQ(visibleArrows().size(), 3u);  // hidden only at the next tick
    board.scanTick();
    EXPECT_TRUE(visibleArrows().empty());
}

TEST_F(GameTest, TurningHintsOnHidesEveryArrowUntilTheNextTick) {
    board.toggleHints();
    board.scanTick();
    board.toggleHints();  // off: the arrows stay until the next tick
    EXPECT_EQ(visibleArrows().size(), 4u);
    board.toggleHints();
    EXPECT_TRUE(visibleArrows().empty());
}

TEST_F(GameTest, APickedUpPegHoldsOffTheGameEnd) {
    setOnly({"C4", "C5"});  // the only jumps start from C4 or C5
    board.load();
    click("C4");
    EXPECT_FALSE(board.scanTick());
    EXPECT_EQ(values.MovesFound, 0);
    click("C4");  // put back
    EXPECT_FALSE(board.scanTick());
    EXPECT_EQ(values.MovesFound, 2);
    click("C4");
    click("C6");  // C4 over C5 into C6
    EXPECT_TRUE(board.scanTick());
    EXPECT_EQ(board.CountPegs(), 1);
}

TEST_F(GameTest, CountTickReplacesWhateverTheTextHeld) {
    struct Case { int pegs; const char* text; };
    for (const Case& c : {Case{32, "32"}, Case{9, "9"}, Case{10, "10"}, Case{0, "0"}, Case{1, "1"}}) {
        for (Hole h = 0; h < kHoleCount; ++h)
            board.setCellState(h, h < c.pegs ? CellState::Peg : CellState::Empty);
        board.setCountText("garbage");
        board.countTick();
        EXPECT_EQ(board.countText(), c.text);
    }
    board = GameModel::starting();
    click("A1");
    board.countTick();
    EXPECT_EQ(board.countText(), "32");  // the picked-up peg counts once
}

TEST(SplitCount, TwoCharactersSplitAnythingElseGetsALeadingZero) {
    struct Case { const char* text; const char* tens; const char* units; };
    for (const Case& c : {Case{"32", "3", "2"}, Case{"10", "1", "0"}, Case{"9", "0", "9"},
                          Case{"0", "0", "0"}, Case{"", "0", ""}, Case{"123", "0", "1"}}) {
        const auto [tens, units] = SplitCount(c.text);
        EXPECT_EQ(tens, c.tens) << c.text;
        EXPECT_EQ(units, c.units) << c.text;
    }
}

namespace {

// Writes down everything the model tells, in order, as short words.
struct Recorder : GameObserver {
    std::vector<std::string> told;
    void holeWritten(Hole h, CellState s) override {
        told.push_back(std::string(holeName(h)) + (s == CellState::Peg ? " peg" : s == CellState::Empty ? " empty" : " up"));
    }
    void countWritten(const std::string& text) override { told.push_back("count " + text); }
    void arrowChanged(ArrowArray a, int index, bool shown) override {
        told.push_back(std::string(shown ? "show " : "hide ") + std::string(arrowArrayName(a)) + " " + std::to_string(index));
    }
    void historyChanged(HistoryChange c) override {
        const char* names[] = {"played", "stepped", "line set", "started"};
        told.push_back(names[static_cast<int>(c)]);
    }
    std::vector<std::string> take() { return std::exchange(told, {}); }
};

using Told = std::vector<std::string>;

class ModelTest : public ::testing::Test {
protected:
    ModelTest() { game.setObserver(&seen); }
    GameModel game = GameModel::starting();
    Recorder seen;
    void click(const char* name) { game.click(H(name)); }
};

}  // namespace

TEST_F(ModelTest, EveryWriteIsToldAsItIsMadeEvenWhenTheStateStaysTheSame) {
    game.writeStartingLayout();
    const Told layout = seen.take();
    ASSERT_EQ(layout.size(), static_cast<std::size_t>(kHoleCount));  // all 33, though none changed
    EXPECT_EQ(layout.front(), "A1 peg");
    EXPECT_EQ(layout[16], "D4 empty");

    click("D2");
    EXPECT_EQ(seen.take(), (Told{"D2 up"}));
    click("D4");  // the jump is known as a jump when it is made
    EXPECT_EQ(seen.take(), (Told{"D2 empty", "D3 empty", "D4 peg", "played"}));
    click("D4");
    click("D4");  // picked up and put back: no history
    EXPECT_EQ(seen.take(), (Told{"D4 up", "D4 peg"}));
    click("D2");  // an empty hole with nothing up: nothing
    EXPECT_EQ(seen.take(), Told{});
}

TEST_F(ModelTest, TheCountIsToldOnlyWhenItsTextChanges) {
    game.countTick();
    EXPECT_EQ(seen.take(), Told{});
    click("D2");
    click("D4");
    seen.take();
    game.countTick();
    game.countTick();
    EXPECT_EQ(seen.take(), (Told{"count 31"}));
    game.setCountText("0");  // as the game end writes it before its recount
    game.countTick();
    EXPECT_EQ(seen.take(), (Told{"count 0", "count 31"}));
}

TEST_F(ModelTest, OnlyTheNetChangeOfAScanReachesTheArrows) {
    game.scanTick();  // hints off: every jump found is hidden again in the same pass
    EXPECT_EQ(seen.take(), Told{});
    game.toggleHints();
    game.scanTick();
    EXPECT_EQ(seen.take(), (Told{"show AR 4", "show AL 4", "show AU 4", "show AD 4"}));
    game.scanTick();  // the same position: nothing to redraw
    EXPECT_EQ(seen.take(), Told{});
    click("D2");
    seen.take();
    game.scanTick();
    EXPECT_EQ(seen.take(), (Told{"hide AU 4"}));  // the picked-up peg does not jump
}

TEST_F(ModelTest, TheHistoryTellsWhatKindOfChangeItMade) {
    click("D2");
    click("D4");
    seen.take();
    game.undo();
    EXPECT_EQ(seen.take(), (Told{"D4 empty", "D3 peg", "D2 peg", "stepped"}));
    game.redo();
    EXPECT_EQ(seen.take(), (Told{"D4 peg", "D3 empty", "D2 empty", "stepped"}));
    game.setRedoLine({moveId(ArrowArray::AD, 1)});  // D7 over D6 into D5, which holds a peg
    EXPECT_EQ(seen.take(), (Told{"line set"}));
    EXPECT_FALSE(game.redo());  // it does not fit, so the line goes and says so
    EXPECT_EQ(seen.take(), (Told{"line set"}));
    EXPECT_FALSE(game.history().canRedo());
    EXPECT_TRUE(game.restart());
    EXPECT_EQ(seen.take().back(), "stepped");
    EXPECT_FALSE(game.restart());  // at the start with nothing up: nothing to tell
    EXPECT_EQ(seen.take(), Told{});
}

TEST_F(ModelTest, AHintPicksUpItsPegShowsOnlyItsArrowAndTheNextClickEndsIt) {
    game.toggleHints();
    game.scanTick();
    click("B2");  // the player's own peg goes down for the hint's
    seen.take();
    const int d6d4 = *jumpBetween(H("D6"), H("D4"));
    ASSERT_TRUE(game.showHint(d6d4));
    EXPECT_EQ(game.shownHint(), d6d4);
    EXPECT_EQ(seen.take(), (Told{"B2 peg", "D6 up", "hide AR 4", "hide AL 4", "hide AU 4"}));
    EXPECT_EQ(game.pickedUp(), H("D6"));

    click("D4");  // the hint ends, then the click is the jump itself
    EXPECT_FALSE(game.shownHint());
    EXPECT_EQ(seen.take(), (Told{"show AR 4", "show AL 4", "show AU 4", "D6 empty", "D5 empty", "D4 peg", "played"}));

    EXPECT_FALSE(game.showHint(d6d4));  // no longer fits: nothing shown
    EXPECT_FALSE(game.showHint(kMoveCount));
    EXPECT_FALSE(game.shownHint());
}

TEST_F(ModelTest, AGameCanStartFromAnyPosition) {
    click("D2");
    click("D4");
    click("B2");
    seen.take();
    const Pegs cross = holeBit(H("D3")) | holeBit(H("D4")) | holeBit(H("C4")) | holeBit(H("E4")) | holeBit(H("D5"));
    game.startFrom(cross);
    const Told told = seen.take();
    ASSERT_EQ(told.size(), static_cast<std::size_t>(kHoleCount + 1));
    EXPECT_EQ(told.back(), "started");
    EXPECT_EQ(game.pegs(), cross);
    EXPECT_FALSE(game.pickedUp());
    EXPECT_FALSE(game.history().canUndo());
    EXPECT_FALSE(game.history().canRedo());
    EXPECT_TRUE(game.anyJump());
    click("D4");
    click("D6");
    EXPECT_EQ(game.history().done().size(), 1u);
    game.restart();
    EXPECT_EQ(game.pegs(), cross);  // restart goes back to the position the game started from
}

// The jump rule on bits and on hole states is one rule: both say the same of every jump.
TEST(JumpRule, BitsAndStatesAgreeOnEveryJump) {
    GameModel game = GameModel::starting();
    const char* clicks[] = {"D2", "D4", "F3", "D3", "E1", "E3", "E4", "E2", "B3"};
    for (const char* c : clicks) game.click(H(c));
    game.click(H("B3"));  // put back, so the bits and the states hold the same pegs
    game.load();
    game.toggleHints();
    game.scanTick();
    int fits = 0;
    for (const Move& m : allMoves()) {
        EXPECT_EQ(canJump(game.pegs(), m), game.arrowShown(moveId(m.array, m.index))) << holeName(m.from);
        fits += canJump(game.pegs(), m);
    }
    EXPECT_EQ(fits, game.values().MovesFound);
    EXPECT_GT(fits, 0);
}
