// SPDX-License-Identifier: GPL-3.0-or-later
// The solver's and the centre table's hash table: values replace in place, and only new keys grow it.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "analysis/key_table.h"

using brix::analysis::Pegs;
using brix::analysis::detail::KeyTable;

TEST(KeyTable, KeepsTheLastValueOfEveryKeyThroughGrowth) {
    KeyTable table;
    std::map<Pegs, std::uint8_t> expected;
    std::mt19937_64 rng(2);
    for (int i = 0; i < 20000; ++i) {
        const Pegs key = 1 + rng() % 5000 + (rng() % 4) * (Pegs{1} << 32);
        const auto value = static_cast<std::uint8_t>(1 + rng() % 255);
        EXPECT_EQ(table.set(key, value), expected.count(key) == 0);
        expected[key] = value;
    }
    EXPECT_EQ(table.size(), expected.size());
    for (const auto& [key, value] : expected) EXPECT_EQ(table.find(key), value);
    EXPECT_EQ(table.find(Pegs{1} << 40), 0);
    std::size_t seen = 0;
    table.forEach([&](Pegs key, std::uint8_t value) {
        EXPECT_EQ(expected.at(key), value);
        ++seen;
    });
    EXPECT_EQ(seen, expected.size());
}

TEST(KeyTable, ReplacingValuesOfAFullTableMovesNothing) {
    // Marks are set while the table is being walked, so a replacement must never rebuild it.
    KeyTable table(100);
    Pegs key = 1;
    while (true) {
        const std::size_t before = table.memoryBytes();
        table.insert(key);
        if (table.memoryBytes() != before) break;
        ++key;
    }
    // Fill up to just below the next growth again, then replace every value while walking.
    const std::size_t bytes = table.memoryBytes();
    for (Pegs k = key + 1; table.memoryBytes() == bytes; ++k) {
        table.insert(k);
        if (table.memoryBytes() != bytes) FAIL() << "the table grew while filling";
        if (table.size() * 5 + 5 > bytes / 8 * 4) break;
    }
    std::size_t walked = 0;
    table.forEach([&](Pegs k, std::uint8_t) {
        EXPECT_FALSE(table.set(k, 2));
        ++walked;
    });
    EXPECT_EQ(table.memoryBytes(), bytes);
    EXPECT_EQ(walked, table.size());
    table.forEach([&](Pegs, std::uint8_t value) { EXPECT_EQ(value, 2); });
}
