#pragma once
// The lucky wheel: ten prize sectors, ten spins per calendar day by the trusted
// clock at a price that rises with every spin, paid in cash on the normal
// wheel and in diamonds on the super wheel. The dial turns four times and comes
// to rest in a drawn sector; the offer menu then pays the prize once, or twice
// after a rewarded video, through the collect effect. It is the lucky-wheel
// seam while it exists. It is a layer of the world map screen: opened with
// Show(nested) over the map, closed by the map's close button.

#include <optional>
#include <vector>

#include "core/seams/Seams.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/layers/AbstractLayer.h"

namespace vs {

class AudioSource;
class Button;
class CollectButton;
class Image;
class RectTransform;
class Text;
class WheelAdsMenuController;

class LuckyWheelController : public AbstractLayer, public ILuckyWheel {
public:
    /// The price of the next spin in the wheel's currency.
    double m_PriceToDial = 100;
    /// Spins left today and the wheel's style (0 normal, 1 super).
    int m_RemainTimes = 10;
    int m_Style = 0;

    /// The spin button and the collect effect prizes fly with.
    Ref<Button> m_Button;
    Ref<CollectButton> m_CollectEffect;
    /// The button that closes the wheel (the map's close button), disabled while the dial turns.
    Ref<Button> m_CloseButton;
    Ref<Text> m_PriceLabel;
    Ref<Image> m_ButtonIcon;
    Ref<Text> m_RemainTimesLabel;
    /// The wallet counters prizes fly to.
    Ref<GameObject> m_CashIcon;
    Ref<GameObject> m_SuperCashIcon;
    /// The ten prize icons (icon k in sector k); the text on each icon's parent shows the prize.
    std::vector<Ref<Image>> m_Trophies;
    Ref<Image> m_Background;
    /// The dial (turned about its centre).
    Ref<Image> m_DialPanel;
    Ref<Text> m_Title;
    Ref<WheelAdsMenuController> m_AdsMenu;
    /// 0: the spinning hum (looped on the wheel's audio source); 1: played as the wheel slows down.
    std::vector<AudioClipPtr> m_AudioClips;
    Ref<AudioSource> m_AudioSource;

    static constexpr auto SceneFields() {
        return FieldsOf<LuckyWheelController>(
            AbstractLayer::SceneFields(), field::Required("m_Button", &LuckyWheelController::m_Button),
            field::Optional("m_CollectEffect", &LuckyWheelController::m_CollectEffect),
            field::Optional("m_CloseButton", &LuckyWheelController::m_CloseButton),
            field::Required("m_PriceLabel", &LuckyWheelController::m_PriceLabel),
            field::Optional("m_ButtonIcon", &LuckyWheelController::m_ButtonIcon),
            field::Required("m_RemainTimesLabel", &LuckyWheelController::m_RemainTimesLabel),
            field::Optional("m_CashIcon", &LuckyWheelController::m_CashIcon),
            field::Optional("m_SuperCashIcon", &LuckyWheelController::m_SuperCashIcon),
            field::Required("m_Trophies", &LuckyWheelController::m_Trophies),
            field::Optional("m_Background", &LuckyWheelController::m_Background),
            field::Required("m_DialPanel", &LuckyWheelController::m_DialPanel),
            field::Optional("m_Title", &LuckyWheelController::m_Title),
            field::Required("m_AdsMenu", &LuckyWheelController::m_AdsMenu),
            field::Optional("m_AudioClips", &LuckyWheelController::m_AudioClips),
            field::Optional("m_AudioSource", &LuckyWheelController::m_AudioSource));
    }

    /// The spin (the spin button): pays, turns the dial, then offers the prize.
    void OnClick();
    /// True while the wheel shows.
    [[nodiscard]] bool isShowing() const;
    /// True while the dial turns.
    [[nodiscard]] bool isSpinning() const { return m_Spinning; }
    /// The sector of the last stop (empty before one).
    [[nodiscard]] std::optional<int> lastSector() const { return m_LastSector; }
    /// The sector the next spin will stop in (tests pick it; empty: drawn).
    std::optional<int> m_NextTarget;

    // The seam.
    [[nodiscard]] bool IsInTutorialMode() const override { return m_IsGuidingMode; }
    /// Starts or ends the wheel's tutorial; while it runs, the wheel's next opening points at its
    /// spin button (the map's casino button leads there).
    void SetTutorialMode(bool on) override;

    /// The wheel is the lucky-wheel seam from its creation, not from its waking: it sleeps inside
    /// the map screen until it first opens, and the tutorial sets its mode before that.
    LuckyWheelController();
    void Awake() override;
    /// Each opening: the day's allowance, the style, the prize texts and the price.
    void OnEnable() override;
    /// Turns the dial while a spin runs.
    void Update() override;
    /// Closed while the dial turns: it stops on its target and the prize is offered.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void RefreshRemainTimes();
    void RefreshPrice();
    void StartRotation();
    void Stop();
    void PayPrize(int sector, int factor);
    void SetButtonsEnabled(bool enabled);

    bool m_IsGuidingMode = false;
    bool m_Spinning = false;
    bool m_SlowingDown = false;
    float m_Velocity = 0.0f;
    float m_InitialVelocity = 0.0f;
    float m_Elapsed = 0.0f;
    float m_TargetAngle = 0.0f;
    float m_StartAngle = 0.0f;
    std::optional<int> m_LastSector;
    SeamToken m_Install;
};

}  // namespace vs
