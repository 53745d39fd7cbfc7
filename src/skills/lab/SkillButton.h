#pragma once
// One tile of the laboratory: a skill's icon with its level below it. Only a
// skill that the laboratory has unlocked takes presses; a press selects it in
// the laboratory. The selected tile breathes.

#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Button;
class Image;
class LaboratoryController;
class LabMotion;
class Skill;
class Text;

class SkillButton : public Behaviour {
public:
    /// Shown while the tile's skill is still locked (optional).
    Ref<GameObject> m_Lock;
    /// The plate behind the level, shown once the skill is learned (optional).
    Ref<GameObject> m_LevelPlate;

    /// What a scene builder owes a tile: its button, picture, child text and motion are its own.
    static constexpr auto SceneFields() {
        return FieldsOf<SkillButton>(field::Optional("m_Lock", &SkillButton::m_Lock),
                                     field::Optional("m_LevelPlate", &SkillButton::m_LevelPlate));
    }

    /// The tile's picture name for `skill`: its kind's badge in its land's ring.
    [[nodiscard]] static std::string IconOf(const Skill& skill);

    /// Shows `skill` (its icon and level; presses only while it is unlocked), unselected;
    /// a press selects the tile in `controller`.
    void Reset(LaboratoryController& controller, const Skill& skill);
    /// Breathes while selected.
    void SetAsCurrent(bool isCurrent = true);

    /// Catalogue entry of the tile's skill, or empty before the first Reset.
    [[nodiscard]] std::optional<int> skillId() const { return m_SkillId; }
    /// The tile's own button, first child text (the level) and picture.
    [[nodiscard]] Button* button() const;
    [[nodiscard]] Text* text() const;
    [[nodiscard]] Image* icon() const;
    /// The tile breathes.
    [[nodiscard]] bool isCurrent() const;

private:
    [[nodiscard]] LabMotion* motion() const;

    std::optional<int> m_SkillId;
};

}  // namespace vs
