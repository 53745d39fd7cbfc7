#include "upgrades/BoostMenuController.h"

#include "core/game/GameManager.h"
#include "core/seams/Seams.h"
#include "core/util/CashUtil.h"
#include "core/util/ColorUtil.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "rewards/ads/InterstitialAd.h"
#include "rewards/shop/CashLessDialog.h"
#include "ui/menu/MenuText.h"
#include "upgrades/BoostItemController.h"
#include "upgrades/BoostRewardContext.h"
#include "upgrades/RewardCollectEffect.h"

namespace vs {

namespace {
/// The ad unit of the interstitial (the advertising settings have none on the desktop).
constexpr const char* kInterstitialUnit = "desktop-interstitial";
constexpr int kBigBoost = 10;
}  // namespace

BoostMenuController::BoostMenuController() = default;
BoostMenuController::~BoostMenuController() = default;

BoostMenuController::BoostMenuController(const BoostMenuController& other)
    : MenuController(other),
      m_CashForBoost(other.m_CashForBoost),
      m_BoostButton(other.m_BoostButton),
      m_ProgressBar(other.m_ProgressBar),
      m_Switch(other.m_Switch),
      m_TitleKey(other.m_TitleKey),
      m_RewardDiamonds(other.m_RewardDiamonds),
      m_ProgressBrief(other.m_ProgressBrief),
      m_Title(other.m_Title),
      m_Items(other.m_Items),
      m_CollectButton(other.m_CollectButton) {}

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
        m_Switch->onValueChanged.RemoveAllListeners();
        m_Switch->onValueChanged.AddListener(*this, [this](float value) { OnValueChanged(value, false); });
    }
    if (m_BoostButton) {
        m_BoostButton->onClick.RemoveAllListeners();
        m_BoostButton->onClick.AddListener(*this, [this] { OnBoost(); });
    }
    if (GameManager* manager = GameManager::Instance.Get()) {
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
    OnValueChanged(m_Switch ? m_Switch->value() : 0.0f, true);
}

void BoostMenuController::OnValueChanged(float value, bool invalid) {
    Base* model = m_Model.Get();
    if (!model) {
        return;
    }
    int levels = 0;
    if (value == 0.0f) {
        levels = 1;
    } else if (value == 0.5f) {
        levels = kBigBoost;
    } else if (value == 1.0f) {
        levels = model->MaxBoostLevel();
    } else {
        return;  // a switch between positions: the snap follows
    }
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
    const bool can = model->CanBoost(levels);
    if (m_BoostButton) {
        if (Text* caption = m_BoostButton->gameObject().GetComponentInChildren<Text>(true)) {
            caption->text = menu::Fill(menu::Localize(BOOST_LEVELS_KEY), "{0}", std::to_string(levels));
        }
    }
    if (!m_CashForBoost) {
        return;
    }
    if (!can && model->IsMaxLevel()) {
        m_CashForBoost->text.clear();
        return;
    }
    m_CashForBoost->text = CashUtil::CashToString(model->CashForBoost(levels));
    m_CashForBoost->color = can ? Color::White() : ColorUtil::red;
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
    GameManager* manager = GameManager::Instance.Get();
    if (!model) {
        return;
    }
    if (model->IsMaxLevel()) {
        if (manager) manager->Alert(MAX_LEVEL_KEY);
        return;
    }
    if (m_LevelsToBoost == 0 || !model->CanBoost(m_LevelsToBoost)) {
        if (CashLessDialog* dialog = CashLessDialog::CreateCashLessDialog()) {
            dialog->Show();
        }
        return;
    }
    const double price = model->CashForBoost(m_LevelsToBoost);
    {
        // The rewards of this purchase reach RewardOnBoost, which lets them fly in.
        BoostRewardContext rewards;
        model->Boost(m_LevelsToBoost);
    }
    if (manager) {
        if (AudioSource* source = m_AudioSource.Get()) {
            manager->PlayAudioSource(source->clip, 4.0f);
        }
        manager->SetTotalCash(manager->TotalCash() - price);
        manager->UpdateIdleCashRate();
    }
    OnValueChanged(m_Switch ? m_Switch->value() : 0.0f, true);
}

void BoostMenuController::RewardOnBoost(int supercash) {
    DefaultProductionContext none;
    RewardOnBoost(supercash, none);
}

void BoostMenuController::RewardOnBoost(int supercash, IProductionContext& fallback) {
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
    effect->OnEffectFinish = credit;
    effect->ShowCollectEffect();
}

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
    m_Interstitial->LoadAd();
    ForgetFinishedInterstitial();
}

void BoostMenuController::AfterDismiss() {
    if (IsGuidingMode()) {
        return;
    }
    ForgetFinishedInterstitial();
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

void BoostMenuController::RemapReferences(Remapper& remap) {
    MenuController::RemapReferences(remap);
    remap(m_CashForBoost);
    remap(m_BoostButton);
    remap(m_ProgressBar);
    remap(m_Switch);
    remap(m_RewardDiamonds);
    remap(m_ProgressBrief);
    remap(m_Title);
    remap(m_Items);
    remap(m_CollectButton);
}

}  // namespace vs
