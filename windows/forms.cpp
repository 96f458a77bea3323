// Creates each window on first use, runs its Load event before anyone else touches it, and wires the windows together.
#include "windows/forms.h"

#include "windows/frmBoard1.h"
#include "windows/frmBoardTemplate.h"
#include "windows/frmMenu.h"
#include "windows/skin_loader.h"

namespace brix {

Forms::Forms(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

Forms::~Forms() {
    delete board1_.data();
    delete boardTemplate_.data();
    delete menu_.data();
}

frmMenu* Forms::menuIfOpen() const { return menu_.data(); }
frmBoard1* Forms::board1IfOpen() const { return board1_.data(); }
frmBoardTemplate* Forms::boardTemplateIfOpen() const { return boardTemplate_.data(); }

frmMenu& Forms::menu() {
    if (!menu_) {
        menu_ = new frmMenu(programFolder_);
        QObject::connect(menu_, &frmMenu::cleanGameRequested, menu_, [this] { startCleanGame(); });
        QObject::connect(menu_, &frmMenu::skinGameRequested, menu_,
                         [this](const SkinImages& skin) { startSkinGame(skin); });
        // The menu's unload takes both boards with it.
        QObject::connect(menu_, &frmMenu::unloadStarted, menu_, [this] {
            if (board1_) board1_->close();
            if (boardTemplate_) boardTemplate_->close();
        });
        menu_->Form_Load();
    }
    return *menu_;
}

void Forms::connectBoard(BoardWindow& board) {
    // A board that goes brings the menu back, unless the menu itself is closing.
    QObject::connect(&board, &BoardWindow::closed, &board, [this] {
        if (menu_ && !menu_->unloading()) menu_->show();
    });
    QObject::connect(&board, &BoardWindow::recordWritten, &board,
                     [this](const QString& menuText) { menu().showRecord(menuText); });
    QObject::connect(&board, &BoardWindow::recordNotWritten, &board, [this] { menu().ShowBestScore(); });
    QObject::connect(&board, &BoardWindow::gameFinished, &board, [this] { menu().show(); });
}

frmBoard1& Forms::board1() {
    if (!board1_) {
        board1_ = new frmBoard1(programFolder_);
        connectBoard(*board1_);
        board1_->Form_Load();
    }
    return *board1_;
}

frmBoardTemplate& Forms::boardTemplate() {
    if (!boardTemplate_) {
        boardTemplate_ = new frmBoardTemplate(programFolder_);
        connectBoard(*boardTemplate_);
        boardTemplate_->Form_Load();
    }
    return *boardTemplate_;
}

void Forms::startCleanGame() {
    frmBoard1& board = board1();
    writeStartingLayout(board);
    board.show();
    if (menu_) menu_->hide();
}

void Forms::startSkinGame(const SkinImages& skin) {
    frmBoardTemplate& board = boardTemplate();
    board.setWindowTitle(QStringLiteral("Brix: The Game"));
    giveSkinToBoard(board, skin);
    writeStartingLayout(board);
    board.show();
    if (menu_) menu_->hide();
}

}  // namespace brix
