// Creates each window on first use and runs its Load event before anyone else touches it.
#include "windows/forms.h"

#include "windows/frmBoard1.h"
#include "windows/frmBoardTemplate.h"
#include "windows/frmMenu.h"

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
        menu_ = new frmMenu(*this);
        menu_->Form_Load();
    }
    return *menu_;
}

frmBoard1& Forms::board1() {
    if (!board1_) {
        board1_ = new frmBoard1(*this);
        board1_->Form_Load();
    }
    return *board1_;
}

frmBoardTemplate& Forms::boardTemplate() {
    if (!boardTemplate_) {
        boardTemplate_ = new frmBoardTemplate(*this);
        boardTemplate_->Form_Load();
    }
    return *boardTemplate_;
}

}  // namespace brix
