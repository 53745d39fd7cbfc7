#include "upgrades/ButtonBoostLevel.h"

#include <utility>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/menu/MenuText.h"
#include "upgrades/BoostMenuController.h"
#include "upgrades/UnitBoostMenus.h"

namespace vs {

namespace {

GameObject* FindNamed(GameObject& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name == name) return child.get();
        if (GameObject* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool ButtonBoostLevel::BoostButtonsShown() {
    GameManager* manager = GameManager::Instance.Get();
    // Without a game there is no tutorial to wait for.
    return !manager || PrefsExt::For(manager->Stage()).GetBool(Key::SHOW_BOOSTBTNS);
}

void ButtonBoostLevel::SetModel(Base* model) {
    m_Model.Reset(model);
    UpdateUI();
}

void ButtonBoostLevel::UseShaftBoostMenu() {
    m_BoostMenu = ShaftBoostMenu::instance.Get();
}

void ButtonBoostLevel::Start() {
    if (m_Initialized) {
        return;
    }
    if (!m_Button) m_Button = gameObject().GetComponentInChildren<Button>(true);
    if (!m_Text) m_Text = gameObject().GetComponentInChildren<Text>(true);
    if (!m_FloatingArrow) m_FloatingArrow = FindNamed(gameObject(), kArrowName);
    UpdateUI();
    GameManager* manager = GameManager::Instance.Get();
    if (manager) {
        Listen(manager->OnCashChanged, [this] { UpdateUI(); });
    }
    if (m_Button) {
        m_Button->onClick.AddListener(*this, [this] { OnClick(); });
    }
    m_Initialized = true;
    if (manager && !BoostButtonsShown()) {
        manager->m_BoostButtons.emplace_back(&gameObject());
        gameObject().SetActive(false);
    }
}

void ButtonBoostLevel::OnEnable() {
    if (!m_Initialized) {
        return;
    }
    if (!BoostButtonsShown()) {
        gameObject().SetActive(false);
    } else if (m_Model) {
        UpdateUI();
    }
}

bool ButtonBoostLevel::WantsGuide() const {
    Base* model = m_Model.Get();
    GameManager* manager = GameManager::Instance.Get();
    // The cheap tests first: this runs for every level button at every change of cash, and
    // only the button that carries the guide ever needs the two reads of the store.
    return m_Guide && manager && model && model->level == 1 && !manager->IsGuidingMode() && !BoostButtonsShown() &&
           model->CanBoost(1);
}

void ButtonBoostLevel::UpdateUI() {
    Base* model = m_Model.Get();
    if (m_Text) {
        m_Text->text = menu::Fill(menu::Localize("level_x"), "{0}", std::to_string(model ? model->level : 1));
    }
    if (!m_FloatingArrow) {
        return;
    }
    if (!model) {
        m_FloatingArrow->SetActive(false);
        return;
    }
    const bool can = model->CanBoost(1);
    m_FloatingArrow->SetActive(can);
    // While a menu or another step holds the screen, the step waits for a later change: showing
    // the level buttons is what marks it as shown, so it must not happen unless the step can show.
    if (WantsGuide() && !MenuController::Current && !Seams::Get().tutorial->IsGuideShowing()) {
        GameManager& manager = *GameManager::Instance;
        manager.ShowBoostButtons();
        manager.ScrollDown2();
        if (m_Button) {
            // The copy must not open the menu itself; the real button, hidden meanwhile, does.
            m_GuidePending = Seams::Get().tutorial->Show(
                GuideItem(*m_Button, "guide05", {GuideItem::Off<ButtonBoostLevel>()}, true));
        }
    }
}

void ButtonBoostLevel::OnClick() {
    BoostMenuController* menu = m_BoostMenu.Get();
    if (!menu) {
        return;
    }
    Base* model = m_Model.Get();
    const bool guide = std::exchange(m_GuidePending, false) && model && model->CanBoost(1) && model->level == 1;
    menu->Show(model, guide);
}

}  // namespace vs
