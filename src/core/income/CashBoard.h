#pragma once
// The income boards of the main screen: each holds one list of income factors
// and keeps their running sum. The cash board's factor multiplies every cash
// increase; the idle cash board's factor multiplies idle earnings. Both count
// their factors down once a second and store their lists when the game quits.

#include <optional>
#include <string>
#include <string_view>

#include "core/income/Increasement.h"
#include "platform/engine/Component.h"

namespace vs {

class AbstractCashBoard : public Behaviour {
public:
    /// The store key of the board's list.
    [[nodiscard]] virtual std::string_view GetKey() const = 0;

    /// Loads the stored list (a board always holds a list here).
    void Awake() override;
    /// Stores the list on every quit and catches up on the time away.
    void Start() override;

    /// Adds a factor for `time` seconds (0 or less: permanent and not stored), or
    /// extends an equal timed one. Factors of 1 or less change nothing.
    void AddIncreasement(float factor, std::int64_t time = Increasement::kForever, bool temp = false);
    /// Removes every temporary factor whose statue flag equals `isStatue`.
    void RemoveIncreasement(bool isStatue = false);
    /// Counts every timed factor down; factors that run out leave the sum.
    void UpdateForSeconds(std::int64_t seconds = 1);
    /// Catches up on the time since the stored quit time.
    void Reset();

    /// The running sum, or 1 when it is not above 1.
    [[nodiscard]] float Factor() const { return m_Factor > 1.0f ? m_Factor : 1.0f; }
    /// The first temporary factor that is not the statue's, or nullptr.
    [[nodiscard]] const Increasement* WatchAdsIncreasement() const;
    [[nodiscard]] Increasements* GetAllIncreasements() { return m_Increasements ? &*m_Increasements : nullptr; }
    void SetIncreaseFactor(float factor) { m_Factor = factor; }

    std::optional<Increasements> m_Increasements;
    float m_Factor = 0.0f;
};

class CashBoard : public AbstractCashBoard {
public:
    [[nodiscard]] std::string_view GetKey() const override { return "cash_board"; }
};

class IdleCashBoard : public AbstractCashBoard {
public:
    [[nodiscard]] std::string_view GetKey() const override { return "idlecash_board"; }
};

}  // namespace vs
