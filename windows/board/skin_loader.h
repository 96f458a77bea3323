// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a skin's bitmaps in full before the skin board is touched, and giving them to the board.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "skins/catalogue.h"

namespace brix {

class frmBoardTemplate;

// The 23 bitmaps of a skin, in the order of skins::skinFiles().
struct SkinImages {
    std::array<QImage, skins::kSkinFileCount> images;
    std::string name;  // the skin's folder name, by which a game played on it is remembered
};

// What keeps a skin from loading: the file and a sentence saying what is wrong with it.
struct SkinProblem {
    QString file;
    QString reason;  // e.g. "is missing or cannot be read"
};

// Reads and checks every file of the skin folder: each must exist, be a whole bitmap that
// decodes without a warning, and keep within the size budgets of skins/bitmap.h, which are
// checked from the headers before anything is decoded. On the first file that fails, says
// which and why.
std::optional<SkinImages> readSkin(const std::filesystem::path& skinFolder, SkinProblem& problem);

// The message for a skin that cannot be loaded.
QString skinProblemText(const QString& skinName, const SkinProblem& problem);

// The skin of that folder name inside the program folder's Skins, read whole; none, with the
// player's message in `whyNot`, when it cannot be loaded. The name may come from a file, so
// one that would lead anywhere but a folder directly inside Skins is refused unread.
std::optional<SkinImages> readNamedSkin(const std::filesystem::path& programFolder, const std::string& folderName,
                                        const QString& shownName, QString& whyNot);

// Gives the board the 25 pictures in load order (each load a picture object of its own, so
// the three loads of the zero digit are three objects) and then shares the arrow pictures
// of index 0 with indexes 1 to 18.
void giveSkinToBoard(frmBoardTemplate& board, const SkinImages& skin);

}  // namespace brix
