/*
 * Builds the four reward blocks of the state answer from two sources: live objects reached through
 * the game manager, the ad manager and the seams, and values saved in the preferences.
 * AddRewardState calls one builder per block, and the builders do not depend on each other. Where
 * a manager, network or page is missing, the fields that need it become null, false or zero
 * instead of an error.
 */
#include "app/control/RewardState.h"

#include "core/game/GameManager.h"
#include "core/income/Increasement.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/engine/Time.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "rewards/ads/InterstitialOverlay.h"
#include "rewards/ads/NetworkVideoButton.h"
#include "rewards/ads/RewardedVideoButton.h"
#include "rewards/ads/RewardedVideos.h"
#include "rewards/ads/SDKConfigManager.h"
#include "rewards/ads/VideoStandIn.h"
#include "rewards/daily/DailyRewards.h"
#include "rewards/daily/DailyStreak.h"
#include "rewards/watchads/WatchAdsBoost.h"
#include "rewards/wheel/LuckyWheelController.h"
#include "rewards/wheel/WheelRules.h"

#include <utility>

namespace vs::control {
namespace {

Json AdsState() {
    Json networks = ObjectWithRoom(static_cast<std::size_t>(kAdNetworkCount));
    const SDKConfigManager* manager = SDKConfigManager::Instance();
    // Read once, so that every network's readiness is judged at the same instant.
    const double now = Time::time();
    for (int i = 0; i < kAdNetworkCount; ++i) {
        const SimulatedAdNetwork* network =
            manager ? manager->Network(static_cast<AdNetworkId>(i)) : nullptr;
        const std::string key(kAdNetworkKeys[static_cast<std::size_t>(i)]);
        // Indexing inserts the key with a null value, so a network without an object is still
        // listed in the answer.
        Json& entry = networks[key];
        if (!network) continue;  // stays null
        // Filled member by member: cheaper than an initialiser list's pairs.
        entry = ObjectWithRoom(2);
        entry["loaded"] = network->IsReady(now);
        entry["playing"] = network->IsPlaying();
    }
    auto* screen = dynamic_cast<VideoStandIn*>(NetworkVideoButton::Screen());
    // The sponsor break holds every tap until it is closed: a script needs to see it and
    // know what to click.
    IAds& ads = Seams::Get().ads.Get();
    const InterstitialOverlay* sponsor = dynamic_cast<InterstitialOverlay*>(&ads);
    // The ads seam may be the overlay itself or a RewardedVideos that holds one. Both casts are
    // tried; if neither fits, no break is reported.
    if (const auto* videos = dynamic_cast<RewardedVideos*>(&ads)) sponsor = videos->m_Interstitial.Get();
    Json interstitial = nullptr;
    if (sponsor && sponsor->isOpen()) {
        // An open break without a close button gives an object whose `close` is null, which
        // differs from `interstitial` being null when no break is open.
        const Button* close = sponsor->m_CloseButton.Get();
        interstitial = Json{{"close", close ? Json(close->gameObject().Path()) : Json(nullptr)}};
    }
    Json out = ObjectWithRoom(6);
    out["configured"] = manager && manager->config();
    out["networks"] = std::move(networks);
    out["playing"] = RewardedVideoButton::IsPlaying();
    out["video"] = screen && screen->isPlaying() ? Json{{"remaining", screen->remaining()}} : Json(nullptr);
    out["interstitial"] = std::move(interstitial);
    out["watched"] = PrefsExt::GetInt(Key::COLLECT_X2_TIMES);
    return out;
}

Json WheelState() {
    GameManager* gm = GameManager::Instance.Get();
    auto* wheel = dynamic_cast<LuckyWheelController*>(&Seams::Get().luckyWheel.Get());
    // What opening the wheel now would find, without opening it.
    const wheel::Allowance today =
        wheel::Open(PrefsExt::GetDate(Key::DIALDATE), PrefsExt::GetInt(Key::DIALTIMES),
                    PrefsExt::GetInt(Key::DIALSTYLE), GameManager::Now(), PrefsExt::GetBool(Key::GUIDE_LUCKY_WHEEL),
                    false);
    // Empty when there is no price for the remaining spins; `nextPrice` is then null.
    const std::optional<int> units = wheel::PriceUnits(today.remaining);
    const bool super = today.style == wheel::kSuperWheel;
    Json price = nullptr;
    // The units are diamonds on a super wheel and are converted on a normal one: 2 units give 2 or
    // ConvertDiamondsToCash(2).
    if (units) price = super ? Json(*units) : Json(gm ? gm->ConvertDiamondsToCash(*units) : 0.0);
    return {{"spinsLeft", today.remaining},
            {"nextPrice", price},
            {"currency", super ? "diamonds" : "cash"},
            {"style", super ? "super" : "normal"},
            {"open", wheel && wheel->isShowing()},
            {"spinning", wheel && wheel->isSpinning()}};
}

Json DailyState() {
    std::optional<DateTime> baseline = PrefsExt::GetDate(Key::REWARDDATE);
    // Before the first claim there is no claim date, so the time the game was last quit is counted
    // from instead.
    if (!baseline) baseline = PrefsExt::GetDate(Key::QUITTIME);
    const int next = daily::NextDay(PrefsExt::GetInt(Key::REWARDDAYS));
    const daily::Due due = daily::Check(baseline, GameManager::Now());
    auto* page = dynamic_cast<DailyRewards*>(&Seams::Get().dailyRewards.Get());
    // A lost streak starts over at day 1; otherwise the zero-based next day is shown from one, so
    // 3 becomes 4. `claimed` still gives the stored count in both cases.
    return {{"day", due == daily::Due::Lost ? 1 : next + 1},
            {"claimed", PrefsExt::GetInt(Key::REWARDDAYS)},
            {"claimable", due == daily::Due::Claimable || (page && page->IsShowingAsTutorial())},
            {"lastClaim", PrefsExt::HasKey(Key::REWARDDATE) ? Json(PrefsExt::GetString(Key::REWARDDATE)) : Json(nullptr)}};
}

Json WatchAdsState() {
    GameManager* gm = GameManager::Instance.Get();
    const Increasement* entry = gm ? gm->GetWatchAdsCashIncreasement() : nullptr;
    // `remaining` and `full` come from the live entry, `stored` from the current stage's saved
    // value, so the two times can differ.
    return {{"remaining", entry ? entry->remainTime : 0},
            {"full", entry && entry->remainTime >= watchads::kFullSeconds},
            {"stored", gm ? PrefsExt::For(gm->Stage()).GetInt(".ads_remain_time") : 0}};
}

}  // namespace

// Sets its four keys in place and leaves the rest of `state` as it was.
void AddRewardState(Json& state) {
    state["ads"] = AdsState();
    state["wheel"] = WheelState();
    state["daily"] = DailyState();
    state["watchAds"] = WatchAdsState();
}

}  // namespace vs::control
