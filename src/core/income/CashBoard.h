#pragma once
// The income boards of the main screen: each holds one list of income factors
// and keeps their running sum. The cash board's factor multiplies every cash
// increase; the idle cash board's factor multiplies idle earnings. Each shows
// "×" and its summed factor and the countdown of the factor that ends first,
// counts its factors down once a second and across the time the game was away,
// and stores its list when the game quits. The balances themselves are shown by
// the HUD's wallet labels (ui/hud/WalletLabels.h) on the same boards.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/income/Increasement.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Animator;
class Text;

class AbstractCashBoard : public Behaviour {
public:
    /// The store key of the board's list.
    [[nodiscard]] virtual std::string_view GetKey() const = 0;

    /// Shows "×" and the summed factor; empty while the sum is not above 1. Optional.
    Ref<Text> m_IncreaseFactor;
    /// Shows the countdown of the factor that ends first ("forever" for a permanent one). Optional.
    Ref<Text> m_CountingDownTimer;
    /// Gets the trigger "Update" whenever a factor is added or removed. Optional.
    Ref<Animator> m_Animator;

    /// What a scene builder owes the board: nothing; without labels it still holds factors.
    static constexpr auto SceneFields() {
        return FieldsOf<AbstractCashBoard>(
            field::Optional("m_IncreaseFactor", &AbstractCashBoard::m_IncreaseFactor),
            field::Optional("m_CountingDownTimer", &AbstractCashBoard::m_CountingDownTimer),
            field::Optional("m_Animator", &AbstractCashBoard::m_Animator));
    }

    /// Loads the stored list (a board always holds a list here).
    void Awake() override;
    /// Empties the labels, stores the list on every quit and catches up on the time away.
    void Start() override;

    /// Adds a factor for `time` seconds (0 or less: permanent and not stored), or
    /// extends an equal timed one. Factors of 1 or less change nothing.
    void AddIncreasement(float factor, std::int64_t time = Increasement::kForever, bool temp = false);
    /// Removes every temporary factor whose statue flag equals `isStatue`.
    void RemoveIncreasement(bool isStatue = false);
    /// Counts every timed factor down by `seconds` (0 or more); factors that run out
    /// leave the sum; the countdown label shows the first factor that still counts.
    void UpdateForSeconds(std::int64_t seconds = 1);
    /// Catches up on the time since the stored quit time (none when the trusted now
    /// is earlier) and sets the running sum back to the list's sum.
    void Reset();
    /// Sets the running sum and shows it ("×2", "×2.5"), or empties the labels when not above 1.
    void SetIncreaseFactor(float factor);
    /// Empties the factor and countdown labels.
    void Clear();

    /// The running sum, or 1 when it is not above 1.
    [[nodiscard]] float Factor() const { return m_Factor > 1.0f ? m_Factor : 1.0f; }
    /// The first temporary factor that is not the statue's, or nullptr.
    [[nodiscard]] const Increasement* WatchAdsIncreasement() const;
    /// The board's list (never null after Awake; null before).
    [[nodiscard]] Increasements* GetAllIncreasements() { return m_Increasements ? &*m_Increasements : nullptr; }
    [[nodiscard]] const Increasements* GetAllIncreasements() const {
        return m_Increasements ? &*m_Increasements : nullptr;
    }
    /// The two labels' current texts (empty without the label).
    [[nodiscard]] std::string GetIncreaseFactor() const;
    [[nodiscard]] std::string GetCountingDownTimer() const;

    /// The countdown text of `remainTime` seconds: "forever" (localized) for a permanent
    /// or negative time, "1 h 02 min" from an hour on, else "00 min 59 sec" (the unit
    /// words are the localized "H", "M" and "second").
    [[nodiscard]] static std::string TimeToString(std::int64_t remainTime);
    /// "×" and `factor` in its shortest decimal form: "×2", "×2.5".
    [[nodiscard]] static std::string FactorText(float factor);

    std::optional<Increasements> m_Increasements;
    float m_Factor = 0.0f;

private:
    void ShowCountingDown(const Increasement& inc);
    void Pulse();
};

class CashBoard : public AbstractCashBoard {
public:
    [[nodiscard]] std::string_view GetKey() const override { return "cash_board"; }
    /// What a scene builder owes the board (the base's fields).
    static constexpr auto SceneFields() { return FieldsOf<CashBoard>(AbstractCashBoard::SceneFields()); }
};

class IdleCashBoard : public AbstractCashBoard {
public:
    [[nodiscard]] std::string_view GetKey() const override { return "idlecash_board"; }
    /// What a scene builder owes the board (the base's fields).
    static constexpr auto SceneFields() { return FieldsOf<IdleCashBoard>(AbstractCashBoard::SceneFields()); }
};

}  // namespace vs
