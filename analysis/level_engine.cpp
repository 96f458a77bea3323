// SPDX-License-Identifier: GPL-3.0-or-later
// The parity classes of the holes and the grades of positions built on them.
#include "analysis/level_engine.h"

namespace brix::analysis::detail {

// Each hole's class comes from the parity of its column and row offsets from the centre hole. The
// sizes of classes 1 and 2 must match because grade() indexes both members of the pair by size_[1]
// + 1. The pair therefore takes (size_[1] + 1) squared codes, of which only those with lo <= hi
// are ever produced.
Grading::Grading() {
    const GridPoint centre = gridPoint(centreHole());
    auto classOf = [&](Hole h) {
        const GridPoint p = gridPoint(h);
        const bool oddColumn = ((p.column - centre.column) & 1) != 0;
        const bool oddRow = ((p.row - centre.row) & 1) != 0;
        // An odd column adds 2 and an odd row adds 1: a hole one column and no rows from the
        // centre is class 2.
        return (oddColumn ? 2 : 0) + (oddRow ? 1 : 0);
    };
    for (Hole h = 0; h < kHoleCount; ++h) mask_[static_cast<std::size_t>(classOf(h))] |= holeBit(h);
    for (int c = 0; c < 4; ++c) size_[static_cast<std::size_t>(c)] = pegCount(mask_[static_cast<std::size_t>(c)]);
    if (size_[1] != size_[2]) throw std::logic_error("turning the board must swap two classes of equal size");
    gradeCount_ = (size_[0] + 1) * (size_[3] + 1) * (size_[1] + 1) * (size_[1] + 1);

    const Geometry& geo = Geometry::get();
    for (int group = 0; group < 4; ++group)
        for (Hole f = 0; f < kHoleCount; ++f) {
            const int id = geo.jumpId(group, f);
            // A negative id means the group has no jump from hole f.
            if (id < 0) continue;
            const Move& m = allMoves()[static_cast<std::size_t>(id)];
            overClass_[static_cast<std::size_t>(group)][static_cast<std::size_t>(f)] = static_cast<std::uint8_t>(classOf(m.over));
            // A jump moves its peg two holes along one line, so the peg's parity class must stay
            // the same; grades rely on that.
            if (classOf(m.from) != classOf(m.to)) throw std::logic_error("a jump that changes its peg's class");
        }
}

const Grading& Grading::get() {
    static const Grading grading;
    return grading;
}

// Adds one peg to each class in turn and drops any count above its class size. When the pair's
// counts are equal, raising either one gives the same grade, so the find keeps that grade only
// once.
std::vector<int> Grading::parentGrades(int g) const {
    const auto c = decode(g);
    std::vector<int> out;
    auto add = [&](std::array<int, 4> p) {
        for (int i = 0; i < 4; ++i)
            if (p[static_cast<std::size_t>(i)] > size_[static_cast<std::size_t>(i)]) return;
        const int grade = this->grade(p);
        if (std::find(out.begin(), out.end(), grade) == out.end()) out.push_back(grade);
    };
    for (int i = 0; i < 4; ++i) {
        auto p = c;
        ++p[static_cast<std::size_t>(i)];
        add(p);
    }
    return out;
}

std::vector<int> Grading::childGrades(int g) const {
    const auto c = decode(g);
    std::vector<int> out;
    for (int i = 0; i < 4; ++i) {
        auto p = c;
        // A class with no pegs cannot lose one.
        if (p[static_cast<std::size_t>(i)] == 0) continue;
        --p[static_cast<std::size_t>(i)];
        const int grade = this->grade(p);
        if (std::find(out.begin(), out.end(), grade) == out.end()) out.push_back(grade);
    }
    return out;
}

const JumpSteps& JumpSteps::get() {
    static const JumpSteps steps = [] {
        const Geometry& geo = Geometry::get();
        const Grading& grading = Grading::get();
        JumpSteps out;
        for (int group = 0; group < 4; ++group)
            for (Hole f = 0; f < kHoleCount; ++f) {
                const int id = geo.jumpId(group, f);
                if (id < 0) continue;
                // Jumps towards higher holes start at most two below the last hole, jumps
                // towards lower ones at least two above the first: each pair fits one word.
                const int bit = group % 2 == 0 ? f : f + 31;
                // These limits keep every bit inside its half of the word, so the two groups never
                // share a bit.
                if ((group % 2 == 0 && f > kHoleCount - 3) || (group % 2 == 1 && f < 2))
                    throw std::logic_error("a jump that leaves the board");
                out.step[static_cast<std::size_t>(group / 2)][static_cast<std::size_t>(bit)] =
                    JumpStep{static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(grading.overClass(group, f))};
            }
        return out;
    }();
    return steps;
}

}  // namespace brix::analysis::detail
