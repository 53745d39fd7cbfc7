// The skills through the control interface. `skill_run` starts a skill from
// the skills menu and `lab_buy` buys a level in the laboratory, each through
// the buttons a player presses: the game screen's skill button, the menu's
// row, the laboratory button, the tile and the price button, then the close
// buttons. `skill` starts one by kind through the skills manager directly;
// `state` lists the current land's skills.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/HeadlessSession.h"
#include "app/control/ControlCommands.h"
#include "app/control/GameState.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "skills/SkillsManager.h"
#include "skills/lab/LaboratoryController.h"
#include "skills/lab/SkillButton.h"
#include "skills/menu/BaseSkillItem.h"
#include "skills/menu/ButtonSkill.h"
#include "ui/menu/MenuController.h"
#include "worldmap/WorldMapController.h"

namespace vs::control {
namespace {

/// The `kind` words, indexed by kind.
constexpr std::array<std::string_view, SkillKind::COUNT> kKindWords{"autowork", "watchads", "speedup", "incomeup",
                                                                    "costdown"};

/// The skill's timers and rate on the current stage, as the answers show them.
Json Describe(const Skill& skill) {
    // `kind` indexes the word table, so it must lie below SkillKind::COUNT. `running` holds the
    // remaining time, not a flag, and is null for autowork.
    return {{"kind", kKindWords[static_cast<std::size_t>(skill.kind())]},
            {"id", skill.id},
            {"level", skill.level},
            {"unlocked", skill.unlocked},
            {"running", skill.isAutowork() ? Json(nullptr) : Json(skill.remain_time())},
            {"frozen", skill.remain_frozen()},
            {"rate", skill.GetPromoteRate()}};
}

/// Presses `button` as a finger would, then lets a frame pass; an error text when a player could not.
std::string Press(HeadlessSession& session, Button* button, const std::string& what) {
    // The checks go from missing to hidden to refused, and the first that fails gives the text. A
    // button under a hidden parent counts as not shown. A frame passes only after an accepted
    // press.
    if (!button) return "there is no " + what;
    if (!button->gameObject().activeInHierarchy()) return "the " + what + " is not shown";
    if (!button->Press()) return "the " + what + " cannot be pressed now";
    session.Advance(1.0 / 60.0);
    return {};
}

ButtonSkill* FindSkillButton(Engine& engine) {
    // The search includes inactive objects, and the first match stands for the game screen's
    // button.
    const auto found = engine.ActiveScene().FindObjectsOfType<ButtonSkill>(true);
    return found.empty() ? nullptr : found.front();
}

/// The catalogue entry the request names, or an error text.
Skill* RequestedSkill(const Args& args, std::string& error) {
    const std::optional<int> id = args.Integer("id", error);
    if (!id) return nullptr;
    SkillsManager* manager = SkillsManager::Installed();
    if (!manager) {
        error = "no skills manager answers for the skills (a stand-in may)";
        return nullptr;
    }
    // The range is checked before the manager is asked, so a negative or too large id never
    // reaches GetSkill. The skill returned stays the manager's; callers must not delete it.
    Skill* skill = *id >= 0 && *id < Skills::COUNT ? manager->GetSkill(*id) : nullptr;
    if (!skill) error = "\"id\" must be a skill of the catalogue, 0 to 14";
    return skill;
}

/// Opens the skills menu with the skill button, as a player does; the menu, or an error text.
MenuController* OpenSkillsMenu(HeadlessSession& session, std::string& error) {
    ButtonSkill* skillButton = FindSkillButton(session.engine());
    if (!skillButton) {
        error = "the game screen has no skill button";
        return nullptr;
    }
    error = Press(session, skillButton->GetComponent<Button>(), "skill button");
    if (!error.empty()) return nullptr;
    // An accepted press does not prove that the menu opened, so the menu itself is checked.
    // Callers get either a showing menu or null with an error text.
    MenuController* menu = skillButton->m_SkillMenu.Get();
    if (!menu || !menu->isShowing()) error = "the skills menu did not open";
    return error.empty() ? menu : nullptr;
}

/// Closes `menu` with its close button, as a player does.
void CloseMenu(HeadlessSession& session, MenuController* menu) {
    // Does nothing for a null menu or one that has closed by itself, so callers can use it on
    // every path out.
    if (!menu || !menu->isShowing()) return;
    // Dismiss is the fallback when there is no close button or it refuses the press, so a failed
    // command does not leave the menu over the game.
    if (Button* close = menu->m_Close.Get(); close && close->Press()) session.Advance(1.0 / 60.0);
    else menu->Dismiss();
}

// Opens the menu, finds the row by skill id, presses it and closes the menu again. Whether the
// skill started is judged from states read before and after, as the press only reports that it was
// accepted.
Reply RunFromMenu(HeadlessSession& session, const Args& args) {
    std::string error;
    Skill* skill = RequestedSkill(args, error);
    if (!skill) return Reply::Error(error);
    if (!skill->isCurrent()) return Reply::Error("the skills menu shows only the current land's skills");
    // Copied now because the catalogue is read again by id after frames have passed.
    const int id = skill->id;
    MenuController* menu = OpenSkillsMenu(session, error);
    if (!menu) return Reply::Error(error);
    BaseSkillItem* row = nullptr;
    for (BaseSkillItem* item : menu->gameObject().GetComponentsInChildren<BaseSkillItem>(true)) {
        if (const Skill* shown = item->skill(); shown && shown->id == id) row = item;
    }
    if (!row) {
        CloseMenu(session, menu);
        return Reply::Error("the skills menu has no row for that skill");
    }
    // Autowork never counts as already running here, so for it `started` rests on the row being
    // ready and the skill running afterwards.
    const bool wasRunning = skill->isRunning() && !skill->isAutowork();
    // Taken before the press, which may change it; `shown` therefore reports what the player saw
    // when pressing.
    const BaseSkillItem::State shown = row->state();
    error = Press(session, row->m_Button.Get(), "skill's button");
    // Closed before the error is looked at, so a refused press also leaves the menu closed.
    CloseMenu(session, menu);
    if (!error.empty()) return Reply::Error(error);
    // Re-read: a frame has passed, and the catalogue is the manager's.
    const Skill* after = SkillsManager::Installed() ? SkillsManager::Installed()->GetSkill(id) : nullptr;
    if (!after) return Reply::Error("the skills went away");
    Json answer = Describe(*after);
    // All three must hold: a ready speedup that was idle and now runs gives true, while one that
    // was already running gives false.
    answer["started"] = shown == BaseSkillItem::State::READY && after->isRunning() && !wasRunning;
    // Indexed by the value of BaseSkillItem::State, so the words must keep the order of that enum
    // and grow with it.
    constexpr std::array<const char*, 4> kStates{"not learned", "ready", "running", "frozen"};
    answer["shown"] = kStates[static_cast<std::size_t>(shown)];
    return Reply::Ok(std::move(answer));
}

/// The button that closes the laboratory: its own, else the map screen's it lies over.
Button* CloseButtonOf(const LaboratoryController& lab) {
    if (Button* own = lab.m_Close.Get()) return own;
    const auto* map = dynamic_cast<const WorldMapController*>(lab.m_WorldMap.Get());
    // Null when neither screen has a close button; the caller then closes the laboratory directly.
    return map ? map->m_Close.Get() : nullptr;
}

// Walks from the skill button through the menu and the laboratory to the tile and the price
// button. Failures up to an open laboratory are error replies; a refused tile or price press is
// reported in the answer's `note` instead.
Reply BuyInLaboratory(HeadlessSession& session, const Args& args) {
    std::string error;
    const std::optional<std::string> pay = args.String("pay", error);
    if (!pay) return Reply::Error(error);
    if (*pay != "cash" && *pay != "supercash") return Reply::Error("\"pay\" must be \"cash\" or \"supercash\"");
    Skill* skill = RequestedSkill(args, error);
    if (!skill) return Reply::Error(error);
    const int id = skill->id;
    // The level is copied because the skill object is live and would show the new level after the
    // purchase. Going from 2 to 3 gives `from` 2 and `bought` true.
    const int before = skill->level;
    MenuController* menu = OpenSkillsMenu(session, error);
    if (!menu) return Reply::Error(error);
    // The laboratory button is a field of the skill button, not of the menu, so the skill button
    // is looked up once more.
    ButtonSkill* skillButton = FindSkillButton(session.engine());
    error = Press(session, skillButton ? skillButton->m_LearningButton.Get() : nullptr, "laboratory button");
    if (!error.empty()) {
        CloseMenu(session, menu);
        return Reply::Error(error);
    }
    const auto labs = session.engine().ActiveScene().FindObjectsOfType<LaboratoryController>(true);
    LaboratoryController* lab = labs.empty() ? nullptr : labs.front();
    if (!lab || !lab->isShowing()) return Reply::Error("the laboratory did not open");
    SkillButton* tile = lab->TileOf(id);
    Button* tileButton = tile ? tile->button() : nullptr;
    // Tested before the press to give a locked skill its own message; Press would only say that
    // the tile cannot be pressed now. A missing tile passes on to Press, which reports it.
    if (tileButton && !tileButton->interactable()) {
        lab->Close();
        return Reply::Error("that skill is still locked in the laboratory");
    }
    error = Press(session, tileButton, "skill's tile");
    // The price buttons act on the chosen tile, so they are pressed only after the tile took its
    // press. The error is kept, not returned, so that the laboratory still gets closed below.
    if (error.empty()) {
        error = Press(session, *pay == "cash" ? lab->m_CashButton.Get() : lab->m_SupercashButton.Get(),
                      *pay + " price button");
    }
    const Skill* after = SkillsManager::Installed() ? SkillsManager::Installed()->GetSkill(id) : nullptr;
    // Any menu on the dialog stack is taken as the not-enough dialog. This is read before closing,
    // since closing lets another frame run.
    const bool shortOfMoney = !MenuController::StackStyles().empty();
    // Close the laboratory as a player does; a not-enough dialog it opened stays open.
    if (!shortOfMoney) {
        if (Button* close = CloseButtonOf(*lab); close && close->Press()) session.Advance(1.0 / 60.0);
        else lab->Close();
    }
    if (!after) return Reply::Error("the skills went away");
    Json answer = Describe(*after);
    answer["from"] = before;
    answer["bought"] = after->level > before;
    if (!error.empty()) answer["note"] = error;
    return Reply::Ok(std::move(answer));
}

}  // namespace

// Gives an empty list without a manager and leaves out kinds that have no current skill, so a
// position in the list is not the kind; readers should go by the `kind` word.
Json SkillsState() {
    Json skills = Json::array();
    SkillsManager* manager = SkillsManager::Installed();
    if (!manager) return skills;
    for (int kind = 0; kind < SkillKind::COUNT; ++kind) {
        if (const Skill* skill = manager->CurrentSkill(kind)) skills.push_back(Describe(*skill));
    }
    return skills;
}

void RegisterSkillCommands(CommandTable& table, HeadlessSession& session) {
    table.Register("skill",
                   "starts the current land's skill of `kind` (autowork, watchads, speedup, incomeup, costdown) "
                   "on this stage through the skills manager",
                   [](const Args& args) {
                       std::string error;
                       const std::optional<std::string> word = args.String("kind", error);
                       if (!word) return Reply::Error(error);
                       // Stays -1 when no word matches; otherwise it is the word's index, which is
                       // the kind itself, such as 2 for "speedup".
                       int kind = -1;
                       for (int k = 0; k < SkillKind::COUNT; ++k) {
                           if (kKindWords[static_cast<std::size_t>(k)] == *word) kind = k;
                       }
                       if (kind < 0) {
                           return Reply::Error("\"kind\" must be autowork, watchads, speedup, incomeup or costdown");
                       }
                       SkillsManager* manager = SkillsManager::Installed();
                       if (!manager) return Reply::Error("no skills manager answers for the skills (a stand-in may)");
                       Skill* skill = manager->CurrentSkill(kind);
                       if (!skill) return Reply::Error("the catalogue has no skills for this land");
                       // Runs through the manager without opening a menu or letting a frame pass,
                       // so the description below shows the skill right after the call.
                       const bool started = manager->Run(kind);
                       Json answer = Describe(*skill);
                       answer["started"] = started;
                       // Present only on failure. Learning is tested first, so a learned skill
                       // that did not start is reported as frozen.
                       if (!started) answer["reason"] = !skill->isLearned() ? "not learned" : "frozen";
                       return Reply::Ok(std::move(answer));
                   });
    table.Register("skill_run",
                   "starts skill `id` (a skill of the current land) with its row's button in the skills menu, "
                   "opened with the game screen's skill button and closed after",
                   [&session](const Args& args) { return RunFromMenu(session, args); });
    table.Register("lab_buy",
                   "buys the next level of skill `id` in the laboratory: the skill button, the skills menu's "
                   "laboratory button, the skill's tile and the `pay` (cash or supercash) price button, then the close",
                   [&session](const Args& args) { return BuyInLaboratory(session, args); });
}

}  // namespace vs::control
