#pragma once
// The sound of a button: its click plays the game's standard click, or the
// button's own sound when it has one. Configuration buttons (the settings'
// switches) get no standard click. Where no game manager runs yet (the title
// screen) the interface's own source plays it (InterfaceSounds). While the
// pointer holds the button down it swells by m_ScaleFactor.

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/math/Vector.h"
#include "ui/effects/ScaleShare.h"

namespace vs {

class Button;

class ButtonClick : public Behaviour {
public:
    /// A configuration button: the standard click is not played for it.
    bool m_IsConfigButton = true;
    /// The button's own sound, played instead of the standard click; or none.
    AudioClipPtr m_AudioClip;
    /// The button's click plays the sound. Off for a button whose own code
    /// decides when it clicks (it calls PlayAudio()).
    bool m_PlayAudioOnClick = true;
    /// The button that clicks; found on this object when the scene sets none.
    Ref<Button> m_Button;
    /// How much the button swells while it is held down.
    float m_ScaleFactor = 1.2f;
    /// The button's local scale when it was set up.
    Vector3 m_Scale = Vector3::One();

    /// Plays the button's sound now: its own clip at volume scale 1 on the
    /// game's main source, else the standard click unless it is a configuration
    /// button. Nothing while sound is off.
    void PlayAudio();

    /// Remembers the scale and hooks the sound to the click.
    void Awake() override;
    /// Swells the button while it is held, back when it is let go.
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(Remapper& remap) override;

private:
    /// The swell rides on whatever else scales the button (a pulse, a counter's reward pulse).
    ScaleShare m_Swell;
};

}  // namespace vs
