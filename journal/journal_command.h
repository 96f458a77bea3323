// SPDX-License-Identifier: GPL-3.0-or-later
// "brix-analyze journal FILE": the journal's figures as text, read without changing the file.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brix::journal {

// `args` are the words after "journal". Returns the exit status: 0 done, 1 the file cannot be
// read as a journal, 2 a bad command line.
int runJournalCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace brix::journal
