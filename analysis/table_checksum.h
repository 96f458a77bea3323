// SPDX-License-Identifier: GPL-3.0-or-later
// The checksum word that closes the engine's table files: the solved table and a problem's table alike.
#pragma once

#include <cstddef>
#include <cstdint>

namespace brix::analysis {

// Mixes every word in turn, so a flipped bit, a swapped pair of words or a word cut off changes it.
inline std::uint64_t tableChecksum(const std::uint64_t* words, std::size_t n) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= words[i];
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 29;
    }
    return h;
}

}  // namespace brix::analysis
