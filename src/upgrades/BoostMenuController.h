#pragma once
// The boost menu: where the player buys levels of a unit. It shows the unit's
// level in its title, a three-position switch for how many levels to buy (1,
// 10 or as many as the wallet affords), the price, a table of the unit's
// figures now and what the purchase adds, and the progress towards the next
// level that pays diamonds. One menu object per kind of unit, reused for every
// unit of that kind. Every fourth closing shows an interstitial (not while the
// stage is guided).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/model/Base.h"
#include "ui/menu/MenuController.h"

namespace vs {

class AudioSource;
class Slider;
class Text;
class BoostItemController;
class RewardCollectEffect;
class InterstitialAd;
struct IProductionContext;

class BoostMenuController : public MenuController {
public:
    static constexpr std::string_view BOOST_LEVELS_KEY = "boost_for";
    static constexpr std::string_view SECOND_KEY = "second";
    static constexpr std::string_view REWARDS_KEY = "rewards_on_level";
    static constexpr std::string_view MAX_LEVEL_KEY = "alert_max_level";

    // ---- scene fields ---------------------------------------------------------------
    Ref<Text> m_CashForBoost;
    Ref<Button> m_BoostButton;
    /// A slider used as a bar, 0 to 1.
    Ref<Slider> m_ProgressBar;
    /// The three-position switch (values 0, 0.5, 1).
    Ref<Slider> m_Switch;
    /// Localization key of the title; "{0}" is the level.
    std::string m_TitleKey;
    Ref<Text> m_RewardDiamonds;
    Ref<Text> m_ProgressBrief;
    Ref<Text> m_Title;
    std::vector<Ref<BoostItemController>> m_Items;
    /// Found on first use among the children (inactive ones too).
    Ref<RewardCollectEffect> m_CollectButton;

    /// How many levels the boost button buys.
    int m_LevelsToBoost = 1;
    /// Counts closings of this menu, for the interstitial.
    int m_TriggerTime = 1;

    /// A copy keeps these; it shows no unit and counts its closings afresh.
    static constexpr auto SceneFields() {
        using M = BoostMenuController;
        return FieldsOf<M>(
            MenuController::SceneFields(), field::Required("m_CashForBoost", &M::m_CashForBoost),
            field::Required("m_BoostButton", &M::m_BoostButton), field::Required("m_ProgressBar", &M::m_ProgressBar),
            field::Required("m_Switch", &M::m_Switch), field::Required("m_TitleKey", &M::m_TitleKey),
            field::Required("m_RewardDiamonds", &M::m_RewardDiamonds),
            field::Required("m_ProgressBrief", &M::m_ProgressBrief), field::Required("m_Title", &M::m_Title),
            field::Required("m_Items", &M::m_Items), field::Optional("m_CollectButton", &M::m_CollectButton));
    }

    BoostMenuController();
    ~BoostMenuController() override;

    /// "/" followed by the localized "second".
    [[nodiscard]] static std::string PER_SECOND();

    /// The unit shown, or nullptr (also once its controller has destroyed it).
    [[nodiscard]] Base* Model() const { return m_Model.Get(); }

    /// Opens the menu for `model`; `guide` points the tutorial at the boost button.
    void Show(Base* model, bool guide = false);
    using MenuController::Show;
    /// Takes `model` and refreshes for the switch's position.
    void Init(Base* model);
    /// Maps the switch (0, 0.5, 1) to 1, 10 or the affordable levels; other values are ignored.
    void OnValueChanged(float value, bool invalid = false);
    virtual void UpdateUI() = 0;
    /// Title = the localized m_TitleKey with "{0}" the unit's level.
    virtual void SetTitle();
    /// The boost button's caption and the price for `levels`.
    void SetBoostLevel(int levels);
    /// The reward bar, the reward label and the text under the bar.
    void SetProgress();
    /// Prepares an interstitial unless one exists already.
    void RequestInterstitial();
    /// Counts the closing; every fourth (outside guided mode) shows the interstitial.
    void AfterDismiss() override;
    /// Asks the tutorial to highlight the boost button.
    void ShowGuide();
    /// The boost button: buys m_LevelsToBoost levels through BoostPurchase, then plays
    /// the boost sound and refreshes; at the last level the alert, without the cash
    /// for it the cash-less dialog.
    void OnBoost();

    /// The reward of a boost: through the collect effect when a boost menu is
    /// Current, else straight into the wallet. `fallback` credits when no game runs.
    static void RewardOnBoost(int supercash, IProductionContext& fallback);
    static void RewardOnBoost(int supercash);
    /// The collect effect credits `supercash` when it ends.
    void RewardAndShowEffect(int supercash);

    [[nodiscard]] bool hasInterstitial() const { return m_Interstitial && !m_InterstitialFinished; }

    void Awake() override;

protected:
    Ref<Base> m_Model;

private:
    [[nodiscard]] static bool IsGuidingMode();
    void ForgetFinishedInterstitial();

    Ref<AudioSource> m_AudioSource;
    std::unique_ptr<InterstitialAd> m_Interstitial;
    bool m_InterstitialFinished = false;
};

}  // namespace vs
