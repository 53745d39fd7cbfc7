/*
 * Keeps the number of drawn rope segments in step with the height of the anchor above this object.
 * Update measures the distance and StepTowards adds or removes one left/right pair per tile,
 * moving m_PrevDist along with it. Removed segments wait in a pool that MakeSegment empties before
 * it copies a template.
 */
#include "production/ElevatorRopeController.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace vs {

float ElevatorRopeController::Distance() const {
    const float anchor = m_Anchor ? m_Anchor->transform.localPosition().y : 0.0f;
    return anchor - transform().localPosition().y;
}

void ElevatorRopeController::Awake() { m_PrevDist = Distance(); }

void ElevatorRopeController::Update() {
    const std::uint64_t frame = Time::frameCount();
    // Frame 10 after 9 is normal, 12 after 9 is a gap; 0 means there was no earlier update.
    const bool missedFrames = m_UpdatedFrame != 0 && frame > m_UpdatedFrame + 1;
    m_UpdatedFrame = frame;
    const float d = Distance();
    // The loop below ends only if each step brings m_PrevDist closer, so a tile size of 0 or less
    // and a distance that is not finite must stop here.
    if (!StepTowards(d) || !missedFrames || !(m_TileSize > 0.0f) || !std::isfinite(d)) return;
    // Back from a rest: the rope is drawn as long as the distance asks straight away.
    while (StepTowards(d)) {
    }
}

bool ElevatorRopeController::StepTowards(float d) {
    // With tiles of 0.4 and a last distance of 2.0, 2.3 changes nothing, while 2.5 adds a pair and
    // moves the last distance to 2.4.
    if (std::fabs(d - m_PrevDist) <= m_TileSize) {
        return false;
    }
    if (d > m_PrevDist) {
        ExtendRopes();
        m_PrevDist += m_TileSize;
        return true;
    }
    if (m_SpawnedRopes.size() >= 2) {
        for (int i = 0; i < 2; ++i) {
            Ref<GameObject> segment = m_SpawnedRopes.back();
            m_SpawnedRopes.pop_back();
            if (segment) Recycle(*segment);
        }
    }
    m_PrevDist -= m_TileSize;
    return true;
}

GameObject& ElevatorRopeController::MakeSegment(const GameObject& rope) {
    GameObject* segment = nullptr;
    while (!m_RopesPool.empty() && !segment) {
        segment = m_RopesPool.back().Get();
        m_RopesPool.pop_back();
    }
    if (!segment) {
        segment = &Instantiate(rope, &gameObject());
    }
    // A pooled segment still has its old height, and ExtendRopes raises it relative to where it
    // stands, so it must return to the template's position first.
    segment->transform.SetLocalPosition(rope.transform.localPosition());
    segment->SetActive(true);
    return *segment;
}

void ElevatorRopeController::ExtendRopes() {
    if (!m_LeftRope || !m_RightRope) {
        return;
    }
    const float shown = static_cast<float>(m_SpawnedRopes.size());
    // The count covers both sides, so half of it is the number of pairs. With tiles of 0.4 the
    // first pair is raised by 0.4 and the second, with 2 shown, by 0.8.
    const float raise = m_TileSize * (shown + 2.0f) * 0.5f;
    GameObject& left = MakeSegment(*m_LeftRope);
    GameObject& right = MakeSegment(*m_RightRope);
    left.transform.Translate({0.0f, raise, 0.0f});
    right.transform.Translate({0.0f, raise, 0.0f});
    m_SpawnedRopes.emplace_back(&left);
    m_SpawnedRopes.emplace_back(&right);
}

void ElevatorRopeController::Recycle(GameObject& segment) {
    segment.SetActive(false);
    m_RopesPool.emplace_back(&segment);
}

}  // namespace vs
