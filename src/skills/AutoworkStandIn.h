#pragma once
// A stand-in for a learned manager, for scripts and pictures: it makes the stage's
// land work by itself: it installs itself over the skills seam when it wakes
// (after the stage's skills manager) and answers "automatic work" with every
// rate 1, so the idle cash rate is computed and idle cash is offered. Only the
// --autowork switch (scripts, pictures) puts it in the main scene.

#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class AutoworkStandIn : public Behaviour, public ISkills {
public:
    /// Nothing for a scene builder to set.
    static constexpr auto SceneFields() { return FieldsOf<AutoworkStandIn>(); }

    /// Installs the stand-in over the skills seam until it is destroyed.
    void Awake() override { m_Install = Seams::Get().skills.Install(*this); }
    void OnDestroy() override { m_Install.Reset(); }
    /// The land works by itself.
    [[nodiscard]] bool AutoworkMode() const override { return true; }

private:
    SeamToken m_Install;
};

}  // namespace vs
