// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a fresh program folder, either board opened in it as the player opens it, box answering, and reading and clicking a board.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QMetaType>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "rules/board.h"
#include "windows/board/board_window.h"
#include "windows/board/frmBoard1.h"
#include "windows/board/frmBoardTemplate.h"
#include "windows/controls/TransPicBox.h"
#include "windows/menu/frmMenu.h"
#include "windows/program/forms.h"

class QMenu;

namespace brix::test {

// --- The program folder --------------------------------------------------------------------

// A temporary program folder and the program's windows for it, gone at the end of the case.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();

    std::filesystem::path path() const;
    QString file(const QString& name) const;
    // Writes the best-score file byte for byte; nullopt removes it.
    void setBestScore(const std::optional<QByteArray>& content);
    // The best-score file byte for byte; nullopt when there is none.
    std::optional<QByteArray> bestScore() const;
    // Every entry of the folder, sorted: shows stray temporary files.
    QStringList entries() const;

    Forms& forms();
    // The menu as the program starts it: created, loaded and shown.
    frmMenu& startMenu();

private:
    QTemporaryDir dir_;
    std::unique_ptr<Forms> forms_;
};

// The best-score file as "Clear Score" leaves it.
inline const QByteArray kResetBestScore{"Nobody Scored %~%32\r\n"};

// --- Test skins ----------------------------------------------------------------------------

// The size each skin bitmap has, in pixels, when it fits the skin board's layout.
QSize skinBitmapSize(const QString& file);

// Writes a complete skin of 23 small bitmaps into <skinsFolder>/<name>, with SkinData.txt:
// white see-through corners on everything but the background, a border frame 40 pixels
// wide around a white middle, and a colour of its own for every file.
void writeTestSkin(const QString& skinsFolder, const QString& name);

// The test skin "Wood" in the folder's Skins, and a listing for the skin check to fill.
void installTestSkin(ProgramFolder& folder);

// A picture of the given size in one colour with a white square of `corner` pixels in each corner.
QImage cornerPicture(QSize size, QColor colour, int corner);

// --- Either board --------------------------------------------------------------------------

enum class BoardKind { Clean, Skin };
inline constexpr std::array<BoardKind, 2> kBothBoards{BoardKind::Clean, BoardKind::Skin};
// "clean board" or "skin board": the row names of data-driven cases and the words of their messages.
QString nameOf(BoardKind kind);
BoardKind kindOf(const BoardWindow& board);
// The data column "kind" with a row for each board.
void addBothBoards();

// The reset best score and the test skin "Wood" with its listing: a folder either board opens in.
void prepareBothBoards(ProgramFolder& folder);
// Starts the menu and opens the board as its button does ("Wood" on the skin board, which the
// folder must hold): shown, exposed and the active window.
BoardWindow& openBoard(ProgramFolder& folder, BoardKind kind);

// --- Reading a board -----------------------------------------------------------------------

// "Peg", "Empty", "Selected" or "none": which reference control's picture object the hole
// control of that name shows; "missing" when the board has no such control.
QString holeState(const BoardWindow& board, const QString& hole);
// Every hole's state, "A1=Peg" style, in name order.
QStringList boardStates(const BoardWindow& board);
// Object names of the hint arrows that are not hidden, sorted.
QStringList visibleArrows(const BoardWindow& board);
// The hole control of that name; null when there is none.
QWidget* holeControl(const BoardWindow& board, const QString& hole);

Hole hole(const QString& name);

// The board has caught up with its last change: each of its timers has ticked since and, finding
// nothing left to change, sleeps. Holes, values, the count and the arrows are what the player sees.
bool boardAtRest(const BoardWindow& board);

// --- Clicking and keys ---------------------------------------------------------------------

// A click on the centre of a control, delivered to the control itself.
void clickControl(QWidget* control);
// A left click at a point of a top-level window, delivered the way the window system
// delivers it, so that the control the player sees there (masks included) receives it.
void clickWindowAt(QWidget& window, QPoint at);
// A click on the centre of a control, through its window.
void clickOnScreen(QWidget* control);
// Clicks the holes in turn as the player does: on the clean board each hole control, on the
// skin board the spot of the window where the hole is seen.
void clickHoles(BoardWindow& board, const QStringList& holes);
// "Show All Moves" on the clean board, the show-moves picture on the skin board.
void clickHintToggle(BoardWindow& board);

// One key press, sent where the window system sends it: to the control that has the focus.
void pressKey(BoardWindow& board, Qt::Key key);
// The arrow keys that walk the shown cursor from where it is to the hole, along the cross.
QList<Qt::Key> keysTo(Hole from, Hole to);
// Shows the cursor when it is hidden and walks it to the hole.
void walkTo(BoardWindow& board, const QString& hole);

// A short game: six jumps, after which no jump is left and 26 pegs remain.
extern const QStringList kShortGame;
inline constexpr int kShortGamePegsLeft = 26;

// One board of either kind, started the way the player starts it in a fresh program folder
// with the reset best score, and what a test does on it the way the player does it.
struct PlayedBoard {
    ProgramFolder folder;
    BoardKind kind;
    BoardWindow* window = nullptr;

    // `beforeStart` runs on the folder before the menu comes up (a journal to keep, a file to write).
    explicit PlayedBoard(BoardKind kind, const std::function<void(ProgramFolder&)>& beforeStart = {});

    void clickHole(const QString& hole) { clickHoles(*window, {hole}); }
    QStringList arrows() const { return visibleArrows(*window); }
    QString state(const QString& hole) const { return holeState(*window, hole); }
    QWidget* control(const QString& hole) const { return holeControl(*window, hole); }
    void toggleHints() { clickHintToggle(*window); }

    // Holes, count and arrows once the timers have caught up: what the player sees.
    QString seen();
    // Waits until the timers have caught up with the last change.
    bool settle();
    // Keys go where the player's keys go: to the control that has the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void jump(const QString& from, const QString& to);
    void rightClick(const QString& hole);
    // The board's right-click menu once it is on the screen; null if it never came.
    QMenu* menu();
};

// --- Modal boxes ---------------------------------------------------------------------------

// What one modal box showed.
struct SeenBox {
    QString kind;  // "message" or "input"
    QString title;
    QString text;  // a message box's text or an input box's prompt
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString defaultText;  // an input box's text when it came up
    QWidget* parent = nullptr;
};

// Answers the program's modal boxes in the order they come up, one queued answer each,
// and remembers what every box showed. A box with no answer left is closed and recorded,
// so an unexpected box fails the test instead of hanging it.
class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    using Answer = std::function<void(QWidget* box)>;
    BoxAnswerer();
    void then(Answer answer) { answers_.push_back(std::move(answer)); }
    const QList<SeenBox>& seen() const { return seen_; }

    static Answer press(QMessageBox::StandardButton button);
    static Answer typeAndOk(const QString& name);
    static Answer cancel();
    // Runs `before` while the box is up, then answers with `answer`.
    static Answer checkThen(std::function<void(QWidget* box)> before, Answer answer);

private:
    void poll();
    QTimer timer_;
    QPointer<QWidget> last_;
    std::deque<Answer> answers_;
    QList<SeenBox> seen_;
};

// --- Painting ------------------------------------------------------------------------------

// Counts the paint events of each widget it watches.
class PaintWatcher : public QObject {
public:
    void watch(QWidget* widget);
    int paints(const QWidget* widget) const { return paints_.value(widget); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHash<const QObject*, int> paints_;
};

// Asks for a repaint of `marker` alone and waits until it is painted; false if it never is. A
// window paints everything it has been asked to repaint in one go, so by then every repaint
// asked for earlier anywhere in the marker's window has been painted too.
bool paintsCaughtUp(QWidget& marker);

// --- Failing writes ------------------------------------------------------------------------

// Makes the folder unwritable; false (and the folder left as it was) when the process can
// still write there, as root can.
bool makeFolderReadOnly(const QString& folder);
void makeFolderWritable(const QString& folder);

// While it lives, every file write of this process that would make a file grow fails, even
// as root: a real write failure without a read-only folder.
class FileWritesFail {
public:
    FileWritesFail();
    ~FileWritesFail();
    FileWritesFail(const FileWritesFail&) = delete;
    FileWritesFail& operator=(const FileWritesFail&) = delete;

private:
    unsigned long long oldLimit_ = 0;
};

}  // namespace brix::test

Q_DECLARE_METATYPE(brix::test::BoardKind)
