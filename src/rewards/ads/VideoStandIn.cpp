#include "rewards/ads/VideoStandIn.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ads/NetworkVideoButton.h"
#include "ui/menu/MenuText.h"

namespace vs {

void VideoStandIn::Awake() {
    NetworkVideoButton::SetScreen(this);
    if (m_SkipButton) m_SkipButton->onClick.AddListener(*this, [this] { Finish(false); });
    if (m_CloseButton) m_CloseButton->onClick.AddListener(*this, [this] { Finish(true); });
    gameObject().SetActive(false);
}

void VideoStandIn::OnDestroy() {
    if (NetworkVideoButton::Screen() == this) NetworkVideoButton::SetScreen(nullptr);
    // A video cut off by the end of the scene was not watched.
    if (auto end = std::exchange(m_OnEnd, nullptr)) end(false);
}

void VideoStandIn::Play(const std::string& network, const std::string& reward, double seconds,
                        std::function<void(bool watched)> onEnd) {
    // A video still playing is replaced and ends as unwatched.
    if (auto previous = std::exchange(m_OnEnd, std::move(onEnd))) previous(false);
    // A negative length becomes zero, so the video is over at once and Refresh offers Close.
    m_Length = std::max(seconds, 0.0);
    m_Remaining = m_Length;
    if (m_Network) m_Network->text = menu::Fill(menu::Localize("video_sponsor"), "{}", network);
    if (m_Reward) m_Reward->text = reward;
    gameObject().SetActive(true);
    gameObject().SetAsLastSibling();
    Refresh();
}

void VideoStandIn::Update() {
    if (!isPlaying() || m_Remaining <= 0.0) return;
    // Reaching zero does not end the video; it waits for Close.
    m_Remaining = std::max(0.0, m_Remaining - Time::unscaledDeltaTime());
    Refresh();
}

bool VideoStandIn::Finish(bool watched) {
    if (!isPlaying()) return false;
    // Hidden and cleared before the callback, so a callback that starts another video leaves that
    // one showing.
    gameObject().SetActive(false);
    auto end = std::exchange(m_OnEnd, nullptr);
    end(watched);
    return true;
}

void VideoStandIn::Refresh() {
    const bool over = m_Remaining <= 0.0;
    if (m_Countdown) {
        // Rounded up: 14.2 seconds left shows 15 and 0.3 shows 1.
        m_Countdown->text = over ? menu::Localize("video_done")
                                 : menu::Fill(menu::Localize("video_countdown"), "{}",
                                              std::to_string(static_cast<int>(std::ceil(m_Remaining))));
    }
    // With 6 of 15 seconds left the bar stands at 0.6; a zero length counts as full and avoids
    // dividing by zero.
    if (m_Progress) m_Progress->SetFillAmount(m_Length > 0.0 ? static_cast<float>(1.0 - m_Remaining / m_Length) : 1.0f);
    if (m_SkipButton) m_SkipButton->gameObject().SetActive(!over);
    if (m_CloseButton) m_CloseButton->gameObject().SetActive(over);
}

}  // namespace vs
