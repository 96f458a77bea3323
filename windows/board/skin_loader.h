// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a skin's bitmaps in full before the skin board is touched, and giving them to the board.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <filesystem>
#include <cstdint>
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

// What keeps a skin from loading: the file, what is wrong with it and the figures that say how,
// from which skinProblemText makes the player's sentence.
struct SkinProblem {
    enum class Kind {
        None,
        NotInSkins,      // the name leads anywhere but a folder directly inside Skins
        Missing,         // the file is missing or cannot be read
        NotAPicture,     // no picture can be read from it
        TooLarge,        // one bitmap larger than a side allows: width, height, the largest side
        CutShort,        // fewer bytes than its header needs: the bytes, the bytes needed
        SkinTooLarge,    // the bitmaps so far hold too many pixels: the pixels, the most allowed
    };
    QString file;
    Kind kind = Kind::None;
    std::array<std::int64_t, 3> figures{};
};

// Reads and checks every file of the skin folder: each must exist, be a whole bitmap that
// decodes without a warning, and keep within the size budgets of skins/bitmap.h, which are
// checked from the headers before anything is decoded. On the first file that fails, says
// which and why.
std::optional<SkinImages> readSkin(const std::filesystem::path& skinFolder, SkinProblem& problem);

// The message for a skin that cannot be loaded, in the player's language.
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
