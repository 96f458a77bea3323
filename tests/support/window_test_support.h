// SPDX-License-Identifier: GPL-3.0-or-later
// What the window tests share: a fresh program folder, a box answerer, board readers.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "windows/program/forms.h"
#include "windows/board/frmBoard1.h"
#include "windows/board/frmBoardTemplate.h"
#include "windows/menu/frmMenu.h"

namespace brix::test {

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

// "Peg", "Empty", "Selected" or "none": which reference control's picture object the hole shows.
QString holeState(const frmBoard1& board, const QString& hole);
// Object names of the hint arrows that are not hidden, sorted.
QStringList visibleArrows(const frmBoard1& board);
void clickControl(QWidget* control);
void clickHoles(frmBoard1& board, const QStringList& holes);

// A short game: six jumps, after which no jump is left and 26 pegs remain.
extern const QStringList kShortGame;
inline constexpr int kShortGamePegsLeft = 26;

// The board has caught up with its last change: each of its timers has ticked since and, finding
// nothing left to change, sleeps. Holes, values, the count and the arrows are what the player sees.
bool boardAtRest(const BoardWindow& board);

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
