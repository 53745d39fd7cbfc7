/*
 * Fills the two prize icons and their texts, shows the menu, and leaves the payout to two one-shot
 * callbacks. Both endings go through Dismiss, and each empties the other's callback before running
 * its own, so one offer pays by one callback at most.
 */
#include "rewards/wheel/WheelAdsMenuController.h"

#include "core/util/CashUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ads/CombineRewardedVideoButton.h"
#include "ui/menu/MenuText.h"

namespace vs {


void WheelAdsMenuController::ShowForCash(double cash) {
    Open(0, CashUtil::CashToString(cash), CashUtil::CashToString(2.0 * cash));
}

void WheelAdsMenuController::ShowForSupercash(int supercash) {
    // Doubling in 64 bits keeps a large prize from overflowing int: 1500000000 gives 3000000000.
    Open(1, std::to_string(supercash), std::to_string(2LL * supercash));
}

void WheelAdsMenuController::Open(int skin, const std::string& once, const std::string& twice) {
    const std::string* texts[] = {&once, &twice};
    for (std::size_t i = 0; i < m_Icons.size() && i < 2; ++i) {
        Image* icon = m_Icons[i].Get();
        if (!icon) continue;
        icon->sprite = m_IconSkins[static_cast<std::size_t>(skin)];
        if (Text* text = icon->gameObject().GetComponentInChildren<Text>(true)) text->text = *texts[i];
    }
    if (CombineRewardedVideoButton* video = m_Button.Get()) {
        video->OnAdFinished = [this] { OnVideoFinished(); };
        video->m_RewardText = menu::Fill(menu::Localize("wheel_video_reward"), "{}", twice);
    }
    Show();
}

void WheelAdsMenuController::Dismiss() {
    MenuController::Dismiss();
    // Closed without the video (the close button, or any other way): the prize once.
    auto once = std::exchange(OnClose, nullptr);
    OnAdsFinished = nullptr;
    // Runs last, with both fields already empty, so a callback that dismisses again finds nothing
    // left to pay.
    if (once) once();
}

void WheelAdsMenuController::OnVideoFinished() {
    // Taken out before Dismiss, which clears OnAdsFinished.
    auto twice = std::exchange(OnAdsFinished, nullptr);
    OnClose = nullptr;
    Dismiss();
    if (twice) twice();
}

}  // namespace vs
