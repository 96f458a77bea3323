// SPDX-License-Identifier: GPL-3.0-or-later
// The game of one board: its 33 holes, its values, its arrows and count, and its history, with the rules that change them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/board.h"
#include "rules/history.h"

namespace brix {

// The per-board values the rules read and write; Load resets them.
struct GameValues {
    std::int16_t SelectState = 0;  // 0 nothing picked up, 1 one peg picked up, 2 only inside a click
    std::string SelectedCell;      // meaningful only while SelectState is 1
    std::int16_t HintsOff = 1;
    std::int16_t MovesFound = 0;
};

// How the history changed.
enum class HistoryChange {
    Played,   // a click made a jump
    Stepped,  // undo, redo, restart or a go-to moved the pegs
    LineSet,  // only the jumps redo would play changed
    Started,  // the board was set to a new start; nothing is played or kept
};

// The one listener a game tells of every change, at the moment it is made. A board window
// draws each change: a hole written gets its reference picture, so what the hole shows is
// always the game's state.
class GameObserver {
public:
    virtual ~GameObserver() = default;
    // Told for every write, also one that leaves the state as it was (the starting layout
    // writes all 33 holes).
    virtual void holeWritten(Hole hole, CellState state) = 0;
    virtual void countWritten(const std::string& text) = 0;
    // Only the net change of one pass of the rules is told, in move order.
    virtual void arrowChanged(ArrowArray array, int index, bool shown) = 0;
    virtual void historyChanged(HistoryChange change) = 0;
};

// Holes start showing no state at all, like a window's hole controls before the first layout;
// a hole without a state is neither a peg nor empty to any rule.
class GameModel {
public:
    // A model with the starting layout written and the values loaded, for use without a window.
    static GameModel starting();

    // The listener, or none.
    void setObserver(GameObserver* observer) { observer_ = observer; }

    // --- The position -------------------------------------------------------------------
    std::optional<CellState> cellState(Hole h) const { return holes_.at(static_cast<std::size_t>(h)); }
    bool is(Hole h, CellState s) const { return cellState(h) == s; }
    // Sets one hole; the values and the history are left alone.
    void setCellState(Hole h, CellState s);
    // The pegs on the board, a picked-up one included.
    Pegs pegs() const;
    // Whether any jump is possible, counting a picked-up peg as down.
    bool anyJump() const;
    const GameValues& values() const { return values_; }
    // The hole of the picked-up peg, while one is up.
    std::optional<Hole> pickedUp() const;

    // --- The designed game --------------------------------------------------------------
    // Load: arrows off, nothing picked up.
    void load();
    // A peg everywhere but D4, written in name order.
    void writeStartingLayout();
    // One click on a hole: jump into it, put it back, or pick it up; at most one of them acts.
    // A shown hint ends first. Returns the jump made, which goes into the history.
    std::optional<int> click(Hole x);
    // One tick of the move scan. True when no jump is left and no peg is picked up, which is
    // when the same tick goes on into the game end.
    bool scanTick();
    // The "Show All Moves" button.
    void toggleHints();
    // Pegs left, a picked-up peg included.
    int CountPegs() const;
    // One count_timer tick: Count_text becomes the decimal text of CountPegs.
    void countTick();
    const std::string& countText() const { return countText_; }
    void setCountText(std::string_view text);
    // Whether a hint arrow shows now: a shown hint's own arrow only, else what the scan left.
    bool arrowShown(int moveId) const { return shown_.at(static_cast<std::size_t>(moveId)); }

    // --- The history --------------------------------------------------------------------
    const JumpHistory& history() const { return history_; }
    // Each puts a picked-up peg down first and ends a shown hint; true when the pegs moved.
    bool undo();
    bool redo();
    // Every jump taken back in one step; they all stay ready for redoing, one by one.
    bool restart();
    // Undoes or redoes to the point after `jumps` jumps of the whole line (played, then kept).
    bool goTo(std::size_t jumps);
    // Puts a line of jumps from the present position where redo will play it.
    void setRedoLine(const std::vector<int>& line);
    // A new game from any position: the pegs given, nothing picked up, no history.
    void startFrom(Pegs pegs);

    // --- The hint -----------------------------------------------------------------------
    // Shows a jump with the board's own pictures: its peg picked up (as a click picks it up,
    // so a click on the landing hole then makes the jump) and only its arrow, until the next
    // click or anything else ends it. A jump that does not fit the board now is not shown.
    bool showHint(int moveId);
    // The arrows are the scan's again; the peg stays as it is.
    void endHint();
    std::optional<int> shownHint() const { return hint_; }

private:
    void designedClick(Hole x);
    bool fits(const Move& m) const;
    bool putDown();
    void place(const Move& m, bool played);
    bool undoOne();
    bool redoOne();
    void showArrows();
    void tell(HistoryChange change);

    std::array<std::optional<CellState>, kHoleCount> holes_{};
    GameValues values_;
    std::string countText_ = "32";
    std::array<bool, kMoveCount> scanned_{};  // what the scan last asked of each arrow
    std::array<bool, kMoveCount> shown_{};    // what the board shows
    std::optional<int> hint_;
    JumpHistory history_;
    GameObserver* observer_ = nullptr;
};

// Tens and units text for the two digit pictures: a two-character text splits into its
// characters, anything else shows as "0" and its first character.
std::pair<std::string, std::string> SplitCount(std::string_view countText);

}  // namespace brix
