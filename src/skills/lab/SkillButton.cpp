/*
 * Draws one skill on a tile and passes the tile's press on to the laboratory. Reset keeps the
 * skill's id rather than a reference, fills in picture, lock and level, and rewires the button,
 * while SetAsCurrent switches the motion. Components are looked up at each call, and a missing one
 * is skipped.
 */
#include "skills/lab/SkillButton.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skills/SkillIcons.h"
#include "skills/lab/LabMotion.h"
#include "skills/lab/LaboratoryController.h"
#include "skills/model/Skill.h"

namespace vs {

std::string SkillButton::IconOf(const Skill& skill) {
    return SkillIconName(skill);
}

Button* SkillButton::button() const {
    return GetComponent<Button>();
}

Text* SkillButton::text() const {
    return gameObject().GetComponentInChildren<Text>(true);
}

Image* SkillButton::icon() const {
    return GetComponent<Image>();
}

LabMotion* SkillButton::motion() const {
    return GetComponent<LabMotion>();
}

// Selection has no flag of its own but is read from the motion, so a tile without a LabMotion
// reports false even when selected.
bool SkillButton::isCurrent() const {
    const LabMotion* playing = motion();
    return playing && playing->isPlaying();
}

void SkillButton::Reset(LaboratoryController& controller, const Skill& skill) {
    m_SkillId = skill.id;
    if (Image* picture = icon()) {
        picture->sprite = IconOf(skill);
        // A locked skill shows as a faded badge.
        picture->color = skill.unlocked ? Color::White() : Color{0.55f, 0.55f, 0.55f, 1.0f};
    }
    if (GameObject* lock = m_Lock.Get()) lock->SetActive(!skill.unlocked);
    if (Text* level = text()) level->text = skill.level > 0 ? std::to_string(skill.level) : std::string();
    if (GameObject* plate = m_LevelPlate.Get()) plate->SetActive(skill.level > 0);
    // Drops the selection, so whoever redraws the selected tile must select it again afterwards.
    SetAsCurrent(false);
    if (Button* press = button()) {
        press->SetInteractable(skill.unlocked);
        // Reset runs repeatedly on the same tile, and clearing first keeps a press from selecting
        // more than once.
        press->onClick.RemoveAllListeners();
        press->onClick.AddListener(controller, [tile = Ref<SkillButton>(this), lab = Ref<LaboratoryController>(&controller)] {
            LaboratoryController* owner = lab.Get();
            if (owner && tile) owner->SetAsCurrent(tile.Get());
        });
    }
}

void SkillButton::SetAsCurrent(bool isCurrent) {
    if (LabMotion* playing = motion()) playing->SetBool(LabMotion::kPlay, isCurrent);
}

}  // namespace vs
