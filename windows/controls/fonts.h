// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts the windows ask for, with installed look-alikes standing in for them.
#pragma once

#include <QFont>

namespace brix {

inline constexpr const char* kMsSansSerif = "MS Sans Serif";
inline constexpr const char* kMicrosoftSansSerif = "Microsoft Sans Serif";

// Registers "Liberation Sans" (then "DejaVu Sans") as stand-ins for the two named families,
// so text has the same size and shape on every machine that lacks them. Safe to call often.
void registerFontSubstitutes();

// The named family at the given point size; registers the stand-ins first.
QFont namedFont(const char* family, double pointSize, bool bold = false);

}  // namespace brix
