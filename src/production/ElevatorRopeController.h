#pragma once
// Lengthens and shortens the drawn rope of the elevator as the distance between
// this object and the anchor changes: at most one tile a frame, segments in
// left/right pairs, hidden segments pooled for reuse. The rope is only drawn, so
// it rests while nothing draws; after frames without an update it catches up
// at once.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class ElevatorRopeController : public Behaviour {
public:
    /// Only shows, hides and places rope segments, which nothing but the picture reads.
    static constexpr bool kOnlyFeedsDrawing = true;

    /// Length of one rope segment (scene value).
    float m_TileSize = 0.4f;
    /// Templates of the left and right segment (scene values).
    Ref<GameObject> m_LeftRope;
    Ref<GameObject> m_RightRope;
    /// The point whose height above this object sets the rope's length.
    Ref<GameObject> m_Anchor;
    /// The distance at which the rope was last adjusted.
    float m_PrevDist = 0.0f;

    /// A copy starts with no segments of its own.
    static constexpr auto SceneFields() {
        return FieldsOf<ElevatorRopeController>(field::Optional("m_TileSize", &ElevatorRopeController::m_TileSize),
                                                field::Required("m_LeftRope", &ElevatorRopeController::m_LeftRope),
                                                field::Required("m_RightRope", &ElevatorRopeController::m_RightRope),
                                                field::Required("m_Anchor", &ElevatorRopeController::m_Anchor),
                                                field::Kept("m_PrevDist", &ElevatorRopeController::m_PrevDist));
    }

    /// Shows one more pair of segments, one tile above the last.
    void ExtendRopes();
    [[nodiscard]] int ShownSegments() const { return static_cast<int>(m_SpawnedRopes.size()); }
    [[nodiscard]] int PooledSegments() const { return static_cast<int>(m_RopesPool.size()); }

    void Awake() override;
    void Update() override;

private:
    [[nodiscard]] float Distance() const;
    /// Moves the rope one tile towards the distance `d`; false when it is within a tile.
    bool StepTowards(float d);
    GameObject& MakeSegment(const GameObject& rope);
    void Recycle(GameObject& segment);

    std::vector<Ref<GameObject>> m_SpawnedRopes;
    std::vector<Ref<GameObject>> m_RopesPool;
    std::uint64_t m_UpdatedFrame = 0;  // the frame of the last update
};

}  // namespace vs
