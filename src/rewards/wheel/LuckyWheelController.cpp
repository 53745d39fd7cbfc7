/*
 * Runs a wheel spin from payment to prize. OnEnable loads the day's allowance and fills in the
 * texts; OnClick takes the price and a spin, and StartRotation fixes the target and the speed.
 * Update then computes the dial's angle from the elapsed time until Stop reads the sector and
 * opens the offer, whose callbacks lead to PayPrize. The spin and close buttons stay disabled from
 * the click until the prize is paid. If the layer is disabled in mid-turn, OnDisable jumps to the
 * final angle and goes through the same Stop.
 */
#include "rewards/wheel/LuckyWheelController.h"

#include <algorithm>
#include <string>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/util/CashUtil.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/shop/CashLessDialog.h"
#include "rewards/wheel/WheelAdsMenuController.h"
#include "rewards/wheel/WheelRules.h"
#include "ui/effects/CollectButton.h"
#include "ui/menu/MenuText.h"

namespace vs {
namespace {

/// Four full turns before the dial comes to rest.
constexpr float kTurnDegrees = 1440.0f;
/// Seconds at full speed, then about as long again slowing down to rest.
constexpr float kFullSpeedSeconds = 1.0f;

}  // namespace

LuckyWheelController::LuckyWheelController() : m_Install(Seams::Get().luckyWheel.Install(*this)) {}

void LuckyWheelController::Awake() {
    if (!m_AudioSource) m_AudioSource = gameObject().GetComponent<AudioSource>();
    if (m_Button) m_Button->onClick.AddListener(*this, [this] { OnClick(); });
}

void LuckyWheelController::SetTutorialMode(bool on) {
    m_IsGuidingMode = on;
}

bool LuckyWheelController::isShowing() const {
    return gameObject().activeInHierarchy();
}

void LuckyWheelController::OnDestroy() {
    m_Install.Reset();
}

void LuckyWheelController::OnEnable() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    const DateTime now = GameManager::Now();
    // Copied because the member is cleared further down, while both the allowance and the guide
    // depend on how this opening began.
    const bool guiding = m_IsGuidingMode;
    const wheel::Allowance allowance =
        wheel::Open(PrefsExt::GetDate(Key::DIALDATE), PrefsExt::GetInt(Key::DIALTIMES),
                    PrefsExt::GetInt(Key::DIALSTYLE), now, PrefsExt::GetBool(Key::GUIDE_LUCKY_WHEEL), guiding);
    // Written only when a new day begins; reopening on the same day goes on with the stored count
    // and style.
    if (allowance.newDay) {
        PrefsExt::SetInt(Key::DIALTIMES, allowance.remaining);
        PrefsExt::SetDate(Key::DIALDATE, allowance.date);
        PrefsExt::SetInt(Key::DIALSTYLE, allowance.style);
    }
    m_RemainTimes = allowance.remaining;
    m_Style = allowance.style;

    const WheelStyle& style = wheel::STYLES[static_cast<std::size_t>(m_Style)];
    if (m_Title) m_Title->text = menu::Localize(style.title);
    if (m_Background) m_Background->sprite = std::string(style.imgBackground);
    if (m_DialPanel) m_DialPanel->sprite = std::string(style.imgDial);
    // Bounded by both lists, so a scene with fewer icons is accepted. An icon without a parent, or
    // whose parent has no text, is skipped.
    for (std::size_t k = 0; k < m_Trophies.size() && k < wheel::TROPHIES.size(); ++k) {
        Image* icon = m_Trophies[k].Get();
        Transform* parent = icon ? icon->transform().parent() : nullptr;
        Text* label = parent ? parent->gameObject().GetComponent<Text>() : nullptr;
        if (!label) continue;
        const Trophy& trophy = wheel::TROPHIES[k];
        label->text = trophy.isDiamonds ? std::to_string(trophy.diamonds)
                                        : CashUtil::CashToString(gm->ConvertDiamondsToCash(trophy.diamonds));
    }
    RefreshRemainTimes();
    RefreshPrice();
    if (guiding) {
        // Cleared as soon as it has been used, so one tutorial request affects one opening.
        m_IsGuidingMode = false;
        Invoke("GuideSpin", 0.5f, [this] { Seams::Get().tutorial->ShowGuide("", m_Button.Get()); });
    }
}

void LuckyWheelController::RefreshRemainTimes() {
    if (m_RemainTimesLabel) {
        m_RemainTimesLabel->text = menu::Fill(menu::Localize("remain_times_today"), "{}", std::to_string(m_RemainTimes));
    }
    // Saving the count here means a spin is used up at the click, not when the dial stops.
    PrefsExt::SetInt(Key::DIALTIMES, m_RemainTimes);
}

void LuckyWheelController::RefreshPrice() {
    // The price depends on the spins left, so it is worked out at each opening and again after
    // each payout, once the count has dropped. Without a price the old one stays; at zero spins
    // OnClick refuses before reading it.
    const std::optional<int> units = wheel::PriceUnits(m_RemainTimes);
    if (!units) {
        log::Warning("WHEEL", "no price for {} spins left; the price stays {}", m_RemainTimes, m_PriceToDial);
        return;
    }
    GameManager* gm = GameManager::Instance.Get();
    // The units are diamonds. The super wheel charges them as they are, while the normal wheel
    // converts them to cash.
    if (m_Style == wheel::kSuperWheel) {
        m_PriceToDial = *units;
        if (m_PriceLabel) m_PriceLabel->text = std::to_string(*units);
        if (m_ButtonIcon) m_ButtonIcon->sprite = "icons/diamond";
    } else {
        m_PriceToDial = gm ? gm->ConvertDiamondsToCash(*units) : 0.0;
        if (m_PriceLabel) m_PriceLabel->text = CashUtil::CashToString(m_PriceToDial);
        if (m_ButtonIcon) m_ButtonIcon->sprite = "icons/coin";
    }
}

void LuckyWheelController::OnClick() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm || m_Spinning) return;
    if (m_RemainTimes <= 0) {
        gm->Alert("nochance");
        return;
    }
    if (m_Style == wheel::kSuperWheel) {
        // RefreshPrice sets the super wheel's price from an int, so the cast drops no fraction.
        const int price = static_cast<int>(m_PriceToDial);
        if (gm->TotalSuperCash() < price) {
            if (CashLessDialog* shop = CashLessDialog::CreateDiamondLessDialog()) shop->Show();
            return;
        }
        gm->SetTotalSuperCash(gm->TotalSuperCash() - price);
    } else {
        if (m_PriceToDial > gm->TotalCash()) {
            gm->ShowNoEnoughCash();
            return;
        }
        gm->SetTotalCash(gm->TotalCash() - m_PriceToDial);
    }
    // Every refusal above returns before anything is taken. From here the spin is paid for, so the
    // count is stored before the dial moves.
    --m_RemainTimes;
    RefreshRemainTimes();
    StartRotation();
    // Blocks a second spin and the close button until the payment in PayPrize enables them again.
    SetButtonsEnabled(false);
    gm->LogEvent("PLAY_WHEEL");
}

void LuckyWheelController::StartRotation() {
    // Sector 9 is never aimed at; the others are equally likely.
    const int target = m_NextTarget ? *m_NextTarget : Random::Range(0, wheel::kSectors - 1);
    // A preset target serves one spin; the next one is drawn again.
    m_NextTarget.reset();
    // Aims at the middle of the sector, as far as possible from its borders. With 36-degree
    // sectors, sector 3 gives 126. From a dial at 0 the speed below is then (0 + 1440 - 126) /
    // -1.5 = -876 degrees per second: 876 degrees in the first second and 438 while slowing, 1314
    // in all, which ends at -1314, the same position as 126.
    m_TargetAngle = wheel::kSectorDegrees * static_cast<float>(target) + wheel::kSectorDegrees / 2.0f;
    const float z0 = m_DialPanel ? m_DialPanel->transform().localRotation() : 0.0f;
    // Update and OnDisable both compute angles from this fixed start instead of adding to the
    // dial's current angle, so rounding does not build up over the frames.
    m_StartAngle = z0;
    // Negative: clockwise. 1 s at full speed and a linear slow-down of about 1 s turn the
    // dial by 1.5 × |v| = z0 + 1440 − target, so it comes to rest on the target.
    m_InitialVelocity = (z0 + kTurnDegrees - m_TargetAngle) / -1.5f;
    m_Velocity = m_InitialVelocity;
    m_Elapsed = 0.0f;
    m_Spinning = true;
    m_SlowingDown = false;
    if (GameManager::isAudioOn() && m_AudioSource) {
        if (!m_AudioClips.empty() && m_AudioClips[0]) m_AudioSource->clip = m_AudioClips[0];
        m_AudioSource->loop = true;
        m_AudioSource->Play();
    }
}

void LuckyWheelController::Update() {
    if (!m_Spinning) return;
    m_Elapsed += Time::deltaTime();
    // The flag lets this block run once per spin, so the slowing sound is not started again on
    // each frame.
    if (!m_SlowingDown && m_Elapsed >= kFullSpeedSeconds) {
        m_SlowingDown = true;
        if (GameManager::isAudioOn() && m_AudioSource) {
            m_AudioSource->Stop();
            if (m_AudioClips.size() > 1 && m_AudioClips[1]) m_AudioSource->PlayOneShot(m_AudioClips[1]);
        }
    }
    // The turn as a function of the time since the start: full speed for a second, then a
    // linear slow-down to rest, so the frame rate cannot move where the dial stops.
    const float v = m_InitialVelocity;
    // Both parts are capped at 1, so one long frame past the end still lands on the final angle.
    // At 1.5 seconds fast is 1 and slow is 0.5, which turns the dial by v * (1 + 0.375); at 2
    // seconds it is v * 1.5, the same total OnDisable uses.
    const float slow = std::min(std::max(m_Elapsed - kFullSpeedSeconds, 0.0f), 1.0f);
    const float fast = std::min(m_Elapsed, kFullSpeedSeconds);
    m_Velocity = m_SlowingDown ? v * (1.0f - slow) : v;
    if (m_DialPanel) m_DialPanel->transform().SetLocalRotation(m_StartAngle + v * fast + v * (slow - slow * slow / 2.0f));
    // Comes after the angle is set, because Stop takes the prize sector from where the dial
    // stands.
    if (slow >= 1.0f) Stop();
}

void LuckyWheelController::OnDisable() {
    if (m_Spinning) {
        // Closed under a turning dial (the map went away): the dial rests on its target at
        // once and the prize is offered, so a paid spin is never lost.
        if (m_DialPanel) m_DialPanel->transform().SetLocalRotation(m_StartAngle + 1.5f * m_InitialVelocity);
        Stop();
    }
}

void LuckyWheelController::Stop() {
    // Cleared first, so a layer disabled while the offer is open does not stop and offer the same
    // spin a second time.
    m_Spinning = false;
    m_Velocity = 0.0f;
    // The prize follows the dial's real angle; the target stands in only when there is no dial.
    float z = m_DialPanel ? m_DialPanel->transform().localRotation() : m_TargetAngle;
    // The dial keeps its angle within one turn, as a body's rotation reads.
    const int sector = wheel::SectorAt(z);
    // The cast cuts toward zero: -1314 / 360 is cut to -3, which leaves -234, and the line below
    // lifts it to 126. The result lies between 0 and 360 and is the start angle of the next spin.
    z -= 360.0f * static_cast<float>(static_cast<long long>(z / 360.0f));
    if (z < 0.0f) z += 360.0f;
    if (m_DialPanel) m_DialPanel->transform().SetLocalRotation(z);
    log::Warning("WHEEL", "caulated next angle is {}, actual is {}", m_TargetAngle, z);
    if (m_AudioSource) m_AudioSource->Stop();
    m_LastSector = sector;
    const Trophy& trophy = wheel::TROPHIES[static_cast<std::size_t>(sector)];
    if (WheelAdsMenuController* offer = m_AdsMenu.Get()) {
        // The offer menu may outlive the wheel, so the callbacks hold a Ref and check it. Closing
        // pays once and a finished video twice. Each callback pays by itself, so the menu has to
        // call just one of them per offer.
        offer->OnClose = [wheel = Ref<LuckyWheelController>(this), sector] {
            if (LuckyWheelController* self = wheel.Get()) self->PayPrize(sector, 1);
        };
        offer->OnAdsFinished = [wheel = Ref<LuckyWheelController>(this), sector] {
            if (LuckyWheelController* self = wheel.Get()) self->PayPrize(sector, 2);
        };
        if (trophy.isDiamonds) {
            offer->ShowForSupercash(trophy.diamonds);
        } else {
            GameManager* gm = GameManager::Instance.Get();
            offer->ShowForCash(gm ? gm->ConvertDiamondsToCash(trophy.diamonds) : 0.0);
        }
    } else {
        PayPrize(sector, 1);
    }
}

void LuckyWheelController::PayPrize(int sector, int factor) {
    const Trophy trophy = wheel::TROPHIES[static_cast<std::size_t>(sector)];
    // Holds copies and a Ref because it may run later, when the collect effect ends. The game
    // manager is looked up again at that time, and the wallet is credited even if the wheel is
    // gone by then. With factor 2, a trophy of 5 diamonds adds 10.
    auto pay = [trophy, factor, wheelRef = Ref<LuckyWheelController>(this)] {
        GameManager* gm = GameManager::Instance.Get();
        if (gm) {
            if (trophy.isDiamonds) {
                gm->AddSuperCash(factor * trophy.diamonds);
            } else {
                gm->AddCashWithoutInc(factor * gm->ConvertDiamondsToCash(trophy.diamonds));
            }
            // Saved right after the credit, so the prize does not wait for a later backup.
            gm->Backup(false, false);
        }
        // Only now can the player spin or close again, with the price for the reduced count in
        // place.
        if (LuckyWheelController* self = wheelRef.Get()) {
            self->SetButtonsEnabled(true);
            self->RefreshPrice();
        }
    };
    CollectButton* effect = m_CollectEffect.Get();
    // Without an effect nothing would call the payment later, so it is made at once.
    if (!effect) {
        pay();
        return;
    }
    const std::size_t index = static_cast<std::size_t>(sector);
    // A sector without an icon gives the effect no start mark, and the payment does not depend on
    // it.
    effect->m_StartMark = index < m_Trophies.size() && m_Trophies[index] ? &m_Trophies[index]->gameObject() : nullptr;
    effect->m_EndMark = trophy.isDiamonds ? m_SuperCashIcon : m_CashIcon;
    // Set before the effect starts, because the payment and the enabling of the buttons both hang
    // on this callback.
    effect->OnEffectFinish = pay;
    effect->ShowCollectEffect(!trophy.isDiamonds);
}

void LuckyWheelController::SetButtonsEnabled(bool enabled) {
    if (m_Button) m_Button->SetInteractable(enabled);
    if (m_CloseButton) m_CloseButton->SetInteractable(enabled);
}

}  // namespace vs
