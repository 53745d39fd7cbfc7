/*
 * Turns the switch position into a level count, keeps the figures in step with the unit and the
 * cash, and carries out the purchase. Init and OnValueChanged store the count in m_LevelsToBoost
 * and call the subclass's UpdateUI; OnBoost later buys that stored count. Rewards come back during
 * the purchase through MenuBoostWallet and the static RewardOnBoost, which picks the collect
 * effect, the game's wallet or a fallback context. Apart from that, an ad is loaded when the menu
 * opens unguided and used on a later closing.
 */
#include "upgrades/BoostMenuController.h"

#include <optional>

#include "core/game/GameManager.h"
#include "core/seams/Seams.h"
#include "core/util/CashUtil.h"
#include "core/util/ColorUtil.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "production/model/ProductionContext.h"
#include "rewards/ads/InterstitialAd.h"
#include "rewards/shop/CashLessDialog.h"
#include "ui/effects/Flash.h"
#include "ui/menu/MenuText.h"
#include "upgrades/BoostItemController.h"
#include "upgrades/BoostPurchase.h"
#include "upgrades/RewardCollectEffect.h"

namespace vs {

namespace {
/// The ad unit of the interstitial (the advertising settings have none on the desktop).
constexpr const char* kInterstitialUnit = "desktop-interstitial";

/// The amount a switch position stands for; none between the positions.
std::optional<BoostAmount> AmountAt(float value) {
    // Exact comparison works because 0, 0.5 and 1 have exact float values; 0.49 gives no amount at
    // all rather than the nearest one.
    if (value == 0.0f) return BoostAmount::One;
    if (value == 0.5f) return BoostAmount::Ten;
    if (value == 1.0f) return BoostAmount::Affordable;
    return std::nullopt;
}

/// The running game's wallet as a purchase from a boost menu sees it. The
/// rewards reach RewardOnBoost, which lets them fly in while a boost menu is
/// open; without a running game they go to the context the purchase began in.
class MenuBoostWallet final : public IBoostWallet {
public:
    // The context is taken here, before BoostPurchase::Buy installs its own. Taken during the
    // boost it would be that purchase context, whose RewardOnBoost calls this wallet again without
    // end.
    MenuBoostWallet() : m_Fallback(CurrentProductionContext()) {}

    void Pay(double price) override {
        if (GameManager* manager = GameManager::Instance.Get()) {
            manager->SetTotalCash(manager->TotalCash() - price);
        }
    }
    void Reward(int superCash) override { BoostMenuController::RewardOnBoost(superCash, m_Fallback); }
    void UpdateIdleCashRate() override {
        if (GameManager* manager = GameManager::Instance.Get()) {
            manager->UpdateIdleCashRate();
        }
    }

private:
    // Not owned: the context must outlive the wallet, which exists for one OnBoost call.
    IProductionContext& m_Fallback;
};

}  // namespace

// Constructor and destructor are defined here because the header only declares InterstitialAd, and
// the unique_ptr needs the complete type to delete it.
BoostMenuController::BoostMenuController() = default;
BoostMenuController::~BoostMenuController() = default;

std::string BoostMenuController::PER_SECOND() {
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on a literal plus a string.
    std::string text = "/";
    text += menu::Localize(SECOND_KEY);
    return text;
}

bool BoostMenuController::IsGuidingMode() {
    GameManager* manager = GameManager::Instance.Get();
    return manager && manager->IsGuidingMode();
}

void BoostMenuController::Awake() {
    m_AudioSource = GetComponent<AudioSource>();
    if (m_Switch) {
        // Clearing first leaves a single handler, even if Awake runs again or the control already
        // had listeners.
        m_Switch->onValueChanged.RemoveAllListeners();
        m_Switch->onValueChanged.AddListener(*this, [this](float value) { OnValueChanged(value, false); });
    }
    if (m_BoostButton) {
        m_BoostButton->onClick.RemoveAllListeners();
        m_BoostButton->onClick.AddListener(*this, [this] { OnBoost(); });
    }
    if (GameManager* manager = GameManager::Instance.Get()) {
        // New cash can change the affordable count, and also the price colour while the count
        // stays the same, so the refresh is forced.
        Listen(manager->OnCashChanged, [this] {
            if (m_Switch) OnValueChanged(m_Switch->value(), true);
        });
    }
    m_TriggerTime = 1;
    MenuController::Awake();
}

void BoostMenuController::Show(Base* model, bool guide) {
    if (!model) {
        return;
    }
    // The unit is set before the menu opens, so the texts already belong to it. A guided opening
    // requests no ad.
    Init(model);
    Show();
    if (guide) {
        Invoke("ShowGuide", 0.5f, [this] { ShowGuide(); });
    } else {
        RequestInterstitial();
    }
}

void BoostMenuController::Init(Base* model) {
    m_Model.Reset(model);
    // Forced, because another unit often gives the same count: with the switch at 0 it is 1 for
    // both, and the old unit's texts would stay. A menu without a switch buys single levels.
    OnValueChanged(m_Switch ? m_Switch->value() : 0.0f, true);
}

void BoostMenuController::OnValueChanged(float value, bool invalid) {
    Base* model = m_Model.Get();
    if (!model) {
        return;
    }
    const std::optional<BoostAmount> amount = AmountAt(value);
    if (!amount) {
        return;  // a switch between positions: the snap follows
    }
    const int levels = BoostPurchase::LevelsFor(*model, *amount);
    // Between positions the last count stays in force, so a press during a drag from 0.5 still
    // buys 10.
    if (levels != m_LevelsToBoost || invalid) {
        m_LevelsToBoost = levels;
        UpdateUI();
    }
}

void BoostMenuController::SetTitle() {
    Base* model = m_Model.Get();
    if (m_Title && model) {
        m_Title->text = menu::Fill(menu::Localize(m_TitleKey), "{0}", std::to_string(model->level));
    }
}

void BoostMenuController::SetBoostLevel(int levels) {
    Base* model = m_Model.Get();
    if (!model) {
        return;
    }
    const BoostQuote quote = BoostPurchase::Quote(*model, levels);
    if (m_BoostButton) {
        if (Text* caption = m_BoostButton->gameObject().GetComponentInChildren<Text>(true)) {
            caption->text = menu::Fill(menu::Localize(BOOST_LEVELS_KEY), "{0}", std::to_string(levels));
        }
    }
    if (!m_CashForBoost) {
        return;
    }
    // At the last level there is no price to show; below it an unaffordable price stays visible,
    // in red.
    if (!quote.affordable && quote.atMaxLevel) {
        m_CashForBoost->text.clear();
        return;
    }
    m_CashForBoost->text = CashUtil::CashToString(quote.price);
    m_CashForBoost->color = quote.affordable ? Color::White() : ColorUtil::red;
}

void BoostMenuController::SetProgress() {
    Base* model = m_Model.Get();
    if (!model) {
        return;
    }
    if (model->IsMaxLevel()) {
        if (m_ProgressBar) m_ProgressBar->SetValue(1.0f);
        if (m_RewardDiamonds) m_RewardDiamonds->text.clear();
        if (m_ProgressBrief) m_ProgressBrief->text = menu::Localize(MAX_LEVEL_KEY);
        return;
    }
    const int next = model->nextLevelForRewards();
    const int span = next - model->preLevelForRewards;
    // The bar covers the stretch between two rewarded levels: from 10 to 25, level 16 gives 6 / 15
    // = 0.4. A span of zero or less shows a full bar instead of dividing by it.
    const float progress =
        span > 0 ? static_cast<float>(model->level - model->preLevelForRewards) / static_cast<float>(span) : 1.0f;
    if (m_ProgressBar) m_ProgressBar->SetValue(progress);
    if (m_ProgressBrief) m_ProgressBrief->text = menu::Fill(menu::Localize(REWARDS_KEY), "{}", std::to_string(next));
    if (m_RewardDiamonds) {
        std::string reward = "+";  // appended: GCC 12 warns falsely on a literal plus a string
        reward += std::to_string(model->GetRewardsNumber(next));
        m_RewardDiamonds->text = reward;
    }
}

void BoostMenuController::OnBoost() {
    Base* model = m_Model.Get();
    if (!model) {
        return;
    }
    MenuBoostWallet wallet;
    // Buy checks level and balance again, so a stale count cannot overdraw. With the switch at
    // "affordable" and no cash the count is 0, which ends as NotAffordable and opens the dialog.
    // Both refusals return before the flash, sound and refresh.
    switch (BoostPurchase::Buy(*model, m_LevelsToBoost, wallet)) {
        case BoostResult::AtMaxLevel:
            if (GameManager* manager = GameManager::Instance.Get()) manager->Alert(MAX_LEVEL_KEY);
            return;
        case BoostResult::NotAffordable:
            if (CashLessDialog* dialog = CashLessDialog::CreateCashLessDialog()) {
                dialog->Show();
            }
            return;
        case BoostResult::Bought: break;
    }
    // The rows light up with their new figures.
    for (const auto& row : m_Items) {
        if (BoostItemController* item = row.Get()) {
            if (auto* flash = item->GetComponent<Flash>()) flash->Play();
        }
    }
    GameManager* manager = GameManager::Instance.Get();
    if (AudioSource* source = m_AudioSource.Get(); manager && source) {
        manager->PlayAudioSource(source->clip, 4.0f);
    }
    // The unit's level has changed even where the count has not, so the refresh is forced.
    OnValueChanged(m_Switch ? m_Switch->value() : 0.0f, true);
}

void BoostMenuController::RewardOnBoost(int supercash) {
    DefaultProductionContext none;
    RewardOnBoost(supercash, none);
}

void BoostMenuController::RewardOnBoost(int supercash, IProductionContext& fallback) {
    // The cast gives null both when no menu is current and when the current one is of another
    // kind; the reward then goes straight to the wallet.
    if (auto* menu = dynamic_cast<BoostMenuController*>(MenuController::Current.Get())) {
        menu->RewardAndShowEffect(supercash);
    } else if (GameManager* manager = GameManager::Instance.Get()) {
        manager->AddSuperCash(supercash);
    } else {
        fallback.RewardOnBoost(supercash);
    }
}

void BoostMenuController::RewardAndShowEffect(int supercash) {
    if (!m_CollectButton) {
        m_CollectButton = gameObject().GetComponentInChildren<RewardCollectEffect>(true);
    }
    // Captures the amount by value, since the effect calls it after this method has returned.
    auto credit = [supercash] {
        if (GameManager* manager = GameManager::Instance.Get()) {
            manager->AddSuperCash(supercash);
        }
    };
    RewardCollectEffect* effect = m_CollectButton.Get();
    if (!effect) {
        credit();  // a menu without the effect still pays
        return;
    }
    // Set before the effect starts, so that even an effect ending at once pays.
    effect->OnEffectFinish = credit;
    effect->ShowCollectEffect();
}

// Call this only from outside the ad's own callbacks, as it destroys the ad.
void BoostMenuController::ForgetFinishedInterstitial() {
    if (m_InterstitialFinished) {
        m_Interstitial.reset();
        m_InterstitialFinished = false;
    }
}

void BoostMenuController::RequestInterstitial() {
    ForgetFinishedInterstitial();
    if (m_Interstitial) {
        return;
    }
    m_Interstitial = std::make_unique<InterstitialAd>(kInterstitialUnit);
    // An ad that was closed or failed to load is forgotten, and the next request
    // makes a new one. Its handlers only mark it: the ad must not be destroyed
    // from inside its own call.
    m_Interstitial->OnAdClosed = [this] { m_InterstitialFinished = true; };
    m_Interstitial->OnAdFailedToLoad = m_Interstitial->OnAdClosed;
    // Handlers are in place before loading, since a failure may be reported inside this call. The
    // ad is then only marked, and the line below drops it once LoadAd has returned.
    m_Interstitial->LoadAd();
    ForgetFinishedInterstitial();
}

void BoostMenuController::AfterDismiss() {
    // Guided closings return before the count, so they do not bring the next ad closer.
    if (IsGuidingMode()) {
        return;
    }
    ForgetFinishedInterstitial();
    // True for multiples of four: counting from 1, the fourth closing shows an ad, then the
    // eighth. The fallback steps in when no ad exists, it is not loaded, or Show reports false.
    if ((m_TriggerTime & 3) == 0) {
        if (!(m_Interstitial && m_Interstitial->IsLoaded() && m_Interstitial->Show())) {
            InterstitialAd::ShowFallback();
        }
    }
    ++m_TriggerTime;
}

void BoostMenuController::ShowGuide() {
    if (m_BoostButton) {
        Seams::Get().tutorial->ShowGuide("", m_BoostButton.Get());
    }
}

}  // namespace vs
