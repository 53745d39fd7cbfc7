#pragma once
// The rating menu: one to five stars. Four or five send the player to the
// game's store page to rate it (and count a good rating, after two of which the
// game stops asking); fewer only thank the player.

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class Text;
class Toggle;

class StarsMenuController : public MenuController {
public:
    static constexpr std::array<std::string_view, 5> MSG_KEYS{"msg_for_1_star", "msg_for_2_stars",
                                                              "msg_for_3_stars", "msg_for_4_stars",
                                                              "msg_for_5_stars"};

    /// The newest menu that woke, while it lives.
    [[nodiscard]] static StarsMenuController* Live() { return s_Live.Get(); }
    /// The rating menu of the running scene; empty when there is none.
    static constexpr InstanceView<StarsMenuController, &StarsMenuController::Live> instance{};

    /// The message under the stars.
    Ref<Text> m_Text;
    /// Star 1 first.
    std::vector<Ref<vs::Toggle>> m_Stars;
    Ref<Button> m_Submit;
    Ref<Button> m_Cancel;

    /// A copy keeps these.
    static constexpr auto SceneFields() {
        return FieldsOf<StarsMenuController>(MenuController::SceneFields(),
                                             field::Required("m_Text", &StarsMenuController::m_Text),
                                             field::Required("m_Stars", &StarsMenuController::m_Stars),
                                             field::Required("m_Submit", &StarsMenuController::m_Submit),
                                             field::Optional("m_Cancel", &StarsMenuController::m_Cancel));
    }

    /// The stars lit now.
    [[nodiscard]] int TotalStars() const { return m_TotalStars; }
    /// Lights the first `n` stars and shows their message.
    void SetStars(int n);
    /// Star `index` (0-based) was switched on or off by the player.
    void OnStarChanged(int index, bool isOn);
    /// Closes, logs the rating; four or five stars open the store page, fewer thank.
    void Submit();
    /// Opens the game's store page with the system.
    static void OpenRateUrl();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool m_Setting = false;
    int m_TotalStars = 5;
    static inline Ref<StarsMenuController> s_Live;
};

}  // namespace vs
