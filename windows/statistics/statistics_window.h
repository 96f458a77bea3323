// SPDX-License-Identifier: GPL-3.0-or-later
// "Brix Statistics": the player's figures, two charts and the past games from the journal, with export to CSV.
#pragma once

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "journal/statistics.h"
#include "journal/store.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace brix {

class FinishesChart;
class GameListModel;
class RecentChart;

// Reads the journal afresh each time it is shown (or reload() is called), on a connection of
// its own that only reads, so it never waits for the program's writer.
//
// Object names: the figure labels "played", "finished", "perfect", "onePegElsewhere" (each
// with "Unaided" after it for the games without help), "averagePegs", "bestPegs",
// "longestRun"; the note "note"; the board filter "boardFilter"; the charts "finishesChart"
// and "recentChart"; the list "gameList"; the buttons "openGame" and "exportGames".
class StatisticsWindow : public QWidget {
    Q_OBJECT
public:
    explicit StatisticsWindow(std::filesystem::path journalFile, QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    void reload();
    const journal::Statistics& statistics() const { return statistics_; }
    // The games listed now, newest first.
    std::vector<journal::GameSummary> listedGames() const;
    // Shows only the games of one board; none shows every board's.
    void filterBoard(const std::optional<journal::BoardKind>& board);
    // Writes the listed games as CSV; what "Export…" does once a file is chosen.
    bool exportTo(const std::filesystem::path& file);
    // Chooses the listed game in that row, as a double click does.
    void openRow(int row);

signals:
    // A past game was chosen: a finished one to replay in the coach, an unfinished one to play on.
    void replayRequested(std::int64_t id, const journal::GameRecord& game);
    void continueRequested(std::int64_t id, const journal::GameRecord& game);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void refill();
    void chooseExportFile();
    void selectionChanged();

    std::filesystem::path file_;
    std::vector<journal::GameSummary> games_;  // oldest first, as read
    std::optional<journal::BoardKind> only_;
    journal::Statistics statistics_;

    QComboBox* boardFilter_ = nullptr;
    QLabel* note_ = nullptr;
    FinishesChart* finishes_ = nullptr;
    RecentChart* recent_ = nullptr;
    QTableView* list_ = nullptr;
    GameListModel* model_ = nullptr;
    QPushButton* open_ = nullptr;
    QPushButton* export_ = nullptr;
    std::vector<QLabel*> figures_;
};

}  // namespace brix
