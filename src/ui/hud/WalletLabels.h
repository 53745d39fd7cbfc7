#pragma once
// The HUD's numbers: cash, diamonds and the idle cash rate. Each label follows
// the game manager's events, so it shows the loaded values from the first
// frame on and every change after it.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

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

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<WalletLabel>(field::Optional("m_Figure", &WalletLabel::m_Figure),
                                     field::Optional("m_Text", &WalletLabel::m_Text));
    }

    void OnEnable() override;
    void OnDisable() override;

    /// Writes the current figure into the label.
    void Refresh();
};

}  // namespace vs
