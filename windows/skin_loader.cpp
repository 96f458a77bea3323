// The skin's bitmaps: every file checked and decoded up front, then handed to the skin board in load order.
#include "windows/skin_loader.h"

#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include "files/files.h"
#include "windows/frmBoardTemplate.h"

namespace brix {

namespace {

QString fromView(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<SkinImages> readSkin(const std::filesystem::path& skinFolder, SkinProblem& problem) {
    SkinImages skin;
    const auto& files = skins::skinFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        problem.file = fromView(files[i]);
        const std::filesystem::path path = skinFolder / std::string(files[i]);
        if (!brix::files::FileExists(path)) {
            problem.reason = QStringLiteral("is missing or cannot be read");
            return std::nullopt;
        }
        QImageReader reader(QFile::decodeName(path.c_str()));
        const QSize size = reader.size();  // from the header alone, before any decoding
        if (size.isValid() && (size.width() > kMaxSkinBitmapSide || size.height() > kMaxSkinBitmapSide)) {
            problem.reason = QStringLiteral("is too large (%1 x %2 pixels; a skin bitmap may have at most %3 x %3)")
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(kMaxSkinBitmapSide);
            return std::nullopt;
        }
        QImage image = reader.read();
        if (image.isNull() || image.width() > kMaxSkinBitmapSide || image.height() > kMaxSkinBitmapSide) {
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
