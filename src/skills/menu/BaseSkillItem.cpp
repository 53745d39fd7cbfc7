/*
 * Maps a skill's condition to a state and keeps a menu row's button in step with it. OnEnable
 * resolves the row's kind to a catalogue id and fills the texts. Refresh, run from there and on
 * each Update, derives the state and passes it to SetState, which rebuilds the button only on a
 * change but rewrites a countdown on every call. OnPressed acts on the stored state and refreshes
 * after a start, so the row does not wait for the next frame.
 */
#include "skills/menu/BaseSkillItem.h"

#include "core/game/GameManager.h"
#include "core/income/CashBoard.h"
#include "core/util/ColorUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skills/SkillIcons.h"
#include "skills/SkillsManager.h"
#include "skills/model/SkillStage.h"

namespace vs {
namespace {

void AlertKey(std::string_view key) {
    if (GameManager* gm = GameManager::Instance.Get()) gm->Alert(key);
}

}  // namespace

// The order of the tests decides: an unlearned skill is LOCKED whatever else holds, and FROZEN
// wins over USING if both apply.
BaseSkillItem::State BaseSkillItem::StateOf(const Skill& skill) {
    if (!skill.isLearned()) return State::LOCKED;
    if (skill.isFrozen()) return State::FROZEN;
    if (skill.isRunning()) return State::USING;
    return State::READY;
}

Skill* BaseSkillItem::skill() const {
    SkillsManager* manager = SkillsManager::Installed();
    return manager && m_SkillId ? manager->GetSkill(*m_SkillId) : nullptr;
}

void BaseSkillItem::OnEnable() {
    // Without a manager the row keeps the skill it had.
    if (SkillsManager* manager = SkillsManager::Installed()) {
        const Skill* current = manager->CurrentSkill(m_Id);
        // If the manager has no current skill of this kind the id is cleared; skill() then gives
        // nullptr and the row keeps its old texts.
        m_SkillId = current ? std::optional<int>(current->id) : std::nullopt;
    }
    const Skill* shown = skill();
    if (!shown) return;
    if (Text* title = m_Title.Get()) title->text = shown->GetTitle();
    if (Text* brief = m_Brief.Get()) brief->text = shown->GetBrief();
    if (Image* icon = m_Icon.Get()) icon->sprite = SkillIconName(*shown);
    Refresh();
}

void BaseSkillItem::Update() {
    Refresh();
}

void BaseSkillItem::Refresh() {
    if (const Skill* shown = skill()) SetState(StateOf(*shown));
}

void BaseSkillItem::SetState(State state) {
    Button* button = m_Button.Get();
    // m_State starts as ILL, which StateOf does not return, so the first state applied counts as a
    // change and wires the button.
    if (state != m_State && button) {
        button->onClick.RemoveAllListeners();
        std::size_t skin = 1;
        switch (state) {
            case State::LOCKED:
                skin = 0;
                ShowCaption(SkillStage::Localize("not_learn"), Color::White());
                break;
            case State::READY: ShowCaption(SkillStage::Localize("enable_skill"), Color::White()); break;
            case State::FROZEN: ShowCaption(SkillStage::Localize("frozen"), Color::White()); break;
            default:
                skin = 2;
                ShowCaption(SkillStage::Localize("skill_enabled"), Color::White());
                break;
        }
        // With too few pictures in the list the button keeps its present sprite instead of reading
        // past the end.
        if (auto* image = button->GetComponent<Image>(); image && skin < m_ButtonSkins.size()) {
            image->sprite = m_ButtonSkins[skin];
        }
        button->onClick.AddListener(*this, [this] { OnPressed(); });
    }
    m_State = state;
    const Skill* shown = skill();
    if (!shown) return;
    // Replaces the plain caption set above. It stands outside the change test because the
    // remaining time moves on while the state stays the same.
    if (state == State::USING) {
        ShowCaption(SkillStage::Localize("skill_enabled") + ": " + AbstractCashBoard::TimeToString(shown->remain_time()),
                    Color::White());
    } else if (state == State::FROZEN) {
        ShowCaption(SkillStage::Localize("frozen") + ": " + AbstractCashBoard::TimeToString(shown->remain_frozen()),
                    ColorUtil::red);
    }
}

void BaseSkillItem::OnPressed() {
    // The press acts on the state shown, which is this frame's.
    switch (m_State) {
        case State::LOCKED: AlertKey("alert_skill_not_learn"); break;
        case State::READY:
            if (GameManager* gm = GameManager::Instance.Get(); gm && m_AudioClip) gm->PlayAudioSource(m_AudioClip, 1.0f);
            // Run takes the kind in m_Id, not the catalogue id in m_SkillId.
            if (SkillsManager* manager = SkillsManager::Installed()) manager->Run(m_Id);
            Refresh();
            break;
        case State::FROZEN: AlertKey("alert_skill_frozen"); break;
        default: AlertKey("alert_skill_enabled"); break;
    }
}

// The caption is found under the button at each call; without a button or a text child nothing is
// shown.
void BaseSkillItem::ShowCaption(const std::string& text, const Color& color) {
    Button* button = m_Button.Get();
    Text* caption = button ? button->gameObject().GetComponentInChildren<Text>(true) : nullptr;
    if (!caption) return;
    caption->text = text;
    caption->color = color;
}

}  // namespace vs
