// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the program: the application object, its title and the menu window.
#pragma once

namespace brix {

// What the application object needs before the first window: its name and icon, the font
// stand-ins, and that only the menu's close ends the program (not the last window closing).
void setUpApplication();

int runProgram(int argc, char** argv);

}  // namespace brix
