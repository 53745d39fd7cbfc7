#include "worldmap/WorldMapController.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "worldmap/MapTouchEventMonitor.h"

namespace vs {

MapTouchEventMonitor* WorldMapController::m_TouchEventMonitor() const {
    return gameObject().GetComponent<MapTouchEventMonitor>();
}

void WorldMapController::ScrollToLeft() {
    ScrollTo(0.0f);
}

void WorldMapController::ScrollToRight() {
    ScrollTo(1.0f);
}

void WorldMapController::ScrollToCenter() {
    ScrollTo(0.5f);
}

void WorldMapController::ScrollTo(float pos) {
    if (ScrollRect* area = m_ScrollArea.Get()) {
        area->SetHorizontalNormalizedPosition(std::clamp(pos, 0.0f, 1.0f));
    }
}

void WorldMapController::ShowCurrentLand() {
    // One land per screen, left to right: the map opens on the land being played.
    if (GameManager* manager = GameManager::Instance.Get()) {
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
    if (!RemoveLayer()) {
        gameObject().SetActive(false);
    }
}

void WorldMapController::OnEnable() {
    if (GameObject* top = m_MainTopPanel.Get()) {
        top->SetActive(false);
    }
    ShowCurrentLand();
    RemoveLayer();
    ShowPendingLayer();
    if (m_AfterOpened) {
        // Taken out first: the action may ask for another one.
        std::function<void()> action = std::move(m_AfterOpened);
        m_AfterOpened = nullptr;
        action();
    }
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
