#pragma once
// The statue on the stage's roof. Put up, it drops from above the roof as a
// small physics body and comes to rest on the roof after one bounce (the second
// contact with a collider tagged "Roof"). The object carries a sprite renderer
// (the model shown), a 2D body with a collider, optionally an animation whose
// integer "ID" switches models, and an audio source (the sound of its arrival).

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class AudioSource;

class StatueController : public Behaviour {
public:
    /// The tag of the roof's colliders.
    static constexpr const char* kRoofTag = "Roof";

    /// The model shown (1 to 4).
    int m_ID = 1;
    /// "Roof" contacts since the last SetStatue.
    int m_CollisionTimes = 0;

    /// A copy shows the same model.
    static constexpr auto SceneFields() {
        return FieldsOf<StatueController>(field::Optional("m_ID", &StatueController::m_ID));
    }

    /// Shows model `id` and lets the statue fall onto the roof.
    void SetStatue(int id);
    /// Counts roof contacts; on the second one the statue stops and rests.
    void OnCollisionEnter2D(const Collision2D& collision) override;
    /// Its own audio source, or nullptr.
    [[nodiscard]] AudioSource* m_AudioSource() const;
    /// True once it rests on the roof.
    [[nodiscard]] bool IsResting() const;
};

}  // namespace vs
