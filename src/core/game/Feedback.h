#pragma once
// The hub's feedback to the player: the game-wide sound effects, the short
// alerts and the rating prompt. Sounds follow the sound setting and, while a
// screen covers the stage (the world map), only sources routed to the hub's
// own mixer group are heard. A plain part of the game manager, which sets it
// up and forwards its operations here; it needs no scene of its own.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"

namespace vs {

class AudioSource;

class Feedback {
public:
    /// Nothing covers the stage.
    Feedback() = default;
    /// `isStageCovered` says whether a screen covers the stage now.
    explicit Feedback(std::function<bool()> isStageCovered) : m_IsStageCovered(std::move(isStageCovered)) {}

    // ---- scene fields (set by the builder) ------------------------------------------
    /// The hub's own source (the game manager takes the one on its object when unset);
    /// its mixer group is the one heard while the stage is covered.
    Ref<AudioSource> m_AudioSource;
    AudioClipPtr m_AudioAlert;
    /// Button clicks; element 1 is the click of an ordinary button.
    std::vector<AudioClipPtr> m_AudioClicked;
    AudioClipPtr m_AudioClipGraceful;
    AudioClipPtr m_AudioUpgradeSuccess;
    AudioClipPtr m_AudioShowMenu;

    /// Raised by Alert with the localized text.
    Event<std::string> OnAlert;

    // ---- settings ---------------------------------------------------------------------
    /// The stored sound setting (on unless switched off).
    [[nodiscard]] static bool isAudioOn();
    static void TurnOnAudio(bool on = true);
    /// The music setting, kept by the theme.
    [[nodiscard]] static bool isMusicOn();
    static void TurnOnMusic(bool on = true);

    // ---- sounds -----------------------------------------------------------------------
    /// Plays `source`'s own clip: as set up (looping) when `loop`, else once at `scale`.
    void PlayAudioSource(AudioSource* source, float scale = 1.0f, bool loop = false);
    /// Plays `clip` once on `source` at `scale`.
    void PlayAudioSource(AudioSource* source, const AudioClipPtr& clip, float scale = 1.0f);
    /// Plays `clip` once on the hub's own source.
    void PlayAudioSource(const AudioClipPtr& clip, float scale = 1.0f);
    /// The click of a button; configuration buttons (`isConfig`) click on their own.
    void OnButtonClicked(bool isConfig);
    void PlayGraceful();
    void PlayUpgradeSuccess();
    /// The sound of a menu that opens.
    void OnMenuShow();

    // ---- alerts and prompts -----------------------------------------------------------
    /// With a listener on OnAlert: plays the alert sound and sends the localized text of `key`.
    void Alert(std::string_view key);
    /// Alert(key) with "{0}" in the localized text replaced by `argument`.
    void Alert(std::string_view key, std::string_view argument);
    /// Unless the player rated well twice: sets "did_significant_event" and shows the
    /// stars menu with probability `probablity`.
    void ShowRateMenu(float probablity = 0.1f);

private:
    [[nodiscard]] bool MayPlay(const AudioSource& source) const;

    std::function<bool()> m_IsStageCovered;
};

}  // namespace vs
