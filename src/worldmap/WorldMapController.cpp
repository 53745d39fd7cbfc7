/*
 * Ties the map screen's opening and closing to the panels, the scroll position and the layer stack
 * around it. Enabling hides the game's top panel, scrolls to the current land, and then settles
 * the layers; disabling empties the stack and puts the panels back. In between, OnLayersChanged
 * keeps the side panel and the touch monitor opposite to the stack, on when it is empty and off
 * otherwise.
 */
#include "worldmap/WorldMapController.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "ui/camera/ScalableScrollView.h"
#include "worldmap/MapTouchEventMonitor.h"
#include "worldmap/sidepanel/SidePanel.h"

namespace vs {

MapTouchEventMonitor* WorldMapController::m_TouchEventMonitor() const {
    return gameObject().GetComponent<MapTouchEventMonitor>();
}

void WorldMapController::ScrollToLeft() {
    if (ScalableScrollView* area = m_ScrollArea.Get()) area->SetHorizontalNormalizedPosition(0.0f);
}

void WorldMapController::ScrollToRight() {
    if (ScalableScrollView* area = m_ScrollArea.Get()) area->SetHorizontalNormalizedPosition(1.0f);
}

void WorldMapController::ScrollToCenter() {
    if (ScalableScrollView* area = m_ScrollArea.Get()) area->SetHorizontalNormalizedPosition(0.5f);
}

void WorldMapController::ScrollTo(float pos) {
    if (ScalableScrollView* area = m_ScrollArea.Get()) area->ScrollTo(pos);
}

// There is room for one action, so a second call replaces an action still waiting.
void WorldMapController::SetAfterMapOpened(std::function<void()> action) {
    if (ScalableScrollView* area = m_ScrollArea.Get()) area->AfterEnabled = std::move(action);
}

void WorldMapController::ShowCurrentLand() {
    // One land per screen, left to right: the map opens on the land being played.
    if (GameManager* manager = GameManager::Instance.Get()) {
        // Land ids 0, 1 and 2 become positions 0, 0.5 and 1; ids outside that range are clamped,
        // so 3 also gives 1.
        ScrollTo(static_cast<float>(std::clamp(manager->GetLandID(), 0, 2)) * 0.5f);
    }
}

void WorldMapController::Awake() {
    m_Install = Seams::Get().worldMap.Install(*this);
}

void WorldMapController::OnDestroy() {
    m_Install.Reset();
}

void WorldMapController::Start() {
    if (Button* close = m_Close.Get()) {
        close->onClick.AddListener(*this, [this] { OnClose(); });
    }
}

void WorldMapController::OnClose() {
    // A false result means the map itself has to close, which runs OnDisable and clears the
    // remaining layers.
    if (!RemoveLayer()) {
        gameObject().SetActive(false);
    }
}

void WorldMapController::OnEnable() {
    if (GameObject* top = m_MainTopPanel.Get()) {
        top->SetActive(false);
    }
    ShowCurrentLand();
    if (GameObject* side = m_SidePanel.Get()) {
        if (auto* drawer = side->GetComponent<SidePanel>()) drawer->CheckActive();
    }
    // The old top layer goes before the pending one opens; in the other order this call would take
    // the new layer away.
    RemoveLayer();
    ShowPendingLayer();
}

void WorldMapController::OnDisable() {
    // Every layer goes with the map: a layer left on the stack would keep the side
    // panel hidden and the map's taps off the next time the map opens.
    while (!m_Layers.empty()) {
        RemoveLayer();
    }
    if (GameObject* top = m_MainTopPanel.Get()) {
        top->SetActive(true);
    }
    // This comes after the loop because OnLayersChanged(false) switches the side panel on.
    if (GameObject* side = m_SidePanel.Get()) {
        side->SetActive(false);
    }
}

void WorldMapController::OnLayersChanged(bool anyOpen) {
    if (GameObject* side = m_SidePanel.Get()) {
        side->SetActive(!anyOpen);
    }
    if (MapTouchEventMonitor* monitor = m_TouchEventMonitor()) {
        monitor->SetEnabled(!anyOpen);
    }
}

}  // namespace vs
