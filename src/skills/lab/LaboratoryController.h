#pragma once
// The laboratory: the screen on which skills are learned and raised. Three rows
// of five tiles (country, city, future, each in kind order), a detail area for
// the selected skill (icon, name, description) and two price buttons, cash and
// diamonds. A purchase raises the skill's level (shared by the land's stages),
// plays the screen's pop and sound, and the first level of a skill unlocks the
// next skill of its land, after which the game backs up. A skill of a land not
// yet opened cannot be bought; a wallet that cannot pay opens the not-enough
// dialog and charges nothing.
//
// It is a layer of the world map screen: Show(nested) opens it over the map
// (bringing the map up beneath it when opened from the game screen), and its
// close button takes it off the map's stack as the map's own close does.

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/layers/AbstractLayer.h"

namespace vs {

class Button;
class Image;
class LabMotion;
class Skill;
class SkillButton;
class Text;

class LaboratoryController : public AbstractLayer {
public:
    /// The tiles of each land, in kind order (auto-work first): five each.
    std::vector<Ref<SkillButton>> m_CountrySkills;
    std::vector<Ref<SkillButton>> m_CitySkills;
    std::vector<Ref<SkillButton>> m_FutureSkills;
    /// The price buttons and their amounts.
    Ref<Button> m_CashButton;
    Ref<Button> m_SupercashButton;
    Ref<Text> m_CashAmount;
    Ref<Text> m_SupercashAmount;
    /// The detail area: the selected skill's icon, its name (optional) and description, and
    /// the text shown while no tile is selected.
    Ref<Image> m_Icon;
    Ref<Text> m_Name;
    Ref<Text> m_Description;
    Ref<GameObject> m_Default;
    /// The screen's purchase pop and the sound of a purchase.
    Ref<LabMotion> m_Animator;
    AudioClipPtr m_AudioClip;
    /// The screen's own close button (optional: the map's close button closes it too).
    Ref<Button> m_Close;

    /// What a scene builder owes the screen.
    static constexpr auto SceneFields() {
        using L = LaboratoryController;
        return FieldsOf<L>(AbstractLayer::SceneFields(), field::Required("m_CountrySkills", &L::m_CountrySkills),
                           field::Required("m_CitySkills", &L::m_CitySkills),
                           field::Required("m_FutureSkills", &L::m_FutureSkills),
                           field::Required("m_CashButton", &L::m_CashButton),
                           field::Required("m_SupercashButton", &L::m_SupercashButton),
                           field::Required("m_CashAmount", &L::m_CashAmount),
                           field::Required("m_SupercashAmount", &L::m_SupercashAmount),
                           field::Required("m_Icon", &L::m_Icon), field::Optional("m_Name", &L::m_Name),
                           field::Required("m_Description", &L::m_Description),
                           field::Required("m_Default", &L::m_Default), field::Optional("m_Animator", &L::m_Animator),
                           field::Optional("m_AudioClip", &L::m_AudioClip), field::Optional("m_Close", &L::m_Close));
    }

    /// Takes the laboratory off the map's stack; the map goes too unless the laboratory was
    /// opened from inside it.
    void Close();
    /// The screen is open.
    [[nodiscard]] bool isShowing() const;

    /// Selects `skillButton` (nullptr: none) and shows its skill in the detail area.
    void SetAsCurrent(SkillButton* skillButton);
    /// The selected tile, or nullptr.
    [[nodiscard]] SkillButton* active() const { return m_Active.Get(); }
    /// The tile that shows catalogue entry `id`, or nullptr.
    [[nodiscard]] SkillButton* TileOf(int id) const;

    /// Presses of the price buttons (also what the buttons call).
    void OnCashButtonClicked();
    void OnSupercashButtonClicked();

    /// The land's skills may be bought: a city skill needs City1 open, a future skill Future1;
    /// otherwise the land's alert shows and the answer is false.
    static bool CheckBeforeUnlock(const Skill& skill);

    void Awake() override;
    /// Shows the catalogue afresh.
    void OnEnable() override;
    /// Follows the wallet with the price colours.
    void Start() override;

private:
    void Reset();
    void Promote();
    void UpdateTextColor();
    [[nodiscard]] Skill* SelectedSkill() const;

    Ref<SkillButton> m_Active;
};

}  // namespace vs
