#include "worldmap/theme/BackgroundManipulator.h"

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"

namespace vs {

void BackgroundManipulator::OnEnable() {
    if (GameManager* manager = GameManager::Instance.Get()) {
        Listen(manager->OnNewShaft, [this] { m_Valid = false; });
    }
}

void BackgroundManipulator::OnDisable() {
    UnsubscribeAll();
}

void BackgroundManipulator::Start() {
    Anchor();
    if (const GameManager* manager = GameManager::Instance.Get(); manager && manager->TotalShaftNumber() > 1) {
        // The stored shafts are still being laid out; the first frame anchors.
        m_Valid = false;
    }
}

void BackgroundManipulator::Anchor() {
    const GameObject* foreground = m_Foreground.Get();
    if (!foreground) {
        return;
    }
    m_Reference = foreground->transform.position();
    m_Position = transform().localPosition();
    m_Valid = true;
}

void BackgroundManipulator::LateUpdate() {
    const GameObject* foreground = m_Foreground.Get();
    if (!foreground) {
        return;
    }
    if (!m_Valid) {
        Anchor();
        return;
    }
    Vector3 position = m_Position;
    position.y += (foreground->transform.position().y - m_Reference.y) * m_SpeedScale;
    transform().SetLocalPosition(position);
}

}  // namespace vs
