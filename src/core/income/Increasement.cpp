#include "core/income/Increasement.h"

#include <algorithm>
#include <cmath>

#include "core/prefs/PrefsExt.h"
#include "platform/log/Log.h"

namespace vs {

bool Increasement::IsValid() const {
    return std::isfinite(factor) && factor > 1.0f && remainTime > 0;
}

float Increasements::Factor() const {
    float sum = 0.0f;
    for (const Increasement& inc : datas) {
        sum += inc.factor;
    }
    return sum;
}

void Increasements::Sort() {
    std::stable_sort(datas.begin(), datas.end(),
                     [](const Increasement& a, const Increasement& b) { return a.remainTime < b.remainTime; });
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
    // A factor of 1 or less, or one without time left, would make the summed factor
    // lie or never leave the list; such an entry is dropped, the rest of the list kept.
    const std::size_t before = stored->datas.size();
    std::erase_if(stored->datas, [](const Increasement& inc) { return !inc.IsValid(); });
    if (const std::size_t dropped = before - stored->datas.size(); dropped > 0) {
        log::Warning("INCOME", "{}: dropped {} stored factor(s) with a factor of 1 or less or no time left", key,
                     dropped);
    }
    std::erase_if(stored->datas, [](const Increasement& inc) { return inc.temp; });
    return *stored;
}

}  // namespace vs
