#pragma once
// The watch-ads menu: each rewarded video watched here doubles the cash income
// for m_Hours more hours, up to 24. The boost is the cash board's watch-ads
// entry; the menu stores its remainder at every backup in the stage's
// ".ads_remain_time" and restores it at the next stage load, less the time
// away. A press while the boost is full alerts "watch_ads_alert" instead of a video.

#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class Button;
class CombineRewardedVideoButton;
class Slider;
class Text;

class WatchAdsMenuController : public MenuController {
public:
    static constexpr std::string_view KEY = "watch_ads_info";
    static constexpr std::string_view ALERT = "watch_ads_alert";
    static constexpr std::string_view TIME = ".ads_remain_time";
    static constexpr int TOTAL_HOURS = 24;

    /// Hours each video adds.
    int m_Hours = 3;
    Ref<Text> m_Info;
    Ref<Text> m_RemainTimeText;
    Ref<Slider> m_ProgressBar;
    /// Played when a video pays.
    AudioClipPtr m_AudioClip;
    /// Its video button (found among its children when not set); its click is this menu's.
    Ref<CombineRewardedVideoButton> m_Button;
    /// The HUD button that opens the menu (the tutorial points at it).
    Ref<Button> m_HudButton;

    static constexpr auto SceneFields() {
        return FieldsOf<WatchAdsMenuController>(
            MenuController::SceneFields(), field::Optional("m_Hours", &WatchAdsMenuController::m_Hours),
            field::Required("m_Info", &WatchAdsMenuController::m_Info),
            field::Required("m_RemainTimeText", &WatchAdsMenuController::m_RemainTimeText),
            field::Required("m_ProgressBar", &WatchAdsMenuController::m_ProgressBar),
            field::Optional("m_AudioClip", &WatchAdsMenuController::m_AudioClip),
            field::Optional("m_Button", &WatchAdsMenuController::m_Button),
            field::Optional("m_HudButton", &WatchAdsMenuController::m_HudButton));
    }

    /// Wires the video button, restores the stored boost, saves it at every backup, hides.
    void Awake() override;
    /// The texts and the bar follow the boost once a second.
    void Update() override;
    /// Opens the menu with the boost's time shown.
    void Show() override;
    using MenuController::Show;

    /// The video button's press: the alert when the boost is full, else a video.
    void OnPress();
    /// A watched video: more hours of the boost (capped at 24).
    void PayOut();
    /// Shows the remaining time and the bar now.
    void Refresh();

private:
    void Restore();
    void Store();

    double m_NextTime = 0.0;
};

}  // namespace vs
