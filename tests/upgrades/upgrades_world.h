#pragma once
// A main scene for the upgrades tests: the game manager's test scene with a
// production context, every menu of the menu canvas, a new-shaft sign, an
// automation button on a unit and a scroll content that grows per shaft. The
// texts come from a small English table installed as the texts seam.

#include <map>
#include <memory>
#include <string>

#include "core/game_fixture.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "production/Automaticable.h"
#include "production/GameProductionContext.h"
#include "production/model/Shaft.h"
#include "rewards/ads/InterstitialOverlay.h"
#include "rewards/shop/CashLessDialog.h"
#include "rewards/shop/IAPMenu.h"
#include "scenes/menus/MenuBuilders.h"
#include "ui/menu/AlertMessage.h"
#include "ui/menu/MenuController.h"
#include "upgrades/ButtonAutomatic.h"
#include "upgrades/ButtonBoostLevel.h"
#include "upgrades/ButtonNewShaft.h"
#include "upgrades/ExtentScrollView.h"
#include "upgrades/UnitBoostMenus.h"
#include "worldmap/TopMostController.h"

namespace vs::test {

class UpgradesWorld : public GameFixture {
protected:
    UpgradesWorld() {
        m_TextsInstalled = Seams::Get().texts.Install(m_Texts);
        engine.RegisterScene("MainScene", [this](Scene& s) { BuildWorld(s); });
    }

    /// A returning player on Country1 with `shafts` shafts, guided mode finished unless `guided`.
    GameManager& StartGame(int shafts = 1, bool guided = false) {
        StoreReturningPlayer();
        PrefsExt::For("Country1").SetInt(Key::SHAFTNUM, shafts);
        PrefsExt::For("Country1").SetBool(Key::GUIDEDONE, !guided);
        PrefsExt::For("Country1").SetBool(Key::SHOW_BOOSTBTNS, true);
        return Start();
    }

    /// The few English texts the menus under test show; other keys stand for themselves.
    struct EnglishTexts : ITexts {
        [[nodiscard]] std::string Localize(std::string_view key) const override {
            static const std::map<std::string, std::string, std::less<>> english = {
                {"boost_for", "Boost ×{0}"},
                {"level_x", "Lv. {0}"},
                {"rewards_on_level", "Next reward at level {}"},
                {"second", "sec"},
                {"alert_max_level", "Max level reached!"},
                {"no_enough_cash", "Not enough cash!"},
                {"shaft_boost_title", "Shaft {1} · Lv. {0}"},
                {"cash_less", "Not enough cash"},
                {"diamond_less", "Not enough diamonds"},
            };
            const auto it = english.find(key);
            return it != english.end() ? it->second : std::string(key);
        }
    };

    GameManager& Start() {
        GameManager& gm = StartMainScene();
        Step();
        return gm;
    }

    void BuildWorld(Scene& s) {
        BuildMainScene(s);
        s.CreateGameObject("ProductionContext").AddComponent<GameProductionContext>();
        menus = BuildMenus(s);
        GameObject& top = s.CreateGameObject("BuildingTop");
        cashSign = &AddNewShaftSign(top, {5.4f, 0.5f}, &diamondSign);
        top.AddComponent<TopMostController>().m_NewShaftButtons = {&cashSign->gameObject(), &diamondSign->gameObject()};
        GameObject& unit = s.CreateGameObject("Unit");
        target = &unit.AddComponent<Automaticable>();
        automation = &AddAutomationButton(unit, {1.0f, 1.0f});
        automation->m_Target = target;
        levelButton = &AddLevelButton(unit, {2.0f, 1.0f}, nullptr, false);
        GameObject& content = s.CreateGameObject("Content");
        contentRect = &content.AddComponent<RectTransform>();
        contentRect->SetSizeDelta({1080.0f, 1920.0f});
        scenery = &content.CreateChild("Scenery");
        scenery->transform.SetLocalScale({1.0f, 2.0f, 1.0f});
        extent = &AddExtentScrollView(content, *scenery);
    }

    /// A fresh shaft model of Country1 (not owned by a controller).
    static std::unique_ptr<Shaft> MakeShaft(int id, int level = 1, int preLevelForRewards = 1) {
        auto shaft = Shaft::Create(id);
        if (level > 1) {
            shaft->level = level;
            shaft->preLevelForRewards = preLevelForRewards;
        }
        return shaft;
    }

    static bool Open(const Component* c) { return c->gameObject().activeSelf(); }

    MenuObjects menus;
    ButtonNewShaft* cashSign = nullptr;
    ButtonNewShaft* diamondSign = nullptr;
    Automaticable* target = nullptr;
    ButtonAutomatic* automation = nullptr;
    ButtonBoostLevel* levelButton = nullptr;
    RectTransform* contentRect = nullptr;
    GameObject* scenery = nullptr;
    ExtentScrollView* extent = nullptr;

private:
    EnglishTexts m_Texts;
    SeamToken m_TextsInstalled;
};

}  // namespace vs::test
