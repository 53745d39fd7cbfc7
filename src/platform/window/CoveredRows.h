#pragma once
// Rows of a view that pictures drawn later paint over completely: a union of
// half-open row ranges [from, to). The world painter walks its sprites from the
// top down, adds the rows each opaque full-width sprite writes, and skips a
// sprite whose every row is already in: nothing of it would show.

#include <utility>
#include <vector>

namespace vs {

class CoveredRows {
public:
    /// Forgets every row.
    void Clear() { m_Ranges.clear(); }
    /// Adds the rows [from, to); an empty range adds nothing.
    void Add(int from, int to);
    /// Whether every row of [from, to) is in; an empty range is.
    [[nodiscard]] bool Covers(int from, int to) const;

private:
    std::vector<std::pair<int, int>> m_Ranges;  // sorted, apart from each other (never touching)
};

}  // namespace vs
