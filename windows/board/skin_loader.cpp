// SPDX-License-Identifier: GPL-3.0-or-later
// The skin's bitmaps: every file checked and decoded up front, then handed to the skin board in load order.
#include "windows/board/skin_loader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPixmap>
#include <cstdint>

#include "files/files.h"
#include "skins/bitmap.h"
#include "windows/board/frmBoardTemplate.h"

namespace brix {

namespace {

// The length comes from the view, so the text needs no terminating NUL.
QString fromView(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Counts the warnings given while it lives. Qt's decoders report damage they work around (data
// cut short, a bad row) only as a warning, and still hand back a picture; for a skin that is a
// picture that cannot be read. Other handlers still see every message.
class DecoderWarnings {
public:
    // active_ is a single static, so only the most recently made instance counts; the destructor
    // clears it and then puts the previous handler back.
    DecoderWarnings() : previous_(qInstallMessageHandler(&DecoderWarnings::handle)) { active_ = this; }
    ~DecoderWarnings() {
        active_ = nullptr;
        qInstallMessageHandler(previous_);
    }
    DecoderWarnings(const DecoderWarnings&) = delete;
    DecoderWarnings& operator=(const DecoderWarnings&) = delete;
    bool any() const { return warnings_ > 0; }

private:
    // Warnings and critical messages are counted; debug and info messages are not. Every message
    // is still passed to the handler that was there before, when there is one.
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

// Good and NotABitmap leave the switch and end as NotAPicture. TooLarge records width, height and
// the side limit; CutShort records the bytes present and the bytes the header needs.
void describeCheck(SkinProblem& problem, const skins::BitmapCheck& check, std::uint64_t length) {
    switch (check.verdict) {
    case skins::BitmapVerdict::Good:
    case skins::BitmapVerdict::NotABitmap: break;
    case skins::BitmapVerdict::TooLarge:
        problem.kind = SkinProblem::Kind::TooLarge;
        problem.figures = {check.width, check.height, skins::kMaxBitmapSide};
        return;
    case skins::BitmapVerdict::CutShort:
        problem.kind = SkinProblem::Kind::CutShort;
        problem.figures = {static_cast<std::int64_t>(length), static_cast<std::int64_t>(check.needed), 0};
        return;
    }
    problem.kind = SkinProblem::Kind::NotAPicture;
}

QString figure(std::int64_t n) { return QString::number(n); }

}  // namespace

// The files are read in skinFiles order and the first failure stops the load. problem.file is set
// before each step, so whatever fails names the file in progress.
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
        // At most kMaxBitmapFileBytes are read; a file that cannot be read at all is reported as
        // Missing.
        if (!start) {
            problem.kind = SkinProblem::Kind::Missing;
            return std::nullopt;
        }
        // The header is checked before any decoding, so an oversized or truncated file never
        // reaches Qt's decoder.
        const skins::BitmapCheck check = skins::checkBitmap(start->bytes, start->length);
        if (check.verdict != skins::BitmapVerdict::Good) {
            describeCheck(problem, check, start->length);
            return std::nullopt;
        }
        // The total is kept across files in 64 bits; for example, 100x100 and 200x50 files add up
        // to 20000 pixels, and the skin fails at the first file that takes the total past the
        // limit.
        skinPixels += std::int64_t{check.width} * check.height;
        if (skinPixels > skins::kMaxSkinPixels) {
            problem.kind = SkinProblem::Kind::SkinTooLarge;
            problem.figures = {skinPixels, skins::kMaxSkinPixels, 0};
            return std::nullopt;
        }
        QByteArray bytes = QByteArray::fromStdString(start->bytes);
        QBuffer buffer(&bytes);
        // The format is fixed to bmp, so the decoder does not try to guess another one from the
        // content.
        QImageReader reader(&buffer, "bmp");
        QImage image;
        bool warned = false;
        {
            DecoderWarnings warnings;
            image = reader.read();
            warned = warnings.any();
        }
        // A picture that decodes to a size other than the one in its header is rejected as well.
        if (image.isNull() || warned || image.size() != QSize(check.width, check.height)) {
            problem.kind = SkinProblem::Kind::NotAPicture;
            return std::nullopt;
        }
        // The image keeps the index of its file name, which skinFileIndex maps back to.
        skin.images[i] = std::move(image);
    }
    // On success the problem is reset, so a reused problem object keeps no stale file name.
    problem = {};
    return skin;
}

QString skinProblemText(const QString& skinName, const SkinProblem& problem) {
    // Every sentence is whole and its values go in at once, so a language can put them where
    // it needs them and a name with a % in it stays as it is.
    const auto said = [](const char* text) { return QCoreApplication::translate("brix::SkinLoader", text); };
    const auto& f = problem.figures;
    // None and NotInSkins both fall through to the closing sentence about the folder.
    switch (problem.kind) {
    case SkinProblem::Kind::None:
    case SkinProblem::Kind::NotInSkins: break;
    case SkinProblem::Kind::Missing:
        //: A skin's name, then one of its bitmap files.
        return said(QT_TRANSLATE_NOOP("brix::SkinLoader", "The skin '%1' cannot be loaded: its file '%2' is missing or cannot be read."))
            .arg(skinName, problem.file);
    case SkinProblem::Kind::NotAPicture:
        return said(QT_TRANSLATE_NOOP("brix::SkinLoader",
                                      "The skin '%1' cannot be loaded: its file '%2' is not a picture that can be read."))
            .arg(skinName, problem.file);
    // %5 appears twice and both places take the same side limit; the figures fill in the order
    // they were recorded.
    case SkinProblem::Kind::TooLarge:
        return said(QT_TRANSLATE_NOOP("brix::SkinLoader",
                                      "The skin '%1' cannot be loaded: its file '%2' is too large (%3 x %4 pixels; a skin "
                                      "bitmap may have at most %5 x %5)."))
            .arg(skinName, problem.file, figure(f[0]), figure(f[1]), figure(f[2]));
    case SkinProblem::Kind::CutShort:
        return said(QT_TRANSLATE_NOOP("brix::SkinLoader",
                                      "The skin '%1' cannot be loaded: its file '%2' is cut short (%3 bytes where its "
                                      "header needs %4)."))
            .arg(skinName, problem.file, figure(f[0]), figure(f[1]));
    case SkinProblem::Kind::SkinTooLarge:
        return said(QT_TRANSLATE_NOOP("brix::SkinLoader",
                                      "The skin '%1' cannot be loaded: its file '%2' makes the skin too large (%3 pixels "
                                      "in all; a skin may have at most %4)."))
            .arg(skinName, problem.file, figure(f[0]), figure(f[1]));
    }
    return said(QT_TRANSLATE_NOOP("brix::SkinLoader", "The skin '%1' cannot be loaded: its name is not a folder inside 'Skins'."))
        .arg(skinName);
}

std::optional<SkinImages> readNamedSkin(const std::filesystem::path& programFolder, const std::string& folderName,
                                        const QString& shownName, QString& whyNot) {
    SkinProblem problem;
    std::optional<SkinImages> skin;
    // A name that fails the check is never turned into a path, so no file is read for it.
    if (skins::isSafeSkinName(folderName))
        skin = readSkin(skins::skinFolder(programFolder, folderName), problem);
    else
        problem.kind = SkinProblem::Kind::NotInSkins;
    // whyNot is written only on failure; on success the caller's text is left as it was.
    if (!skin) whyNot = skinProblemText(shownName, problem);
    return skin;
}

void giveSkinToBoard(frmBoardTemplate& board, const SkinImages& skin) {
    // Each step names a role and a file; the file's image is looked up by its index and set on the
    // control for that role.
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
        // For digits, the step's index selects the control; at() throws if the index is out of
        // range.
        case skins::Role::Digit: control = board.NBR.at(static_cast<std::size_t>(step.index)); break;
        case skins::Role::ArrowDown: control = board.AD[0]; break;
        case skins::Role::ArrowUp: control = board.AU[0]; break;
        case skins::Role::ArrowLeft: control = board.AL[0]; break;
        case skins::Role::ArrowRight: control = board.AR[0]; break;
        }
        control->setPicture(makePicture(QPixmap::fromImage(skin.images.at(skins::skinFileIndex(step.file)))));
    }
    // Only the first control of each arrow array receives a file; the others, from index 1 on,
    // take its picture.
    for (int i = 1; i < kArrowsPerArray; ++i) {
        const auto n = static_cast<std::size_t>(i);
        board.AD[n]->setPicture(board.AD[0]->Picture());
        board.AU[n]->setPicture(board.AU[0]->Picture());
        board.AL[n]->setPicture(board.AL[0]->Picture());
        board.AR[n]->setPicture(board.AR[0]->Picture());
    }
}

}  // namespace brix
