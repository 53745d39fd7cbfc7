#pragma once
// The side panel's content: the rows of the stages, the doubled collect of all
// other stages' idle cash by rewarded video, and the timed doubling of idle
// income by another video. Both buttons take presses exactly while other
// stages have idle cash to collect and the list has more than one row.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class CollectButton;
class RectTransform;
class SidePanel;
class SidebarItemController;

class SidebarController : public Behaviour {
public:
    /// Height of one row in the list.
    static constexpr float kRowHeight = 110.0f;

    Ref<SidePanel> m_SidePanel;
    Ref<CollectButton> m_CollectX2;  ///< the doubled collect (after a rewarded video)
    Ref<Button> m_BoostButton;       ///< the idle-income doubling (after a rewarded video)
    std::vector<Ref<SidebarItemController>> m_Items;  ///< one per stage, scene order
    Ref<RectTransform> m_ScorllView;  ///< the list, as high as the rows it shows
    int m_MaxItemsInView = 8;
    int m_BoostDuration = 600;

    /// What a scene builder owes the content.
    static constexpr auto SceneFields() {
        return FieldsOf<SidebarController>(
            field::Optional("m_SidePanel", &SidebarController::m_SidePanel),
            field::Required("m_CollectX2", &SidebarController::m_CollectX2),
            field::Required("m_BoostButton", &SidebarController::m_BoostButton),
            field::Required("m_Items", &SidebarController::m_Items),
            field::Optional("m_ScorllView", &SidebarController::m_ScorllView),
            field::Optional("m_MaxItemsInView", &SidebarController::m_MaxItemsInView),
            field::Optional("m_BoostDuration", &SidebarController::m_BoostDuration));
    }

    /// Answers the "Reset" message that purchases broadcast over the map screen.
    void Awake() override;
    /// Refreshes the rows and wires the two video buttons.
    void Start() override;
    /// Each time the drawer shows again: the rows of stages opened meanwhile appear.
    void OnEnable() override;
    /// Both buttons take presses exactly when Sum() > 0 and more than one row shows.
    void Update() override;

    /// Refreshes every row and sets the list's height: min(rows shown, m_MaxItemsInView) × kRowHeight.
    void Reset();
    /// The idle cash of every listed stage other than the current one.
    [[nodiscard]] double Sum() const;
    /// Collects every listed stage's idle cash (the current one's included) and pays the other
    /// stages' sum × `factor` without the wallet's income factor; nothing when there is none.
    void Collect(double factor = 1.0);
    /// Rows shown now.
    [[nodiscard]] int ShownRows() const;
    /// The list's height now.
    [[nodiscard]] float ListHeight() const;

private:
    void OnBoostClicked();
    void OnCollectClicked();
    bool m_Wired = false;
};

}  // namespace vs
