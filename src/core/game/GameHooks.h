#pragma once
// The registrations through which the hub calls into subsystems that are
// built on top of it (skills, theme, menus, rewards, tutorial overlay, the
// text table). Scene objects implement the small interfaces below and are set
// as the game manager's `m_` fields; process-wide services fill the slots of
// GameHooks. An empty slot gives the answer of a game without that subsystem
// (no menu open, no video playing, the key as its own text, ...).

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/time/DateTime.h"

namespace vs {

class Button;
class GameObject;

/// The skills manager of the stage (the component beside the game manager).
struct ISkillsManagerHook {
    virtual ~ISkillsManagerHook() = default;
    /// Loads the stage's skills; called once while the game manager is created.
    virtual void InitSkills() = 0;
    /// Catches the skills up on the time away; called on every resume.
    virtual void ReloadSkills() = 0;
    /// Starts automatic work (the stage has left guided mode).
    virtual void StartAutoWork() = 0;
    [[nodiscard]] virtual bool AutoworkMode() const = 0;
    [[nodiscard]] virtual float WatchAdsPromoteRate() const = 0;
    [[nodiscard]] virtual float CostDownRate() const = 0;
};

/// The bottom bar of the main screen.
struct IBottomBarHook {
    static constexpr int BTN_IAP = 0;
    static constexpr int BTN_STORE = 1;
    static constexpr int BTN_ADS = 2;
    static constexpr int BTN_SKILL = 3;
    static constexpr int BTN_MAP = 4;
    virtual ~IBottomBarHook() = default;
    virtual void SetButtonVisible(int index, bool visible) = 0;
    /// The bar's button `index`, or nullptr.
    [[nodiscard]] virtual Button* GetButton(int index) const = 0;
};

/// The lucky wheel controller.
struct ILuckyWheelHook {
    virtual ~ILuckyWheelHook() = default;
    [[nodiscard]] virtual bool IsInTutorialMode() const = 0;
    virtual void SetTutorialMode(bool on) = 0;
};

/// The daily rewards page.
struct IDailyRewardsPageHook {
    virtual ~IDailyRewardsPageHook() = default;
    /// Shows the page.
    virtual void OpenPage() = 0;
    /// Looks whether a reward is due and offers it.
    virtual void CheckForReward() = 0;
    /// True while the page is shown as a tutorial step (it must not be closed then).
    [[nodiscard]] virtual bool IsShowingAsTutorial() const = 0;
    virtual void SetTutorialMode(bool on) = 0;
};

/// Process-wide slots that later subsystems fill. Read through Get().
struct GameHooks {
    /// The localized text of a key. Empty slot: the key itself.
    std::function<std::string(std::string_view key)> localize;
    /// The trusted clock's now. Empty slot: the device's local time.
    std::function<DateTime()> trustedNow;

    /// Theme: reset for the stage; music setting.
    std::function<void()> resetTheme;
    std::function<bool()> isMusicOn;
    std::function<void(bool on)> turnOnMusic;

    /// Menu stack.
    std::function<void()> dismissAllMenus;
    std::function<void()> dismissTopMenu;
    /// True when the top menu is the lucky wheel's video offer.
    std::function<bool()> isLuckyWheelOfferOnTop;

    /// Tutorial overlay: whether a step is showing, and showing one (the message
    /// key may be empty: highlight only). Returns whether it was shown.
    std::function<bool()> isGuideShowing;
    std::function<bool(std::string_view msgKey, Button* target)> showGuide;

    /// Rewarded video: the combined video button's "on screen" flag, clearing it,
    /// and whether a video is playing right now.
    std::function<bool()> isRewardedVideoShowing;
    std::function<void()> clearRewardedVideoShowing;
    std::function<bool()> isRewardedVideoPlaying;
    /// Tells the video ad network that the application pauses (true) or resumes (false).
    std::function<void(bool paused)> onVideoAdPause;
    /// The analytics application keys from the advertising configuration (iOS, Android).
    std::function<std::pair<std::string, std::string>()> analyticsKeys;

    /// Shop: a purchase is in progress.
    std::function<bool()> isPurchaseInProgress;
    /// Rating: show the stars menu.
    std::function<void()> showStarsMenu;
    /// Idle earnings: show the collect menu (after the checks of the offer).
    std::function<void()> offerIdleCash;

    /// Production: forget the static instances of the stage's controllers (reload).
    std::function<void()> forgetStageControllers;
    /// Production: cash and super cash prices of new shaft `number` of the current stage.
    std::function<double(int number)> newShaftCashPrice;
    std::function<int(int number)> newShaftSuperCashPrice;

    /// The one set of slots of the process.
    [[nodiscard]] static GameHooks& Get();
    /// Empties every slot (tests).
    static void Reset();

    /// Calls the slot `slot` with `args` when it is filled. An empty slot answers
    /// as a game without that subsystem would: a value-initialised result (false,
    /// no keys, nothing done).
    template <typename Signature, typename... Args>
    static auto Call(std::function<Signature> GameHooks::*slot, Args&&... args) {
        const std::function<Signature>& filled = Get().*slot;
        using Result = typename std::function<Signature>::result_type;
        if (!filled) {
            return Result();
        }
        return filled(std::forward<Args>(args)...);
    }
};

}  // namespace vs
