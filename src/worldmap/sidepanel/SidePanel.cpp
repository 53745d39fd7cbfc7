/*
 * Runs the drawer as a small state machine: shut, open, or moving between the two. A button or a
 * caller asks for a change through Toggle, Expand or Collapse, Slide records the start time and
 * both start positions, and Update works from those until the slide is over and the target becomes
 * the state. Awake has to run first, because it measures the width each slide travels and the rest
 * positions that OnDisable restores.
 */
#include "worldmap/sidepanel/SidePanel.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace vs {

void SidePanel::Awake() {
    m_State = State::COLLAPSED;
    if (auto* rect = GetComponent<RectTransform>()) {
        m_Width = rect->rect().width;
        m_SizeDelta = rect->sizeDelta();
        m_AnchorPos = rect->anchoredPosition();
    }
    if (Button* trigger = m_TriggerButton.Get()) trigger->onClick.AddListener(*this, [this] { Toggle(); });
    if (Button* close = m_CloseButton.Get()) close->onClick.AddListener(*this, [this] { Collapse(); });
    ShowMask(false);
    m_MapPosition = MapPlace();
    m_Ready = true;
}

void SidePanel::OnEnable() {
    CheckActive();
}

void SidePanel::OnDisable() {
    // Before Awake has run the saved positions are still zero, so restoring them would throw the
    // drawer and the map to the origin.
    if (!m_Ready || m_State == State::COLLAPSED) return;
    MapPlace(m_MapPosition);
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetSizeDelta(m_SizeDelta);
        rect->SetAnchoredPosition(m_AnchorPos);
    }
    ShowMask(false);
    m_State = State::COLLAPSED;
}

bool SidePanel::IsDue() {
    const std::optional<DateTime> unlock = PrefsExt::GetDate(Key::SIDEPANEL_UNLOCK_TIME);
    return unlock && *unlock <= GameManager::Now();
}

void SidePanel::CheckActive() {
    const bool due = IsDue();
    // OnEnable calls this too, so a drawer switched on before its date switches itself off again.
    if (gameObject().activeSelf() != due) gameObject().SetActive(due);
}

void SidePanel::Toggle() {
    // Presses during a slide are dropped: a new slide would start from a halfway position, still
    // travel the full width and end in the wrong place.
    if (m_State == State::MOVING) return;
    if (m_State == State::COLLAPSED) {
        Slide(State::EXPANDED);
    } else {
        Slide(State::COLLAPSED);
    }
}

void SidePanel::Expand() {
    if (m_State == State::COLLAPSED) Slide(State::EXPANDED);
}

void SidePanel::Collapse() {
    if (m_State == State::EXPANDED) Slide(State::COLLAPSED);
}

void SidePanel::Collapse(bool animation) {
    if (!gameObject().activeInHierarchy()) return;
    if (animation) {
        Collapse();
        return;
    }
    if (m_State != State::EXPANDED) return;
    // Undoes an opening in one step: with a width of 400 the drawer moves +400 and the map +200.
    Place(Place() + Vector2{m_Width, 0.0f});
    MapPlace(MapPlace() + Vector2{m_Width * 0.5f, 0.0f});
    m_State = State::COLLAPSED;
    ShowMask(false);
}

void SidePanel::Slide(State target) {
    m_State = State::MOVING;
    m_Target = target;
    m_Start = Time::time();
    m_P0 = Place();
    m_M0 = MapPlace();
}

void SidePanel::Update() {
    if (m_State != State::MOVING) return;
    const double elapsed = Time::time() - m_Start;
    // A duration of zero or less skips the division and finishes on the first Update.
    const float f = m_Duration > 0.0f ? std::clamp(static_cast<float>(elapsed / m_Duration), 0.0f, 1.0f) : 1.0f;
    const float end = m_Target == State::EXPANDED ? -m_Width : m_Width;
    const float offset = end * f;
    // Positions are computed from the start, not added up per frame, so rounding can't build up
    // and the clamp ends the slide exactly one width away. Opening with width 400, halfway
    // through: the offset is -200 for the drawer and -100 for the map.
    Place(m_P0 + Vector2{offset, 0.0f});
    MapPlace(m_M0 + Vector2{offset * 0.5f, 0.0f});
    if (f >= 1.0f) {
        m_State = m_Target;
        // The backdrop changes only here, so it appears after an opening has finished and stays up
        // until a closing has.
        ShowMask(m_Target == State::EXPANDED);
    }
}

Vector2 SidePanel::Place() const {
    const auto* rect = GetComponent<RectTransform>();
    return rect ? rect->anchoredPosition() : gameObject().transform.localPosition().xy();
}

void SidePanel::Place(Vector2 position) {
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(position);
    } else {
        gameObject().transform.SetLocalPosition({position.x, position.y, gameObject().transform.localPosition().z});
    }
}

Vector2 SidePanel::MapPlace() const {
    const GameObject* map = m_Map.Get();
    if (!map) return {};
    const auto* rect = map->GetComponent<RectTransform>();
    return rect ? rect->anchoredPosition() : map->transform.localPosition().xy();
}

void SidePanel::MapPlace(Vector2 position) {
    GameObject* map = m_Map.Get();
    if (!map) return;
    if (auto* rect = map->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(position);
    } else {
        map->transform.SetLocalPosition({position.x, position.y, map->transform.localPosition().z});
    }
}

void SidePanel::ShowMask(bool show) {
    if (GameObject* mask = m_Mask.Get()) mask->SetActive(show);
}

}  // namespace vs
