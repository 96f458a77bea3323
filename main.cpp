// SPDX-License-Identifier: GPL-3.0-or-later
// Brix's entry point; everything else lives in the windows library.
#include "windows/program/program.h"

int main(int argc, char** argv) { return brix::runProgram(argc, argv); }
