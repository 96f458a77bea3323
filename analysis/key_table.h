// SPDX-License-Identifier: GPL-3.0-or-later
// A compact hash table from canonical positions to a small value, for the solver and the centre table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "analysis/bitboard.h"

namespace brix::analysis::detail {

// Each slot is one word: the 33-bit key above an 8-bit value that is never 0, so an empty slot
// is 0. Linear probing over a table that grows at four fifths full.
class KeyTable {
public:
    explicit KeyTable(std::size_t expected = 0) { rebuild(capacityFor(expected)); }

    std::size_t size() const { return used_; }
    std::size_t memoryBytes() const { return slots_.capacity() * sizeof(std::uint64_t); }
    void reserve(std::size_t expected) {
        if (capacityFor(expected) > slots_.size()) rebuild(capacityFor(expected));
    }
    void clear() {
        std::fill(slots_.begin(), slots_.end(), 0);
        used_ = 0;
    }

    // The value stored for a key, or 0 when the key is absent.
    std::uint8_t find(Pegs key) const {
        std::size_t i = slotOf(key);
        for (;;) {
            const std::uint64_t s = slots_[i];
            if (s == 0) return 0;
            if (s >> 8 == key) return static_cast<std::uint8_t>(s & 0xff);
            if (++i == slots_.size()) i = 0;
        }
    }
    bool contains(Pegs key) const { return find(key) != 0; }
    void prefetch(Pegs key) const { __builtin_prefetch(slots_.data() + slotOf(key)); }

    // Stores a value (1..255) for a key, replacing any earlier one; true when the key is new.
    // Only a new key can make the table grow, so replacing a value never moves a slot.
    bool set(Pegs key, std::uint8_t value) {
        for (;;) {
            std::size_t i = slotOf(key);
            for (;;) {
                std::uint64_t& s = slots_[i];
                if (s == 0) break;
                if (s >> 8 == key) {
                    s = key << 8 | value;
                    return false;
                }
                if (++i == slots_.size()) i = 0;
            }
            if ((used_ + 1) * 5 > slots_.size() * 4) {
                rebuild(slots_.size() * 2);
                continue;
            }
            slots_[i] = key << 8 | value;
            ++used_;
            return true;
        }
    }
    bool insert(Pegs key) { return set(key, 1); }

    template <class F>
    void forEach(F&& f) const {
        for (const std::uint64_t s : slots_)
            if (s != 0) f(static_cast<Pegs>(s >> 8), static_cast<std::uint8_t>(s & 0xff));
    }

private:
    static std::size_t capacityFor(std::size_t expected) { return expected * 5 / 4 + 64; }
    std::size_t slotOf(Pegs key) const {
        return static_cast<std::size_t>((static_cast<unsigned __int128>(key * 0x9E3779B97F4A7C15ull) * slots_.size()) >> 64);
    }
    void rebuild(std::size_t capacity) {
        std::vector<std::uint64_t> old;
        old.swap(slots_);
        slots_.assign(capacity, 0);
        used_ = 0;
        for (const std::uint64_t s : old)
            if (s != 0) set(static_cast<Pegs>(s >> 8), static_cast<std::uint8_t>(s & 0xff));
    }

    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
};

}  // namespace brix::analysis::detail
