// SPDX-License-Identifier: GPL-3.0-or-later
// The brix-analyze command line, as a function the tool's main and the tests both call.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brix::analysis {

// Runs one command; `args` excludes the program name. Returns the exit status: 0 done, 1 a bad
// position, 2 a bad command line, 3 when `out` could not take the output (said on `err`).
int runCommandLine(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

std::string usageText();
// "brix-analyze 1.0" and a line break: the project's version, from CMake.
std::string versionText();

}  // namespace brix::analysis
