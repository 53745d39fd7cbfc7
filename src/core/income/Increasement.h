#pragma once
// One income factor: a multiplier that lasts a number of seconds or forever,
// and the list of the factors of one board, whose factors add up.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace vs {

struct Increasement {
    /// The remaining time that means forever.
    static constexpr std::int64_t kForever = std::numeric_limits<std::int64_t>::max();

    Increasement() = default;
    Increasement(float factorValue, std::int64_t remain, bool isTemp = false)
        : factor(factorValue), remainTime(remain), temp(isTemp) {}

    float factor = 1.0f;          ///< the multiplier, above 1
    std::int64_t remainTime = 0;  ///< seconds left; kForever for ever
    bool temp = false;            ///< not kept across a restart
    std::string countDownTimer;   ///< countdown text of the last update; never stored

    [[nodiscard]] bool Forever() const { return remainTime == kForever; }
    /// The statue's factor is the only temporary permanent one.
    [[nodiscard]] bool isStatue() const { return temp && Forever(); }
    /// A finite factor above 1 with time left: what a stored entry must be to be kept.
    [[nodiscard]] bool IsValid() const;

    static constexpr auto JsonFields() {
        return std::tuple{json::Field<Increasement, float>{"factor", &Increasement::factor},
                          json::Field<Increasement, std::int64_t>{"remainTime", &Increasement::remainTime},
                          json::Field<Increasement, bool>{"temp", &Increasement::temp}};
    }
};

struct Increasements {
    std::vector<Increasement> datas;

    [[nodiscard]] int Count() const { return static_cast<int>(datas.size()); }
    [[nodiscard]] Increasement& Item(int index) { return datas.at(static_cast<std::size_t>(index)); }
    /// The sum of every factor (0 for an empty list).
    [[nodiscard]] float Factor() const;
    void Add(Increasement increasement) { datas.push_back(std::move(increasement)); }
    /// Ascending by remaining time: the factor that ends first comes first.
    void Sort();
    /// Writes the list under `key` as one JSON document.
    void Store(std::string_view key) const;
    /// The list stored under `key` without its temporary factors and without invalid
    /// entries (each drop logged); empty when absent or malformed.
    [[nodiscard]] static Increasements Load(std::string_view key);

    VS_JSON_FIELDS(Increasements, datas)
};

}  // namespace vs
