#include "platform/window/CoveredRows.h"

#include <algorithm>

namespace vs {

void CoveredRows::Add(int from, int to) {
    if (to <= from) return;
    // Ranges that touch or overlap the new one merge into it.
    auto first = std::lower_bound(m_Ranges.begin(), m_Ranges.end(), from,
                                  [](const std::pair<int, int>& r, int row) { return r.second < row; });
    auto last = first;
    while (last != m_Ranges.end() && last->first <= to) {
        from = std::min(from, last->first);
        to = std::max(to, last->second);
        ++last;
    }
    first = m_Ranges.erase(first, last);
    m_Ranges.insert(first, {from, to});
}

bool CoveredRows::Covers(int from, int to) const {
    if (to <= from) return true;
    // The one range that could hold `from`: the first that ends after it.
    const auto it = std::upper_bound(m_Ranges.begin(), m_Ranges.end(), from,
                                     [](int row, const std::pair<int, int>& r) { return row < r.second; });
    return it != m_Ranges.end() && it->first <= from && to <= it->second;
}

}  // namespace vs
