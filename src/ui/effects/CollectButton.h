#pragma once
// A button that pays out with a burst of coins (or diamonds) flying to a
// counter: its owner sets OnEffectFinish just before ShowCollectEffect and
// grants the reward there. The burst and its collect routine run on the
// scene's EffectionManager, which outlives the menu the button sits on; the
// button is switched off until the routine ends. Without a manager the reward
// is granted at once.

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Color.h"

namespace vs {

class Button;

class CollectButton : public Behaviour {
public:
    /// Runs once when the collect routine ends; a new assignment replaces the old one. Not copied.
    std::function<void()> OnEffectFinish;
    /// Where the burst starts (else this button) and the counter it flies to (the manager's
    /// counter icon takes its place when it has one).
    Ref<GameObject> m_StartMark;
    Ref<GameObject> m_EndMark;
    /// Coins (true) or diamonds.
    bool m_IsCoin = true;
    /// The button (else the Button on this object, taken when the button wakes).
    Ref<Button> m_Button;

    /// What a scene builder owes the button: nothing required.
    static constexpr auto SceneFields() {
        return FieldsOf<CollectButton>(field::Optional("m_StartMark", &CollectButton::m_StartMark),
                                       field::Optional("m_EndMark", &CollectButton::m_EndMark),
                                       field::Optional("m_IsCoin", &CollectButton::m_IsCoin),
                                       field::Optional("m_Button", &CollectButton::m_Button));
    }

    void Awake() override;
    /// The tint of a button that takes no press.
    static constexpr Color kDisabledTint = Color::FromBytes(128, 128, 128, 160);

    /// Whether the button takes presses.
    [[nodiscard]] bool interactable() const;
    /// Lets the button take presses or not; one that takes none is tinted grey.
    void SetInteractable(bool interactable);

    /// Starts the burst from the start mark to the end mark; OnEffectFinish runs when the routine
    /// ends (and is cleared first, so a callback may set the next one).
    void ShowCollectEffect();
    void ShowCollectEffect(bool isCoin);
};

}  // namespace vs
