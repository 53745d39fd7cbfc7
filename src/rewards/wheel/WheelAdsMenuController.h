#pragma once
// The offer after a spin of the lucky wheel: the prize once and doubled.
// Closing the offer (however it closes) pays the prize once; watching its
// rewarded video pays it twice. A prize is never lost.

#include <array>
#include <vector>
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class CombineRewardedVideoButton;
class Image;

class WheelAdsMenuController : public MenuController {
public:
    /// The two icon skins: 0 cash, 1 diamond (sprite names).
    std::array<std::string, 2> m_IconSkins{"icons/coin", "icons/diamond"};
    /// The two prize icons, each with a text among its children: 0 once, 1 doubled.
    std::vector<Ref<Image>> m_Icons;
    Ref<CombineRewardedVideoButton> m_Button;

    /// Pays once (set by the wheel before opening the offer); cleared after it runs.
    std::function<void()> OnClose;
    /// Pays twice, after the video; cleared after it runs.
    std::function<void()> OnAdsFinished;

    static constexpr auto SceneFields() {
        return FieldsOf<WheelAdsMenuController>(
            MenuController::SceneFields(),
            field::Required("m_Icons", &WheelAdsMenuController::m_Icons),
            field::Required("m_Button", &WheelAdsMenuController::m_Button));
    }

    /// Opens the offer for a cash prize of `cash`.
    void ShowForCash(double cash);
    /// Opens the offer for a prize of `supercash` diamonds.
    void ShowForSupercash(int supercash);

    /// Closed without the video (its close button or any other way): pays once.
    void Dismiss() override;
    /// The video earned its reward: dismiss and pay twice.
    void OnVideoFinished();

private:
    void Open(int skin, const std::string& once, const std::string& twice);
};

}  // namespace vs
