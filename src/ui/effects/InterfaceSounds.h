#pragma once
// The interface's own sounds on screens where no game manager runs (the title
// screen): one sound source for the whole run, on the object of the services
// that outlive scene loads, so that a press which leaves its screen (the Play
// button) is still heard to its end. The first one made is the instance.

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace vs {

class AudioSource;

class InterfaceSounds : public Behaviour {
public:
    /// The interface's sounds of this run, or none.
    static inline Ref<InterfaceSounds> instance;

    /// The standard button click; read by name on first use unless the scene set it.
    AudioClipPtr m_Click;
    std::string m_ClickName = "click";

    /// Plays `clip` once at volume scale 1, unless sound is off or the clip is missing.
    void Play(const AudioClipPtr& clip);
    /// Plays the standard button click.
    void PlayClick();

    /// Becomes the instance if there is none; takes the source on its object.
    void Awake() override;
    void RemapReferences(Remapper& remap) override;

private:
    Ref<AudioSource> m_AudioSource;
};

}  // namespace vs
