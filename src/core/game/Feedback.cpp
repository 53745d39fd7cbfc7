/*
 * Routes the game's sound effects through the PlayAudioSource overloads, which drop a sound when
 * the setting is off, the source or clip is missing, or MayPlay refuses it. Settings are read
 * again on every call, so a change applies from the next sound. Localized texts, music and the
 * stars menu are reached through Seams.
 */
#include "core/game/Feedback.h"

#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Random.h"

namespace vs {

bool Feedback::isAudioOn() {
    // The preference is stored inverted: true means silence.
    return !PrefsExt::GetBool(Key::NOSOUND);
}

void Feedback::TurnOnAudio(bool on) {
    PrefsExt::SetBool(Key::NOSOUND, !on);
}

bool Feedback::isMusicOn() {
    return Seams::Get().theme->IsMusicOn();
}

void Feedback::TurnOnMusic(bool on) {
    Seams::Get().theme->TurnOnMusic(on);
}

bool Feedback::MayPlay(const AudioSource& source) const {
    if (!m_IsStageCovered || !m_IsStageCovered()) {
        return true;
    }
    const AudioSource* own = m_AudioSource.Get();
    // While the stage is covered and the hub has no source of its own, nothing may play.
    return own && source.outputAudioMixerGroup == own->outputAudioMixerGroup;
}

void Feedback::PlayAudioSource(AudioSource* source, float scale, bool loop) {
    if (!isAudioOn() || !source || !MayPlay(*source)) {
        return;
    }
    if (loop) {
        // Play uses the source's own settings, so scale has no effect here.
        source->Play();
    } else {
        source->PlayOneShot(source->clip, scale);
    }
}

void Feedback::PlayAudioSource(AudioSource* source, const AudioClipPtr& clip, float scale) {
    if (!isAudioOn() || !source || !clip || !MayPlay(*source)) {
        return;
    }
    source->PlayOneShot(clip, scale);
}

void Feedback::PlayAudioSource(const AudioClipPtr& clip, float scale) {
    PlayAudioSource(m_AudioSource.Get(), clip, scale);
}

void Feedback::OnButtonClicked(bool isConfig) {
    if (!isConfig && m_AudioClicked.size() > 1) {
        PlayAudioSource(m_AudioClicked[1], 1.0f);
    }
}

void Feedback::PlayGraceful() {
    PlayAudioSource(m_AudioClipGraceful, 5.0f);
}

void Feedback::PlayUpgradeSuccess() {
    PlayAudioSource(m_AudioUpgradeSuccess, 1.0f);
}

void Feedback::OnMenuShow() {
    PlayAudioSource(m_AudioShowMenu, 3.0f);
}

void Feedback::Alert(std::string_view key) { Alert(key, {}); }

void Feedback::Alert(std::string_view key, std::string_view argument) {
    // Without a listener neither the sound nor the localization happens.
    if (OnAlert.Count() == 0) {
        return;
    }
    std::string text = Seams::Get().texts->Localize(key);
    // Only the first "{0}" is replaced; the overload without an argument replaces it with empty
    // text.
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, argument);
    }
    PlayAudioSource(m_AudioSource.Get(), m_AudioAlert, 1.0f);
    OnAlert.Invoke(std::move(text));
}

void Feedback::ShowRateMenu(float probablity) {
    if (PrefsExt::GetInt(Key::GOOD_RATE_COUNT) > 1) {
        return;
    }
    // Set before the draw, so it is recorded even when no menu appears.
    PrefsExt::SetBool(Key::DID_SIGNIFICANT_EVENT, true);
    if (Random::value() <= probablity) {
        Seams::Get().menus->ShowStarsMenu();
    }
}

}  // namespace vs
