#pragma once
// The screen the simulated networks play their videos on: a full-screen panel
// with the network's name, the reward it promises and a countdown. The player
// watches it to the end (then closes it and earns the reward) or skips it
// (and earns nothing). One per scene; it is the networks' screen while it exists.

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "rewards/ads/SimulatedAdNetwork.h"

namespace vs {

class Button;
class Image;
class Text;

class VideoStandIn : public Behaviour, public AdVideoScreen {
public:
    Ref<Text> m_Network;
    Ref<Text> m_Reward;
    Ref<Text> m_Countdown;
    /// The progress bar of the video (a filled image).
    Ref<Image> m_Progress;
    /// Skip: ends the video unwatched. Close: shown once the countdown has run out.
    Ref<Button> m_SkipButton;
    Ref<Button> m_CloseButton;

    static constexpr auto SceneFields() {
        return FieldsOf<VideoStandIn>(field::Required("m_Network", &VideoStandIn::m_Network),
                                      field::Required("m_Reward", &VideoStandIn::m_Reward),
                                      field::Required("m_Countdown", &VideoStandIn::m_Countdown),
                                      field::Optional("m_Progress", &VideoStandIn::m_Progress),
                                      field::Required("m_SkipButton", &VideoStandIn::m_SkipButton),
                                      field::Required("m_CloseButton", &VideoStandIn::m_CloseButton));
    }

    void Play(const std::string& network, const std::string& reward, double seconds,
              std::function<void(bool watched)> onEnd) override;
    /// Ends the video: `watched` as if watched to the end and closed, else skipped.
    /// False when no video plays.
    bool Finish(bool watched);
    [[nodiscard]] bool isPlaying() const { return static_cast<bool>(m_OnEnd); }
    /// Seconds left of the playing video.
    [[nodiscard]] double remaining() const { return m_Remaining; }

    /// Becomes the networks' screen, wires its buttons and hides itself.
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();

    std::function<void(bool)> m_OnEnd;
    double m_Length = 0.0;
    double m_Remaining = 0.0;
};

}  // namespace vs
