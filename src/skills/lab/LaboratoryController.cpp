/*
 * Shows the skill catalogue as three rows of tiles and sells the next level of the selected skill.
 * Reset fills the tiles and picks a selection, and SetAsCurrent fills the detail area and the
 * prices. A price button checks the land and then the wallet, charges, and hands over to Promote,
 * which raises the level and redraws. The methods share the selected tile in m_Active, not a skill
 * pointer: SelectedSkill looks the skill up by the tile's id each time it is needed.
 */
#include "skills/lab/LaboratoryController.h"

#include <string>

#include "core/game/GameManager.h"
#include "core/util/CashUtil.h"
#include "core/util/ColorUtil.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/shop/CashLessDialog.h"
#include "skills/SkillsManager.h"
#include "skills/lab/LabMotion.h"
#include "skills/lab/SkillButton.h"
#include "skills/model/SkillStage.h"
#include "ui/layers/LayerStack.h"

namespace vs {
namespace {

/// The purchase sound is played loud: it is the reward of a whole level.
constexpr float kPurchaseVolume = 5.0f;
/// First stage of the city land and of the future land.
constexpr int kCity1 = 5;
constexpr int kFuture1 = 10;

// A missing map or slice counts as closed, so without a world map no city or future skill can be
// bought.
bool StageOpen(int stageId) {
    WorldMap* map = WorldMap::instance();
    const MapSlice* slice = map ? (*map)[stageId] : nullptr;
    return slice && slice->isUnlocked();
}

void LogUnlock(int id) {
    if (GameManager* gm = GameManager::Instance.Get()) gm->LogEvent("UNLOCK_SKILL", {{"skillid", std::to_string(id)}});
}

std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
    // The search resumes behind the inserted value, so a value that itself contains the
    // placeholder is not expanded again and the loop still ends.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace

void LaboratoryController::Awake() {
    if (Button* close = m_Close.Get()) close->onClick.AddListener(*this, [this] { Close(); });
}

void LaboratoryController::OnEnable() {
    Reset();
}

void LaboratoryController::Start() {
    if (GameManager* gm = GameManager::Instance.Get()) Listen(gm->OnCashChanged, [this] { UpdateTextColor(); });
}

void LaboratoryController::Close() {
    LayerStack* map = m_WorldMap.Get();
    if (!map || map->TopLayer() != this) {
        Dismiss();
        return;
    }
    // When RemoveLayer answers false, taking the layer off is not enough and the map's whole
    // object is switched off.
    if (!map->RemoveLayer()) map->gameObject().SetActive(false);
}

bool LaboratoryController::isShowing() const {
    return gameObject().activeInHierarchy();
}

SkillButton* LaboratoryController::TileOf(int id) const {
    // Ids run five to a land: 0 to 4 country, 5 to 9 city, above that future. Id 7, for example,
    // is searched for in m_CitySkills. The match is on the tile's stored id, so a tile that has
    // not been through Reset is passed over.
    const std::vector<Ref<SkillButton>>& row = id <= 4 ? m_CountrySkills : id <= 9 ? m_CitySkills : m_FutureSkills;
    for (const Ref<SkillButton>& tile : row) {
        if (tile && tile->skillId() == id) return tile.Get();
    }
    return nullptr;
}

Skill* LaboratoryController::SelectedSkill() const {
    const SkillButton* tile = m_Active.Get();
    SkillsManager* manager = SkillsManager::Installed();
    return tile && manager && tile->skillId() ? manager->GetSkill(*tile->skillId()) : nullptr;
}

void LaboratoryController::Reset() {
    SkillsManager* manager = SkillsManager::Installed();
    Skills* model = manager ? manager->GetSkills() : nullptr;
    // The catalogue is indexed directly below, so one that is too short is refused before any tile
    // or flag is touched.
    if (!model || static_cast<int>(model->skills.size()) < Skills::COUNT) {
        log::Error("SKILLS", "the laboratory has no catalogue to show");
        return;
    }
    const int land = SkillStage::Land();
    if (land < 0 || land > 2) {
        log::Error("SKILLS", "the laboratory has no row for land {}", land);
        return;
    }
    // The current land's manager can always be bought.
    model->skills[static_cast<std::size_t>(land) * SkillKind::COUNT].unlocked = true;
    const std::vector<Ref<SkillButton>>* rows[] = {&m_CountrySkills, &m_CitySkills, &m_FutureSkills};
    for (int row = 0; row < 3; ++row) {
        // The bound at SkillKind::COUNT keeps an overlong row from running into the next land's
        // entries. An empty slot is skipped without shifting the tiles after it.
        for (std::size_t i = 0; i < rows[row]->size() && i < SkillKind::COUNT; ++i) {
            if (SkillButton* tile = (*rows[row])[i].Get()) {
                tile->Reset(*this, model->skills[static_cast<std::size_t>(row) * SkillKind::COUNT + i]);
            }
        }
    }
    // A selection from an earlier opening is kept. Otherwise the current land's first tile is
    // taken, and an empty row selects nothing.
    SkillButton* select = m_Active.Get();
    if (!select) {
        const std::vector<Ref<SkillButton>>& own = *rows[land];
        select = own.empty() ? nullptr : own.front().Get();
    }
    // Has to follow the tile resets, because each of them switches its tile's selected motion off.
    SetAsCurrent(select);
    // Reset runs each time the screen is enabled. Without this clearing the listeners would pile
    // up, and one press could buy several levels.
    for (Button* price : {m_CashButton.Get(), m_SupercashButton.Get()}) {
        if (price) price->onClick.RemoveAllListeners();
    }
    if (Button* cash = m_CashButton.Get()) cash->onClick.AddListener(*this, [this] { OnCashButtonClicked(); });
    if (Button* diamonds = m_SupercashButton.Get()) {
        diamonds->onClick.AddListener(*this, [this] { OnSupercashButtonClicked(); });
    }
}

void LaboratoryController::SetAsCurrent(SkillButton* skillButton) {
    // Selecting the same tile again leaves its motion alone; only a different tile stops the
    // previous one.
    if (SkillButton* previous = m_Active.Get(); previous && previous != skillButton) previous->SetAsCurrent(false);
    m_Active = skillButton;
    SkillsManager* manager = SkillsManager::Installed();
    auto showPrices = [this](bool show) {
        if (Button* cash = m_CashButton.Get()) cash->gameObject().SetActive(show);
        if (Button* diamonds = m_SupercashButton.Get()) diamonds->gameObject().SetActive(show);
    };
    Skill* skill = SelectedSkill();
    // No tile, no manager and an id without a skill all end in this view, which borrows its icon
    // and intro from catalogue entry 0.
    if (!skill) {
        showPrices(false);
        if (GameObject* placeholder = m_Default.Get()) placeholder->SetActive(true);
        const Skill* first = manager ? manager->GetSkill(0) : nullptr;
        if (Image* icon = m_Icon.Get(); icon && first) icon->sprite = SkillButton::IconOf(*first);
        if (Text* name = m_Name.Get()) name->text.clear();
        if (Text* description = m_Description.Get(); description && first) description->text = first->GetIntro();
        return;
    }
    if (GameObject* placeholder = m_Default.Get()) placeholder->SetActive(false);
    if (Image* icon = m_Icon.Get()) icon->sprite = SkillButton::IconOf(*skill);
    if (Text* name = m_Name.Get()) name->text = skill->GetTitle();
    // This text survives only for a skill at its last level; otherwise the brief of the next level
    // replaces it.
    std::string next = SkillStage::Localize("last_level");
    // An auto-work skill is unlocked by being selected. Buying it still has to pass
    // CheckBeforeUnlock.
    if (skill->isAutowork() && !skill->unlocked) {
        skill->unlocked = true;
        LogUnlock(skill->id);
    }
    if (skill->IsLastLevel()) {
        showPrices(false);
    } else {
        showPrices(true);
        // Prices are indexed by the level held now: at level 0, entry 0 is the price of reaching
        // level 1. The IsLastLevel branch keeps a finished skill from looking up a further price.
        if (Text* cash = m_CashAmount.Get()) cash->text = CashUtil::CashToString(skill->cash(skill->level));
        if (Text* diamonds = m_SupercashAmount.Get()) {
            diamonds->text = std::to_string(skill->supercash[static_cast<std::size_t>(skill->level)]);
        }
        next = skill->GetLevelBrief(skill->level + 1);
    }
    if (Text* description = m_Description.Get()) {
        // A learned skill fills a template with its intro, present level and next step; an
        // unlearned one shows the next step alone.
        if (skill->isLearned()) {
            std::string text = SkillStage::Localize("skill_desc");
            text = Replace(std::move(text), "{intro}", skill->GetIntro());
            text = Replace(std::move(text), "{level}", skill->GetLevel());
            description->text = Replace(std::move(text), "{next}", next);
        } else {
            description->text = next;
        }
    }
    // skillButton cannot be null here, since SelectedSkill found its skill through m_Active, which
    // was set from it.
    skillButton->SetAsCurrent(true);
    UpdateTextColor();
}

void LaboratoryController::UpdateTextColor() {
    const Skill* skill = SelectedSkill();
    GameManager* gm = GameManager::Instance.Get();
    if (!skill || !gm || skill->IsLastLevel()) return;
    if (Text* cash = m_CashAmount.Get()) {
        // A wallet holding exactly the price shows white, in step with the purchase check, which
        // refuses only a price above the total.
        cash->color = skill->cash(skill->level) <= gm->TotalCash() ? Color::White() : ColorUtil::red;
    }
    if (Text* diamonds = m_SupercashAmount.Get()) {
        diamonds->color =
            gm->TotalSuperCash() < skill->supercash[static_cast<std::size_t>(skill->level)] ? ColorUtil::red : Color::White();
    }
}

// A location other than 1 or 2 passes unchecked. Without a GameManager the refusal still stands
// and only the alert is dropped.
bool LaboratoryController::CheckBeforeUnlock(const Skill& skill) {
    GameManager* gm = GameManager::Instance.Get();
    if (skill.location == 1 && !StageOpen(kCity1)) {
        if (gm) gm->Alert("unlock_a_city_first");
        return false;
    }
    if (skill.location == 2 && !StageOpen(kFuture1)) {
        if (gm) gm->Alert("unlock_a_future_city_first");
        return false;
    }
    return true;
}

void LaboratoryController::OnCashButtonClicked() {
    const Skill* skill = SelectedSkill();
    GameManager* gm = GameManager::Instance.Get();
    if (!skill || !gm || skill->IsLastLevel()) return;
    // Read before Promote raises the level, after which the same lookup would give the price of
    // the following level.
    const double price = skill->cash(skill->level);
    // The land is checked before the wallet, so a closed land gives its own alert even when the
    // cash is short as well.
    if (!CheckBeforeUnlock(*skill)) return;
    if (price > gm->TotalCash()) {
        CashLessDialog* dialog = CashLessDialog::CreateCashLessDialog();
        if (dialog) dialog->Show();
        else gm->ShowNoEnoughCash();
        return;
    }
    // The charge comes before Promote, so its redraw colours the new price against the reduced
    // wallet.
    gm->SetTotalCash(gm->TotalCash() - price);
    Promote();
}

void LaboratoryController::OnSupercashButtonClicked() {
    const Skill* skill = SelectedSkill();
    GameManager* gm = GameManager::Instance.Get();
    if (!skill || !gm || skill->IsLastLevel()) return;
    const int price = skill->supercash[static_cast<std::size_t>(skill->level)];
    if (!CheckBeforeUnlock(*skill)) return;
    if (price > gm->TotalSuperCash()) {
        if (CashLessDialog* dialog = CashLessDialog::CreateDiamondLessDialog()) dialog->Show();
        return;
    }
    gm->SetTotalSuperCash(gm->TotalSuperCash() - price);
    Promote();
}

// Expects the price to have been paid already; both price handlers charge before calling it.
void LaboratoryController::Promote() {
    if (LabMotion* pop = m_Animator.Get()) pop->SetTrigger(LabMotion::kBoost);
    Skill* skill = SelectedSkill();
    SkillButton* tile = m_Active.Get();
    if (!skill || !tile || skill->IsLastLevel()) return;
    ++skill->level;
    GameManager* gm = GameManager::Instance.Get();
    if (gm && m_AudioClip) gm->PlayAudioSource(m_AudioClip, kPurchaseVolume);
    // Reset clears the selected motion, so SetAsCurrent follows to turn it back on and to show the
    // new level's text and prices.
    tile->Reset(*this, *skill);
    SetAsCurrent(tile);
    // Only the step from 0 to 1 opens the next skill; going from 1 to 2 ends here.
    if (skill->level != 1) return;
    SkillsManager* manager = SkillsManager::Installed();
    Skill* next = manager ? manager->GetSkill(skill->id + 1) : nullptr;
    // Ids run on across lands, so the location test keeps a land's last skill from unlocking the
    // next land's first: id 4 is followed by 5, a city skill.
    if (!next || next->unlocked || next->location != skill->location) return;
    next->unlocked = true;
    LogUnlock(next->id);
    if (gm) gm->Backup(false, false);
    // The neighbour was drawn as locked and its button refuses presses until it is reset with the
    // new flag.
    if (SkillButton* nextTile = TileOf(next->id)) nextTile->Reset(*this, *next);
}

}  // namespace vs
