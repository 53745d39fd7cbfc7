#include "core/income/Increasement.h"

#include <algorithm>

#include "core/prefs/PrefsExt.h"

namespace vs {

float Increasements::Factor() const {
    float sum = 0.0f;
    for (const Increasement& inc : datas) {
        sum += inc.factor;
    }
    return sum;
}

void Increasements::Sort() {
    std::stable_sort(datas.begin(), datas.end(), [](const Increasement& a, const Increasement& b) {
        return a.remainTime < b.remainTime;
    });
}

void Increasements::Store(std::string_view key) const {
    PrefsExt::SetString(key, json::WriteRecord(*this));
}

Increasements Increasements::Load(std::string_view key) {
    const std::string text = PrefsExt::GetString(key);
    std::optional<Increasements> stored = json::ReadRecord<Increasements>(text, key);
    if (!stored) {
        return {};
    }
    std::erase_if(stored->datas, [](const Increasement& inc) { return inc.temp; });
    return *stored;
}

}  // namespace vs
