// The rewards through the control interface, pressing what a player would:
// `video` finishes or skips the playing stand-in video, `wheel_spin` spins the
// lucky wheel and lets it stop, `wheel_offer` takes the prize once or starts the
// video that doubles it, `daily_claim` opens the daily page from its HUD button
// and claims, `watchads` opens the watch-ads menu and presses its video button.

#include <optional>
#include <string>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/PlayerPress.h"
#include "app/control/RewardState.h"
#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "rewards/ads/CombineRewardedVideoButton.h"
#include "rewards/ads/NetworkVideoButton.h"
#include "rewards/ads/SDKConfigManager.h"
#include "rewards/ads/VideoStandIn.h"
#include "rewards/daily/DailyRewards.h"
#include "rewards/watchads/WatchAdsMenuController.h"
#include "rewards/wheel/LuckyWheelController.h"
#include "rewards/wheel/WheelAdsMenuController.h"
#include "rewards/wheel/WheelRules.h"

namespace vs::control {
namespace {

/// Seconds a coin or diamond flight takes, with a margin.
constexpr double kFlightSeconds = 2.5;

// Gives null when no engine is current, which the callers treat like a scene that holds no T.
template <typename T>
T* FindInScene() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->ActiveScene().FindObjectOfType<T>(true) : nullptr;
}

/// An optional boolean argument; empty with `error` set when it is not a boolean.
std::optional<bool> Flag(const Args& args, const char* name, bool fallback, std::string& error) {
    // A missing argument is not an error, so an empty result means a malformed value and `error`
    // is then set.
    if (!args.Has(name)) return fallback;
    const Json* value = args.Find(name, error);
    if (!value || !value->is_boolean()) {
        error = std::string("\"") + name + "\" must be true or false";
        return std::nullopt;
    }
    return value->get<bool>();
}

/// Lets the video networks' threads report everything sent so far.
void WaitForNetworks() {
    // Does nothing without a manager, and skips a network that the manager does not have.
    if (const SDKConfigManager* manager = SDKConfigManager::Instance()) {
        for (int i = 0; i < kAdNetworkCount; ++i) {
            if (SimulatedAdNetwork* network = manager->Network(static_cast<AdNetworkId>(i))) network->WaitIdle();
        }
    }
}

// The state is read at the moment of this call, so each handler calls it after its last Advance;
// otherwise the answer would describe the game before the command took effect.
Json ReplyWithState(Json answer) {
    Json state = Json::object();
    AddRewardState(state);
    answer["rewards"] = state;
    return answer;
}

}  // namespace

// The handlers keep `session` by reference, so it must outlive their use by the table. They look
// up scene objects when a command runs, not at registration, so they work on whatever scene is
// active then.
void RegisterRewardCommands(CommandTable& table, HeadlessSession& session) {
    table.Register("video",
                   "ends the playing stand-in video: `watch` true watches it to the end and closes it (the "
                   "reward is delivered on the game's loop), false skips it (no reward)",
                   [&session](const Args& args) {
                       std::string error;
                       const std::optional<bool> watch = Flag(args, "watch", true, error);
                       // Tests whether there is a value, not the value itself: `watch` false is a
                       // filled optional and goes on to skip the video.
                       if (!watch) return Reply::Error(error);
                       auto* screen = dynamic_cast<VideoStandIn*>(NetworkVideoButton::Screen());
                       // A screen of another type than VideoStandIn becomes null in the cast and
                       // is answered like a video that is not playing.
                       if (!screen || !screen->isPlaying()) return Reply::Error("no video is playing");
                       // Must be read before Finish, because the reward is recognised by this
                       // counter rising: 4 before and 5 after gives `rewarded` true, 4 and 4 gives
                       // false.
                       const int before = PrefsExt::GetInt(Key::COLLECT_X2_TIMES);
                       screen->Finish(*watch);
                       // The networks' threads have to report before the loop is advanced. Without
                       // the wait, the 2.5 seconds could pass with the report still on its way,
                       // and `rewarded` would be read too early.
                       WaitForNetworks();
                       session.Advance(kFlightSeconds);  // the reward arrives, and flies when it flies
                       return Reply::Ok(ReplyWithState(
                           {{"watched", *watch}, {"rewarded", PrefsExt::GetInt(Key::COLLECT_X2_TIMES) > before}}));
                   });

    table.Register("wheel_spin",
                   "opens the lucky wheel (from its HUD button) and presses spin; the dial turns and stops, and "
                   "the prize is offered. With `super` the wheel must be today's super wheel (false: the normal one)",
                   [&session](const Args& args) {
                       std::string error;
                       auto* wheel = FindInScene<LuckyWheelController>();
                       if (!wheel) return Reply::Error("the main scene has no lucky wheel");
                       // The wheel is opened and run for 0.1 s before m_Style is compared below,
                       // so a `super` mismatch is answered with the wheel already open.
                       if (!wheel->isShowing()) wheel->Show(false);
                       session.Advance(0.1);
                       if (args.Has("super")) {
                           const std::optional<bool> super = Flag(args, "super", false, error);
                           if (!super) return Reply::Error(error);
                           // Compared only when the caller gave `super`; without it either style
                           // is spun. With `super` true on a normal day the two sides are true and
                           // false, and the error names the normal wheel.
                           if (*super != (wheel->m_Style == wheel::kSuperWheel)) {
                               return Reply::Error(std::string("today's wheel is the ") +
                                                   (wheel->m_Style == wheel::kSuperWheel ? "super" : "normal") +
                                                   " wheel");
                           }
                       }
                       // Created before the press, since an alert raised during Press would
                       // otherwise be missed.
                       AlertCatch alert;
                       if (!wheel->m_Button || !wheel->m_Button->Press()) {
                           return Reply::Error("the spin button takes no press now (a spin or its prize is pending)");
                       }
                       // The button took the press but no spin began. That is a valid answer with
                       // `spun` false, and the alert tells why; only a refused press is an error.
                       if (!wheel->isSpinning()) {
                           return Reply::Ok(ReplyWithState({{"spun", false}, {"alert", alert.Value()}}));
                       }
                       // The sector is read after this time, when the dial has stopped; a shorter
                       // advance could answer before there is a result.
                       session.Advance(3.0);  // four turns and the slow-down
                       const std::optional<int> sector = wheel->lastSector();
                       Json prize = nullptr;
                       // Without a sector the prize stays null although `spun` is true.
                       if (sector) {
                           const Trophy& trophy = wheel::TROPHIES[static_cast<std::size_t>(*sector)];
                           // trophy.diamonds holds the amount for both kinds of prize. With 5
                           // there, a diamond sector gives diamonds 5 and cash 0, while a cash
                           // sector gives diamonds 0 and cash ConvertDiamondsToCash(5), or 0 when
                           // no game manager runs.
                           prize = {{"sector", *sector},
                                    {"diamonds", trophy.isDiamonds ? trophy.diamonds : 0},
                                    {"cash", trophy.isDiamonds ? 0.0
                                                               : (GameManager::Instance
                                                                      ? GameManager::Instance->ConvertDiamondsToCash(
                                                                            trophy.diamonds)
                                                                      : 0.0)}};
                       }
                       return Reply::Ok(ReplyWithState({{"spun", true}, {"prize", prize}}));
                   });

    table.Register("wheel_offer",
                   "answers the lucky wheel's prize offer: `double` false takes the prize once (the flight lands), "
                   "true presses the video button (then `video` with `watch` true pays it twice)",
                   [&session](const Args& args) {
                       std::string error;
                       const std::optional<bool> doubled = Flag(args, "double", false, error);
                       if (!doubled) return Reply::Error(error);
                       auto* offer = FindInScene<WheelAdsMenuController>();
                       if (!offer || !offer->gameObject().activeSelf()) return Reply::Error("the wheel's prize offer is not open");
                       if (!*doubled) {
                           // Dismissing the offer is what takes the single prize; the advance
                           // after it lets the flight land, so the state in the answer includes
                           // it.
                           offer->Dismiss();
                           session.Advance(kFlightSeconds);
                           return Reply::Ok(ReplyWithState({{"taken", true}}));
                       }
                       AlertCatch alert;
                       // m_Button is a wrapper around the real button. A missing wrapper, a
                       // missing button and a refused press all end in the same error below.
                       Button* press = offer->m_Button ? offer->m_Button->button() : nullptr;
                       if (!press || !press->Press()) {
                           return Reply::Error("the video button is disabled (no network has a video ready)");
                       }
                       // Only lets the video start. The answer is given while it may still be
                       // playing, and the doubled prize waits for the `video` command.
                       session.Advance(0.1);
                       return Reply::Ok(ReplyWithState(
                           {{"videoStarted", RewardedVideoButton::IsPlaying()},
                            {"alert", alert.Value()}}));
                   });

    table.Register("daily_claim",
                   "presses the daily-rewards HUD button and the page's claim button; the diamonds fly to "
                   "their board",
                   [&session](const Args&) {
                       // The seam returns a reference to an interface, so the pointer cast tells
                       // whether the real page stands behind it.
                       auto* page = dynamic_cast<DailyRewards*>(&Seams::Get().dailyRewards.Get());
                       if (!page) return Reply::Error("the main scene has no daily-rewards page");
                       GameManager* gm = GameManager::Instance.Get();
                       // Taken before anything is pressed, so that the answer can give the gain as
                       // a difference: 120 now and 150 after the flight is reported as 30.
                       const int before = gm ? gm->TotalSuperCash() : 0;
                       // Asked before the page is opened, so a refusal leaves the page closed.
                       if (!page->Check()) {
                           return Reply::Error("no daily reward is due now (claimed today, or nothing to count from yet)");
                       }
                       Button* hud = gm ? gm->m_DailyRewardsButton.Get() : nullptr;
                       if (hud) {
                           hud->Press();
                       } else {
                           page->Show();
                       }
                       // currentDay counts from zero: 0 is answered as day 1. It is read before
                       // Claim so that the answer names the day being claimed, even if claiming
                       // moves the page on.
                       const int day = page->currentDay() + 1;
                       if (!page->Claim()) return Reply::Error("the daily page did not open");
                       session.Advance(kFlightSeconds);
                       // Looked up again instead of reusing `gm`, because the game ran for 2.5
                       // seconds in between and the manager may have been replaced or be gone.
                       GameManager* after = GameManager::Instance.Get();
                       return Reply::Ok(ReplyWithState(
                           {{"day", day}, {"diamonds", after ? after->TotalSuperCash() - before : 0}}));
                   });

    table.Register("watchads",
                   "opens the watch-ads menu (its HUD button) and presses its video button: a video plays "
                   "(finish it with `video`), or the alert says why not",
                   [&session](const Args&) {
                       auto* menu = FindInScene<WatchAdsMenuController>();
                       if (!menu) return Reply::Error("the main scene has no watch-ads menu");
                       // The press in the condition does the opening, so its branch is empty. A
                       // missing button or a refused press falls through to Show.
                       if (Button* hud = menu->m_HudButton.Get(); hud && hud->Press()) {
                       } else {
                           menu->Show();
                       }
                       session.Advance(0.1);
                       // Created after the menu has opened, so alerts from the opening are left
                       // out and the answer carries only what OnPress and the next 0.1 s raise.
                       AlertCatch alert;
                       menu->OnPress();
                       session.Advance(0.1);
                       return Reply::Ok(ReplyWithState(
                           {{"videoStarted", RewardedVideoButton::IsPlaying()},
                            {"alert", alert.Value()}}));
                   });
}

}  // namespace vs::control
