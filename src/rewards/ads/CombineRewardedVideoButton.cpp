/*
 * Puts several ad networks behind one rewarded-video button. Awake() finds the UI button and
 * switches the component off when there are no settings; Start() adds the network buttons to the
 * same game object. A press hands the owner's callback and reward text to the networks, then plays
 * one that is ready, while LateUpdate() keeps the UI button's state in step with readiness.
 */
#include "rewards/ads/CombineRewardedVideoButton.h"

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "rewards/ads/SDKConfigManager.h"

namespace vs {
namespace {

template <typename T>
Ref<T> AddNetwork(GameObject& host) {
    T& button = host.AddComponent<T>();
    button.m_OverrideOnClick = true;
    return Ref<T>(&button);
}

bool Ready(const NetworkVideoButton* button) {
    return button && button->IsRewardedVideoReady();
}

}  // namespace

void CombineRewardedVideoButton::Awake() {
    if (!m_Button) {
        m_Button = gameObject().GetComponent<Button>();
    }
    const SDKConfigManager* manager = SDKConfigManager::Instance();
    if (!manager || !manager->config()) {
        // A game without videos: the button never plays and never takes a press.
        RefreshButton();
        SetEnabled(false);
    }
}

void CombineRewardedVideoButton::Start() {
    // Made here rather than at waking: components added while a scene wakes would not wake.
    AddNetworkButtons();
    RewardedVideoButton::Start();
}

void CombineRewardedVideoButton::AddNetworkButtons() {
    const SDKConfigManager* manager = SDKConfigManager::Instance();
    // A filled AdColony reference means the set was already made, so a repeated call adds no
    // second set.
    if (!manager || !manager->config() || m_AdColonyRVButton) {
        return;
    }
    GameObject& host = gameObject();
    m_AdColonyRVButton = AddNetwork<AdColonyRewardedVideoButton>(host);
    m_CharboostRVButton = AddNetwork<ChartboostRewardedVideoButton>(host);
    m_VungleRewaredButton = AddNetwork<VungleRewardedVideoButton>(host);
    if (!manager->DisableAdmobOnAndroid()) {
        m_AdMobRVButton = AddNetwork<AdMobRewardedVideoButton>(host);
    }
}

bool CombineRewardedVideoButton::IsRewardedVideoReady() const {
    return Ready(m_AdColonyRVButton.Get()) || Ready(m_AdMobRVButton.Get()) || Ready(m_CharboostRVButton.Get()) ||
           Ready(m_VungleRewaredButton.Get());
}

void CombineRewardedVideoButton::ShowRewardedViedo() {
    if (!enabled() || IsPlaying()) {
        return;  // inert, or a second press while a video plays
    }
    NetworkVideoButton* networks[] = {m_AdColonyRVButton.Get(), m_AdMobRVButton.Get(), m_CharboostRVButton.Get(),
                                      m_VungleRewaredButton.Get()};
    // Copied at every press, so whichever network plays uses the callback and text the owner has
    // set by now.
    for (NetworkVideoButton* network : networks) {
        if (network) {
            network->OnAdFinished = OnAdFinished;
            network->m_RewardText = m_RewardText;
        }
    }
    NetworkVideoButton* chosen = nullptr;
    if (Ready(m_AdColonyRVButton.Get())) {
        chosen = m_AdColonyRVButton.Get();
    } else {
        if (m_AdColonyRVButton) m_AdColonyRVButton->Request();  // ready next time
        // Reached only when AdColony has no video; the order is AdMob, Chartboost, Vungle. Ready()
        // accepts null, so a switched-off AdMob is simply passed over.
        for (NetworkVideoButton* network : {networks[1], networks[2], networks[3]}) {
            if (Ready(network)) {
                chosen = network;
                break;
            }
        }
    }
    if (!chosen) {
        if (GameManager* gm = GameManager::Instance.Get()) gm->Alert("video_not_available");
        return;
    }
    // Raised before the video starts, so a pause caused by showing it already finds the flag set.
    // The early returns above leave it untouched.
    isShowing = true;
    m_LastChosen = Ref<NetworkVideoButton>(chosen);
    chosen->ShowRewardedViedo();
}

void CombineRewardedVideoButton::LateUpdate() {
    RefreshButton();
}

void CombineRewardedVideoButton::RefreshButton() {
    if (Button* target = m_Button.Get()) {
        // All three conditions are worked out afresh on each call, as a network's readiness can
        // change without a press.
        target->SetInteractable(enabled() && IsRewardedVideoReady() && !IsPlaying());
    }
}

}  // namespace vs
