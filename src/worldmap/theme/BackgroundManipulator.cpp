/*
 * Places the layer in LateUpdate from two anchors, its own and the followed object's, instead of
 * adding to its last place, so rounding does not build up. A new shaft only clears m_Valid; the
 * next LateUpdate then anchors again and leaves the layer where it is for that frame.
 */
#include "worldmap/theme/BackgroundManipulator.h"

#include <bit>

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
    const auto bits = [](Vector3 v) {
        return std::array<std::uint32_t, 3>{std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
                                            std::bit_cast<std::uint32_t>(v.z)};
    };
    // At this point the last field holds where the layer sits now, so the comparison below also
    // fails when something else has moved it.
    Move move{&foreground->transform,
              foreground->transform.placeVersion(),
              bits(m_Position),
              std::bit_cast<std::uint32_t>(m_Reference.y),
              std::bit_cast<std::uint32_t>(m_SpeedScale),
              bits(transform().localPosition())};
    if (m_Moved && move == m_LastMove) return;
    Vector3 position = m_Position;
    // With a scale of 0.125, a followed object 8 units above its anchor puts the layer 1 unit
    // above its own.
    position.y += (foreground->transform.position().y - m_Reference.y) * m_SpeedScale;
    transform().SetLocalPosition(position);
    // Read back from the transform, because the next frame compares against what the transform
    // returns.
    move.written = bits(transform().localPosition());
    m_LastMove = move;
    m_Moved = true;
}

}  // namespace vs
