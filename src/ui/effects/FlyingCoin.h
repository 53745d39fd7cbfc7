#pragma once
// One icon of a reward burst. It bursts out at half speed from the source to a
// point of its own around it, waits there until every icon of the burst has
// reached its point (so the burst leaves together), then flies to the counter
// and removes itself. Positions are the effects layer's canvas units; speeds
// are world units per second (kCanvasUnitsPerWorldUnit canvas units each), so
// a burst crosses the screen in about a second whatever the canvas size.

#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class FlyingCoin : public Behaviour {
public:
    /// Canvas units in one world unit (the stage's pixels per unit).
    static constexpr float kCanvasUnitsPerWorldUnit = 100.0f;
    /// Closer than this (world units) counts as arrived.
    static constexpr float kArrival = 0.0001f;

    /// Icons of the current burst that have not yet reached their burst point; a new
    /// burst sets it anew for every icon still out.
    static inline int remain = 0;

    Vector2 m_Source;
    Vector2 m_Destination;
    Vector2 m_Middle;
    float m_Speed = 0.0f;

    /// Made by code only (EffectionManager); nothing for a builder to set.
    static constexpr auto SceneFields() { return FieldsOf<FlyingCoin>(); }

    /// Places the icon at `source`, remembers the way to `dest` at `speed`, and draws its
    /// burst point: `source` + (1, 1) turned by a random angle × distance × r × `factor`,
    /// r uniform in [0.1, 1].
    void Init(Vector2 source, Vector2 dest, float speed, float factor);

    void Start() override;
    void OnDisable() override;

    /// The icon's position now (canvas units of the effects layer).
    [[nodiscard]] Vector2 Position() const;

private:
    Routine Fly();
    void Place(Vector2 position);
};

}  // namespace vs
