// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's bitmaps: every file checked and decoded up front, then handed to the skin board in load order.
#include "windows/board/skin_loader.h"

#include <QBuffer>
#include <QImageReader>
#include <QPixmap>
#include <cstdint>

#include "files/files.h"
#include "skins/bitmap.h"
#include "windows/board/frmBoardTemplate.h"

namespace brix {

namespace {

QString fromView(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Counts the warnings given while it lives. Qt's decoders report damage they work around (data
// cut short, a bad row) only as a warning, and still hand back a picture; for a skin that is a
// picture that cannot be read. Other handlers still see every message.
class DecoderWarnings {
public:
    DecoderWarnings() : previous_(qInstallMessageHandler(&DecoderWarnings::handle)) { active_ = this; }
    ~DecoderWarnings() {
        active_ = nullptr;
        qInstallMessageHandler(previous_);
    }
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;
    bool any() const { return warnings_ > 0; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        DecoderWarnings* self = active_;
        if (!self) return;
        if (type == QtWarningMsg || type == QtCriticalMsg) ++self->warnings_;
        if (self->previous_) self->previous_(type, context, message);
    }

    static inline DecoderWarnings* active_ = nullptr;
    QtMessageHandler previous_;
    int warnings_ = 0;
};

QString checkProblem(const skins::BitmapCheck& check, std::uint64_t length) {
    switch (check.verdict) {
    case skins::BitmapVerdict::Good: return {};
    case skins::BitmapVerdict::NotABitmap: return QStringLiteral("is not a picture that can be read");
    case skins::BitmapVerdict::TooLarge:
        return QStringLiteral("is too large (%1 x %2 pixels; a skin bitmap may have at most %3 x %3)")
            .arg(check.width)
            .arg(check.height)
            .arg(skins::kMaxBitmapSide);
    case skins::BitmapVerdict::CutShort:
        return QStringLiteral("is cut short (%1 bytes where its header needs %2)").arg(length).arg(check.needed);
    }
    return QStringLiteral("is not a picture that can be read");
}

}  // namespace

std::optional<SkinImages> readSkin(const std::filesystem::path& skinFolder, SkinProblem& problem) {
    SkinImages skin;
    skin.name = skinFolder.filename().string();
    std::int64_t skinPixels = 0;
    const auto& names = skins::skinFiles();
    for (std::size_t i = 0; i < names.size(); ++i) {
        problem.file = fromView(names[i]);
        // The bytes are read here, by the path the file system gave, and decoded from memory,
        // so the checked bytes are the decoded ones and no name is turned into text and back.
        const auto start = files::readFileStart(skinFolder / std::string(names[i]), skins::kMaxBitmapFileBytes);
        if (!start) {
            problem.reason = QStringLiteral("is missing or cannot be read");
            return std::nullopt;
        }
        const skins::BitmapCheck check = skins::checkBitmap(start->bytes, start->length);
        if (check.verdict != skins::BitmapVerdict::Good) {
            problem.reason = checkProblem(check, start->length);
            return std::nullopt;
        }
        skinPixels += std::int64_t{check.width} * check.height;
        if (skinPixels > skins::kMaxSkinPixels) {
            problem.reason = QStringLiteral("makes the skin too large (%1 pixels in all; a skin may have at most %2)")
                                 .arg(skinPixels)
                                 .arg(skins::kMaxSkinPixels);
            return std::nullopt;
        }
        QByteArray bytes = QByteArray::fromStdString(start->bytes);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer, "bmp");
        QImage image;
        bool warned = false;
        {
            DecoderWarnings warnings;
            image = reader.read();
            warned = warnings.any();
        }
        if (image.isNull() || warned || image.size() != QSize(check.width, check.height)) {
            problem.reason = QStringLiteral("is not a picture that can be read");
            return std::nullopt;
        }
        skin.images[i] = std::move(image);
    }
    problem = {};
    return skin;
}

QString skinProblemText(const QString& skinName, const SkinProblem& problem) {
    return QStringLiteral("The skin '%1' cannot be loaded: its file '%2' %3.").arg(skinName, problem.file, problem.reason);
}

std::optional<SkinImages> readNamedSkin(const std::filesystem::path& programFolder, const std::string& folderName,
                                        const QString& shownName, QString& whyNot) {
    SkinProblem problem;
    std::optional<SkinImages> skin;
    if (skins::isSafeSkinName(folderName)) {
        skin = readSkin(skins::skinFolder(programFolder, folderName), problem);
    } else {
        problem = {QString(), QStringLiteral("is not a folder inside 'Skins'")};
    }
    if (!skin)
        whyNot = problem.file.isEmpty()
                     ? QStringLiteral("The skin '%1' cannot be loaded: its name %2.").arg(shownName, problem.reason)
                     : skinProblemText(shownName, problem);
    return skin;
}

void giveSkinToBoard(frmBoardTemplate& board, const SkinImages& skin) {
    for (const skins::LoadStep& step : skins::loadOrder()) {
        TransPicBox* control = nullptr;
        switch (step.role) {
        case skins::Role::PegBlue: control = board.PegBlue; break;
        case skins::Role::PegEmpty: control = board.PegEmpty; break;
        case skins::Role::PegRed: control = board.PegRed; break;
        case skins::Role::Background: control = board.TransPicBox1; break;
        case skins::Role::Border: control = board.TransPicBox2; break;
        case skins::Role::ExitButton: control = board.TransPicBox3; break;
        case skins::Role::PegsLeft: control = board.TransPicBox4; break;
        case skins::Role::ShowMoves: control = board.TransPicBox5; break;
        case skins::Role::Title: control = board.TransPicBox6; break;
        case skins::Role::CountTens: control = board.Count1; break;
        case skins::Role::CountUnits: control = board.Count2; break;
        case skins::Role::Digit: control = board.NBR.at(static_cast<std::size_t>(step.index)); break;
        case skins::Role::ArrowDown: control = board.AD[0]; break;
        case skins::Role::ArrowUp: control = board.AU[0]; break;
        case skins::Role::ArrowLeft: control = board.AL[0]; break;
        case skins::Role::ArrowRight: control = board.AR[0]; break;
        }
        control->setPicture(makePicture(QPixmap::fromImage(skin.images.at(skins::skinFileIndex(step.file)))));
    }
    for (int i = 1; i < kArrowsPerArray; ++i) {
        const auto n = static_cast<std::size_t>(i);
        board.AD[n]->setPicture(board.AD[0]->Picture());
        board.AU[n]->setPicture(board.AU[0]->Picture());
        board.AL[n]->setPicture(board.AL[0]->Picture());
        board.AR[n]->setPicture(board.AR[0]->Picture());
    }
}

}  // namespace brix
