/*
 * Carries one network's video from the press to its reward across two threads. ShowRewardedViedo
 * registers the button and raises its flags before the client starts; the handlers record what the
 * client reports, and LateUpdate frees the screen, pays the reward and then asks for the next ad.
 * s_Playing is shared by all buttons, so each path that ends a video has to clear it.
 */
#include "rewards/ads/NetworkVideoButton.h"

#include "core/game/GameManager.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "rewards/ads/CombineRewardedVideoButton.h"
#include "rewards/ads/SDKConfigManager.h"

namespace vs {

std::atomic<NetworkVideoButton*>& NetworkVideoButton::Initiator() const {
    return s_Initiators[static_cast<std::size_t>(m_Network)];
}

void NetworkVideoButton::Awake() {
    if (SDKConfigManager* manager = SDKConfigManager::Instance()) {
        // The manager owns the client and the button only borrows it, so the manager must outlive
        // the button.
        m_Client = manager->Network(m_Network);
    }
    if (m_Client) {
        m_Client->AddListener(*this);
    }
}

void NetworkVideoButton::OnDestroy() {
    if (m_Client) {
        m_Client->RemoveListener(*this);
    }
    NetworkVideoButton* self = this;
    // Clears the slot only while it still holds this button; another button of the same network
    // that has registered since stays in place.
    Initiator().compare_exchange_strong(self, nullptr);
    if (m_Showing.exchange(false)) {
        // The scene goes away under the video: the screen is no longer held.
        s_Playing = false;
    }
}

void NetworkVideoButton::Initialize() {
    Request();
}

void NetworkVideoButton::Request() {
    if (m_Client) {
        m_Client->Request(Time::time());
    }
}

void NetworkVideoButton::OnEnable() {
    if (m_Client && m_Client->state() == SimulatedAdNetwork::AdState::Empty) {
        Request();
    }
}

bool NetworkVideoButton::IsRewardedVideoReady() const {
    return m_Client && m_Client->IsReady(Time::time());
}

void NetworkVideoButton::ShowRewardedViedo() {
    if (s_Playing || !m_Client) {
        return;
    }
    if (!IsRewardedVideoReady()) {
        if (m_Network == AdNetworkId::AdColony) {
            Request();  // an expired ad: ask again and stop quietly
        } else if (GameManager* gm = GameManager::Instance.Get()) {
            gm->Alert("video_not_available");
        }
        return;
    }
    // All of this comes before Show because the client may report from its own thread at once, and
    // a later store would wipe out that report.
    m_AdFinished.store(false);
    m_AdClosed.store(false);
    Initiator().store(this);
    m_Showing.store(true);
    s_Playing = true;
    // A refused video is rolled back, or s_Playing would block every later press.
    if (!m_Client->Show(Time::time(), s_Screen, m_RewardText)) {
        Initiator().store(nullptr);
        m_Showing.store(false);
        s_Playing = false;
    }
}

void NetworkVideoButton::OnAdRewarded(bool completed) {
    NetworkVideoButton* self = this;
    // The swap succeeds once per video, and only for the button that started it, so a repeated
    // report cannot change the result.
    if (Initiator().compare_exchange_strong(self, nullptr)) {
        m_AdFinished.store(completed);
    }
}

void NetworkVideoButton::OnAdClosed() {
    m_RequestWanted.store(true);
    if (m_Showing.load()) {
        m_AdClosed.store(true);
    }
}

void NetworkVideoButton::OnAdExpiring() {
    m_RequestWanted.store(true);
}

void NetworkVideoButton::OnAdFailedToLoad(const std::string& message) {
    log::Info("ADS", "HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
}

void NetworkVideoButton::LateUpdate() {
    // The close is taken first: a reward stored before it is then visible to the next read.
    if (m_AdClosed.exchange(false)) {
        const bool finished = m_AdFinished.exchange(false);
        m_Showing.store(false);
        // The screen is free again whether or not the video earned its reward.
        s_Playing = false;
        CombineRewardedVideoButton::isShowing = false;
        if (finished && OnAdFinished) {
            OnAdFinished();
            OnRewarded();
        }
    }
    if (m_RequestWanted.exchange(false)) {
        Request();
    }
}

}  // namespace vs
