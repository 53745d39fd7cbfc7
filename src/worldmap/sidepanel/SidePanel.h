#pragma once
// The drawer on the world map screen: it slides in from the screen's edge
// while the map slides half as far, with a backdrop behind it while open. It is
// shown only once the stored unlock date (set when a further stage was first
// unlocked, plus the map screen's waiting hours) has passed by the trusted clock.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class Button;

class SidePanel : public Behaviour {
public:
    enum class State { COLLAPSED = 0, EXPANDED = 1, MOVING = 2 };

    /// Seconds of a slide.
    float m_Duration = 0.3f;
    Ref<Button> m_TriggerButton;  ///< toggles the drawer
    Ref<Button> m_CloseButton;    ///< closes it
    Ref<GameObject> m_Map;        ///< the map scenery that moves with the drawer
    Ref<GameObject> m_Mask;       ///< the backdrop shown while the drawer is open

    /// What a scene builder owes the drawer.
    static constexpr auto SceneFields() {
        return FieldsOf<SidePanel>(field::Optional("m_Duration", &SidePanel::m_Duration),
                                   field::Required("m_TriggerButton", &SidePanel::m_TriggerButton),
                                   field::Optional("m_CloseButton", &SidePanel::m_CloseButton),
                                   field::Optional("m_Map", &SidePanel::m_Map),
                                   field::Optional("m_Mask", &SidePanel::m_Mask));
    }

    /// Measures the drawer, wires the buttons, hides the backdrop, remembers where things are.
    void Awake() override;
    /// Checks the unlock date again (CheckActive).
    void OnEnable() override;
    /// Puts everything back where it was when the drawer goes away mid-way or open.
    void OnDisable() override;
    void Update() override;

    /// Slides open, if shut.
    void Expand();
    /// Slides shut, if open.
    void Collapse();
    /// Only while shown: with `animation`, Collapse(); otherwise shuts at once if open.
    void Collapse(bool animation);
    /// Shows the drawer's object exactly when the stored unlock date is set and has passed.
    void CheckActive();
    /// Whether the drawer is due: the stored unlock date is set and not later than the trusted now.
    [[nodiscard]] static bool IsDue();

    [[nodiscard]] State state() const { return m_State; }
    [[nodiscard]] float width() const { return m_Width; }

private:
    void Toggle();
    void Slide(State target);
    [[nodiscard]] Vector2 Place() const;
    void Place(Vector2 position);
    [[nodiscard]] Vector2 MapPlace() const;
    void MapPlace(Vector2 position);
    void ShowMask(bool show);

    State m_State = State::COLLAPSED;
    State m_Target = State::COLLAPSED;
    float m_Width = 0.0f;
    Vector2 m_SizeDelta{};
    Vector2 m_AnchorPos{};
    Vector2 m_MapPosition{};
    double m_Start = 0.0;
    Vector2 m_P0{};
    Vector2 m_M0{};
    bool m_Ready = false;
};

}  // namespace vs
