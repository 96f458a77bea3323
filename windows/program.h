// Starts the program: the application object, its title and the menu window.
#pragma once

namespace brix {
int runProgram(int argc, char** argv);
}
