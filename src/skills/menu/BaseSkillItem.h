#pragma once
// One row of the skills menu: the title and effect of one kind of the current
// land's skills and its action button. Every frame the row reads the skill's
// state on this stage (not learned, ready, running, cooling down) and shows it:
// the button's caption and picture, and while the skill runs or cools down a
// countdown. A press starts a ready skill; on any other state it explains
// itself with an alert.

#include <optional>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Color.h"

namespace vs {

class Button;
class Image;
class Skill;
class Text;

class BaseSkillItem : public Behaviour {
public:
    /// What the row shows; ILL only until the first state applies.
    enum class State { ILL = -1, LOCKED = 0, READY = 1, USING = 2, FROZEN = 3 };

    /// The kind of skill the row shows (SkillKind::AUTOWORK ... COSTDOWN).
    int m_Id = 0;
    Ref<Text> m_Title;
    Ref<Text> m_Brief;
    /// The skill's badge (optional).
    Ref<Image> m_Icon;
    /// The action button; its caption is the first text among its children.
    Ref<Button> m_Button;
    /// The button's three pictures: 0 not learned, 1 ready or cooling down, 2 running.
    std::vector<std::string> m_ButtonSkins;
    /// Played when the row starts its skill.
    AudioClipPtr m_AudioClip;

    /// What a scene builder owes a row.
    static constexpr auto SceneFields() {
        return FieldsOf<BaseSkillItem>(field::Optional("m_Id", &BaseSkillItem::m_Id),
                                       field::Required("m_Title", &BaseSkillItem::m_Title),
                                       field::Required("m_Brief", &BaseSkillItem::m_Brief),
                                       field::Optional("m_Icon", &BaseSkillItem::m_Icon),
                                       field::Required("m_Button", &BaseSkillItem::m_Button),
                                       field::Required("m_ButtonSkins", &BaseSkillItem::m_ButtonSkins),
                                       field::Optional("m_AudioClip", &BaseSkillItem::m_AudioClip));
    }

    /// The row's skill: the current land's skill of kind m_Id, or nullptr without a catalogue.
    [[nodiscard]] Skill* skill() const;
    /// The state shown now.
    [[nodiscard]] State state() const { return m_State; }
    /// Shows `state`: on a change the caption, picture and press; while running or cooling
    /// down, the countdown.
    void SetState(State state);
    /// The state the skill is in on this stage.
    [[nodiscard]] static State StateOf(const Skill& skill);

    /// Finds the skill, shows its title and effect and applies its state at once.
    void OnEnable() override;
    /// Applies the skill's state.
    void Update() override;

private:
    void Refresh();
    void ShowCaption(const std::string& text, const Color& color);
    void OnPressed();

    /// Catalogue entry of the row's skill; an index, since a reload replaces the catalogue.
    std::optional<int> m_SkillId;
    State m_State = State::ILL;
};

}  // namespace vs
