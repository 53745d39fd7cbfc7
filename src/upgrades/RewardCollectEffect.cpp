#include "upgrades/RewardCollectEffect.h"

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"

namespace vs {

void RewardCollectEffect::ShowCollectEffect() {
    if (m_Collecting) {
        StopAllRoutines();
    }
    Finish();  // a reward still in flight lands now, so the new one cannot replace it
    m_Pending = std::exchange(OnEffectFinish, nullptr);
    if (!gameObject().activeInHierarchy()) {
        Finish();  // no routine can run on a hidden object: credit at once
        return;
    }
    if (GameManager* manager = GameManager::Instance.Get()) {
        manager->PlayAudioSource(m_AudioClip, 4.0f);
    }
    m_Collecting = true;
    StartRoutine(Collect());
    if (GameManager* manager = GameManager::Instance.Get()) {
        // A pause or quit would store the balance without the reward still flying.
        m_QuitBackup = manager->OnBeforeQuitBackup.Subscribe([this] {
            StopAllRoutines();
            Finish();
        });
    }
}

Routine RewardCollectEffect::Collect() {
    co_await WaitForSeconds(kFlightSeconds);
    for (int i = 0; i < kPulses; ++i) {
        if (GameObject* icon = m_EndMark.Get()) {
            icon->transform.localScale = icon->transform.localScale * kPulseScale;
            m_Pulsed = true;
        }
        co_await WaitForSeconds(kPulseHalfSeconds);
        if (GameObject* icon = m_EndMark.Get(); icon && m_Pulsed) {
            icon->transform.localScale = icon->transform.localScale * (1.0f / kPulseScale);
            m_Pulsed = false;
        }
        co_await WaitForSeconds(kPulseHalfSeconds);
    }
    Finish();
}

void RewardCollectEffect::Finish() {
    if (m_Pulsed) {
        if (GameObject* icon = m_EndMark.Get()) {
            icon->transform.localScale = icon->transform.localScale * (1.0f / kPulseScale);
        }
        m_Pulsed = false;
    }
    m_Collecting = false;
    m_QuitBackup.Unsubscribe();
    if (auto pending = std::exchange(m_Pending, nullptr)) {
        pending();
    }
}

void RewardCollectEffect::OnDisable() {
    // The routine ends with the object; its reward must not end with it.
    StopAllRoutines();
    Finish();
}

}  // namespace vs
