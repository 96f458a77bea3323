// SPDX-License-Identifier: GPL-3.0-or-later
// What the program says about itself: its version and licence, for --version and "About Brix".
#pragma once

#include <QString>

class QWidget;

namespace brix {

// The project version, as CMake gives it.
QString programVersion();
// The licence's SPDX name.
inline constexpr const char* kLicenceId = "GPL-3.0-or-later";

// What `brix --version` prints: name and version, then the licence and the warranty.
QString versionText();

// "About Brix": the name, the version, what it is and its licence, with a button for Qt's own
// About box, which opens once this one has closed.
void showAbout(QWidget* parent);

}  // namespace brix
