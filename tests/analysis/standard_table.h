// SPDX-License-Identifier: GPL-3.0-or-later
// The standard start's solved table as the build generated it, read once per test process.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "analysis/solved_table.h"

namespace brix::testing {

inline std::shared_ptr<const analysis::SolvedTable> standardTable() {
    static const std::shared_ptr<const analysis::SolvedTable> table = [] {
        std::string error;
        auto read = analysis::SolvedTable::read(BRIX_SOLVED_TABLE_FILE, error);
        if (!read) throw std::runtime_error(error);
        return std::make_shared<const analysis::SolvedTable>(std::move(*read));
    }();
    return table;
}

}  // namespace brix::testing
