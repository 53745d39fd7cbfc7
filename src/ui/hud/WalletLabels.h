#pragma once
// The HUD's numbers: cash, diamonds and the idle cash rate. Each label follows
// the game manager's events, so it shows the loaded values from the first
// frame on and every change after it. With ambient motion the cash figure
// rolls up to a new value and its icon pulses when cash arrives.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"
#include "ui/effects/ScaleShare.h"

namespace vs {

class Text;

/// What a wallet label shows.
enum class WalletFigure {
    Cash,       ///< the total cash, in cash notation
    SuperCash,  ///< the diamonds, as a plain number
    IdleRate,   ///< the idle cash rate per second, in cash notation with "/s"
};

class WalletLabel : public Behaviour {
public:
    WalletFigure m_Figure = WalletFigure::Cash;
    Ref<Text> m_Text;  ///< the label to fill (else the Text on this object)
    /// The counter's icon, which pulses when cash arrives (may be none).
    Ref<GameObject> m_Icon;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<WalletLabel>(field::Optional("m_Figure", &WalletLabel::m_Figure),
                                     field::Optional("m_Text", &WalletLabel::m_Text),
                                     field::Optional("m_Icon", &WalletLabel::m_Icon));
    }

    /// Seconds the cash figure takes to roll up (or down) to a new value.
    static constexpr double kRollSeconds = 0.45;
    /// How much the figure swells when cash arrives.
    static constexpr float kArrivalSwell = 0.12f;
    /// How much the counter's icon grows at the height of its pulse when cash arrives.
    static constexpr float kIconPulse = 0.25f;

    void OnEnable() override;
    void OnDisable() override;
    /// Rolls the cash figure and eases the counter's swell (only with ambient motion).
    void Update() override;

    /// Writes the current figure into the label; with ambient motion, the cash figure rolls
    /// there from what it shows and swells when the cash grew.
    void Refresh();
    /// The cash the label shows now (the rolled value while it rolls).
    [[nodiscard]] double ShownCash() const { return m_Shown; }

private:
    void ShowCash(double cash);
    void Swell(float amount);

    double m_Shown = 0.0;
    double m_RollFrom = 0.0;
    double m_RollTo = 0.0;
    double m_RollStart = -1.0;
    bool m_HasShown = false;
    double m_SwellStart = -1.0;
    Vector3 m_TextRest = Vector3::One();
    /// The icon's pulse rides on the reward pulse the effects layer gives the same icon.
    ScaleShare m_IconPulse;
};

}  // namespace vs
