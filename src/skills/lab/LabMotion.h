#pragma once
// The laboratory's two motions, on whatever object carries it: while the bool
// "Play" is set the object breathes (a gentle swell and shrink: the selected
// tile), and the trigger "Boost" makes it pop once (a purchase). A stand-in for
// a state-machine animator with those two parameters.

#include <string_view>

#include "platform/engine/Component.h"
#include "platform/math/Vector.h"

namespace vs {

class LabMotion : public Behaviour {
public:
    static constexpr std::string_view kPlay = "Play";
    static constexpr std::string_view kBoost = "Boost";

    /// "Play" starts or stops the breathing; other names are ignored.
    void SetBool(std::string_view name, bool value);
    /// "Boost" starts the pop; other names are ignored.
    void SetTrigger(std::string_view name);
    /// The breathing is on.
    [[nodiscard]] bool isPlaying() const { return m_Playing; }
    /// Times "Boost" was set since the object woke.
    [[nodiscard]] int boosts() const { return m_Boosts; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(float factor);

    Vector3 m_RestScale = Vector3::One();
    float m_PlayTime = 0.0f;
    float m_PopTime = -1.0f;  ///< seconds into the pop; below 0 while none runs
    bool m_Playing = false;
    int m_Boosts = 0;
};

}  // namespace vs
