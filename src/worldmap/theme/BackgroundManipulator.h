#pragma once
// A background layer that follows another object vertically at a fraction of its
// movement, so that near layers slide faster than far ones (parallax). It anchors
// on both positions and moves by the followed object's offset from its anchor
// times m_SpeedScale; a new shaft re-anchors it, so that the building growing
// (and the view jumping to the new shaft) never tears the scenery.

#include <array>
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class GameObject;
class Transform;

class BackgroundManipulator : public Behaviour {
public:
    Ref<GameObject> m_Foreground;  ///< the object it follows (set by the scene)
    /// The fraction of the followed object's vertical movement the layer makes.
    float m_SpeedScale = 0.125f;
    Vector3 m_Reference;   ///< the followed object's position at anchoring
    Vector3 m_Position;    ///< its own position at anchoring
    bool m_Valid = false;  ///< anchored

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<BackgroundManipulator>(field::Required("m_Foreground", &BackgroundManipulator::m_Foreground),
                                               field::Optional("m_SpeedScale", &BackgroundManipulator::m_SpeedScale));
    }

    /// Follows new shafts (each re-anchors the layer).
    void OnEnable() override;
    void OnDisable() override;
    /// Anchors, unless the stage has more than one shaft (then the first frame does).
    void Start() override;
    /// Moves with the followed object, or anchors when not anchored.
    void LateUpdate() override;

private:
    void Anchor();

    /// What the last move was made from and what it wrote, as bits. While the
    /// followed object has not moved (its place version), the anchor and the
    /// scale are the same and the layer still sits where it was put, moving again
    /// would write the same position, so the frame skips the walk up the
    /// followed object's parents.
    struct Move {
        const Transform* followed = nullptr;
        std::uint64_t followedPlace = 0;
        std::array<std::uint32_t, 3> anchor{};
        std::uint32_t reference = 0;
        std::uint32_t speedScale = 0;
        std::array<std::uint32_t, 3> written{};
        bool operator==(const Move&) const = default;
    };
    bool m_Moved = false;
    Move m_LastMove;
};

}  // namespace vs
