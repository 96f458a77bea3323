// The menu's skin side: for now no skin check, so the skin controls stay disabled.
#include "windows/frmMenu.h"

namespace brix {

void frmMenu::SkinCheck() {}

void frmMenu::SkinTimer_Timer() { SkinTimer->stop(); }

void frmMenu::Command4_Click() {}

}  // namespace brix
