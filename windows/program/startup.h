// SPDX-License-Identifier: GPL-3.0-or-later
// What the program settles before its first window: the command line and where its files live.
#pragma once

#include <QStringList>
#include <filesystem>
#include <optional>

#include "places/places.h"

class QWidget;

namespace brix {

// The arguments without the options Qt's application object takes for itself (-platform,
// -style and the like, with their values), so they can be checked before that object exists.
QStringList withoutQtOptions(const QStringList& arguments);

// The command line, settled before any window system is needed: --help and --version are
// answered and anything else the program does not take is refused on standard error, with
// the exit code (0, or 2 for a refusal); none when the program should go on. Working without
// a display, it answers on a terminal and refuses even where no window could open. When the
// program goes on, language holds the code --lang asked for (empty: the system's language).
std::optional<int> answerCommandLine(int argc, char** argv, QString* language = nullptr);

// Ties the windows to the installed desktop entry, and gives an installed program the icon the
// desktop's menu shows (drawn from the same source) instead of the one drawn in code.
void nameDesktopEntry();

// Where the program keeps its files for this run: the executable's folder when it is a
// portable program folder that can be written, else the per-user folder (prepared on first
// start, with the installed skins listed beside its own), else a folder for this run alone.
places::Places placesForThisRun();

// When the files are kept in a folder for this run alone, says so once, in a box: where and
// why, and that neither the best score set now nor the journal of games will be kept.
void tellAboutAFolderForThisRun(const places::Places& places, QWidget* parent = nullptr);

// Removes a folder for this run alone when it goes; any other folder is left as it is.
class FolderForThisRun {
public:
    explicit FolderForThisRun(places::Places places) : places_(std::move(places)) {}
    ~FolderForThisRun();
    FolderForThisRun(const FolderForThisRun&) = delete;
    FolderForThisRun& operator=(const FolderForThisRun&) = delete;
    const places::Places& places() const { return places_; }

private:
    places::Places places_;
};

// The solved table the build put beside the program or the package installed with its data;
// empty when there is none.
std::filesystem::path solvedTableFile();

}  // namespace brix
