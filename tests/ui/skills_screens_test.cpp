// The skills' screens in the main scene as the game assembles them: the rows
// of the skills menu with their captions, countdowns and presses; the skill
// button's first-manager hints; and the laboratory's purchases with what each
// one unlocks, refuses or charges.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/income/CashBoard.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "core/util/ColorUtil.h"
#include "core/worldmap/WorldMap.h"
#include "platform/engine/Random.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/shop/CashLessDialog.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "skills/SkillsManager.h"
#include "skills/lab/LabMotion.h"
#include "skills/lab/LaboratoryController.h"
#include "skills/lab/SkillButton.h"
#include "skills/menu/BaseSkillItem.h"
#include "skills/menu/ButtonSkill.h"
#include "skills/model/Skills.h"
#include "support/StartedGame.h"
#include "support/TestAssets.h"
#include "support/TestRun.h"
#include "ui/menu/MenuController.h"
#include "worldmap/WorldMapController.h"

namespace vs::test {
namespace {

using State = BaseSkillItem::State;

/// A tutorial overlay that records every step it is asked for.
struct RecordingGuide final : ITutorial {
    // Holds the pointer of the button asked for, so tests can compare the target by identity.
    struct Step {
        std::string msgKey;
        Button* target;
    };
    bool Show(const GuideItem& item) override {
        // The step is recorded before the answer is given, so requests that are turned down count
        // too.
        steps.push_back({item.msgKey, item.button.Get()});
        return shows;
    }
    std::vector<Step> steps;
    // Set to false, it plays an overlay that showed nothing, which the caller learns from the
    // return value.
    bool shows = true;
    /// The steps that point at one of `targets` (other parts of the game ask for steps too).
    [[nodiscard]] std::vector<Step> At(const std::vector<Button*>& targets) const {
        // The order of the requests is kept, so an index into the result is the position in time
        // among the wanted targets.
        std::vector<Step> mine;
        for (const Step& step : steps) {
            if (std::find(targets.begin(), targets.end(), step.target) != targets.end()) mine.push_back(step);
        }
        return mine;
    }
};

// Start has to run before the other helpers, because it fills the plain pointers to the manager,
// the skill button and the laboratory. They point into the running scene, and each new Start
// replaces them.
class SkillsScreens : public ::testing::Test, public TestRun, public EngineFixture {
protected:
    SkillsScreens() : physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(PackagedAssets());
        engine.RegisterScene(kMainSceneName, [](Scene& s) { BuildMainScene(s, vs::SceneOptions{.headless = true, .withMenus = true}); });
        engine.RegisterScene(kLoadingSceneName, [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
    }

    /// Ends a running main scene (its last backup writes the store) and empties the store.
    void StartOver() {
        // The subscription hangs on the GameManager of the scene that is about to end, so it is
        // given up while that manager is still there.
        alerts.Unsubscribe();
        engine.LoadScene(kLoadingSceneName);
        Step();
        // Emptied only after the step, because the ending scene still writes its backup; the next
        // case would otherwise find the old wallet and levels.
        PlayerPrefs::DeleteAll();
    }

    /// A started Country1 with `shafts` shafts, the catalogue changed by `edit`, then the scene.
    template <typename Edit>
    void Start(double cash, int superCash, Edit edit, int shafts = 1) {
        const PrefsWrapper stage = StoreStartedGame(shafts, true);
        // The wallet is stored as text. std::to_string writes plain digits with six decimals, so
        // 10.0 becomes 10.000000 and even 1e200 is written out without an exponent.
        PlayerPrefs::SetString(".cash", std::to_string(cash));
        PlayerPrefs::SetInt(".supercash", superCash);
        std::optional<Skills> skills = Skills::Load();
        ASSERT_TRUE(skills);
        // Every skill gets its timers before the edit runs, so an edit may write slot 0 of any
        // skill directly.
        for (Skill& skill : skills->skills) skill.EnsureTimers();
        edit(skills->skills);
        Skills::Save(*skills);
        Random::InitState(5);
        // The store must be complete by now: the stage, the wallet and the catalogue are all in
        // place before the scene loads.
        engine.LoadScene(kMainSceneName);
        Step();
        Step();
        gm = GameManager::Instance.Get();
        ASSERT_NE(gm, nullptr);
        // Subscribed after the first two frames, so alerts raised while the scene starts are not
        // collected.
        alerts = gm->OnAlert.Subscribe([this](const std::string& text) { alerted.push_back(text); });
        // Taking front() requires the scene to hold at least one of each, as front() of an empty
        // list is undefined.
        skillButton = scene().FindObjectsOfType<ButtonSkill>(true).front();
        lab = scene().FindObjectsOfType<LaboratoryController>(true).front();
    }
    void Start(double cash, int superCash = 0) {
        // For tests that leave the stored catalogue as it is; it passes an edit that does nothing
        // and keeps the single shaft.
        Start(cash, superCash, [](std::vector<Skill>&) {});
    }

    /// Opens the skills menu with the skill button and returns the row of `kind`.
    BaseSkillItem& OpenRow(int kind) {
        // An EXPECT and not an ASSERT, because gtest's fatal assertions cannot be used in a
        // function that returns a value.
        EXPECT_TRUE(skillButton->GetComponent<Button>()->Press());
        Step();
        for (BaseSkillItem* row : skillButton->m_SkillMenu->gameObject().GetComponentsInChildren<BaseSkillItem>()) {
            if (row->m_Id == kind) return *row;
        }
        // The failure is recorded but the function still has to return a reference, so some other
        // row stands in and the test can run to its end.
        ADD_FAILURE() << "no row for kind " << kind;
        return *scene().FindObjectsOfType<BaseSkillItem>(true).front();
    }
    static Text& Caption(const BaseSkillItem& row) {
        return *row.m_Button->gameObject().GetComponentInChildren<Text>(true);
    }
    static std::string Sprite(const BaseSkillItem& row) { return row.m_Button->GetComponent<Image>()->sprite; }

    /// Opens the laboratory through the skills menu and selects the tile of `id`.
    void OpenLab(int id) {
        // Row 0 is not used; the call is only made to open the menu, whose learning button leads
        // on to the laboratory.
        OpenRow(0);
        EXPECT_TRUE(skillButton->m_LearningButton->Press());
        Step();
        ASSERT_TRUE(lab->isShowing());
        SkillButton* tile = lab->TileOf(id);
        ASSERT_NE(tile, nullptr);
        // A locked tile cannot be pressed, so the selection takes two ways. The purchase tests
        // depend on it to reach a skill whatever its lock.
        if (tile->button()->interactable()) EXPECT_TRUE(tile->button()->Press());
        else lab->SetAsCurrent(tile);  // as a test may, to see what a locked skill's purchase does
    }
    // The id counts through the whole catalogue, land after land: with five kinds to a land, id 7
    // is kind 2 of the second land. For the first land, id and kind are the same number.
    Skill& SkillAt(int id) { return *SkillsManager::Installed()->GetSkill(id); }
    // Reads the store anew on each call. Compared with SkillAt, which gives the live skill, it
    // shows whether a change has been backed up.
    static Skills StoredSkills() { return *Skills::Load(); }

    PhysicsSystem physics;
    InputSystem input;
    GameManager* gm = nullptr;
    ButtonSkill* skillButton = nullptr;
    LaboratoryController* lab = nullptr;
    Subscription alerts;
    // Start does not empty this list, so a test clears it just before the press it wants to
    // observe.
    std::vector<std::string> alerted;
};

// ---- the skills menu's rows --------------------------------------------------------------

TEST_F(SkillsScreens, EachRowShowsItsSkillsStateAndAPressDoesWhatThatStateAllows) {
    struct Case {
        const char* name;
        // Also used as the index into the catalogue, which works because the rows belong to the
        // first land.
        int kind;
        int level;
        std::int64_t running;
        std::int64_t frozen;
        State state;
        const char* caption;  ///< the caption, up to the countdown
        // Index into the row's skins: 0 for locked, 1 for both ready and cooling down, 2 for in
        // use.
        std::size_t skin;
        const char* alert;  ///< what a press says; empty: it starts the skill
    };
    // The timers decide the state of a learned skill: a run makes it used, a cool-down frozen,
    // neither ready. The manager is the exception, in use forever with both timers at 0.
    const Case cases[] = {
        {"not learned", SkillKind::SPEEDUP, 0, 0, 0, State::LOCKED, "not_learn", 0, "alert_skill_not_learn"},
        {"ready", SkillKind::SPEEDUP, 1, 0, 0, State::READY, "enable_skill", 1, ""},
        {"running", SkillKind::INCOMEUP, 1, 100, 0, State::USING, "skill_enabled: ", 2, "alert_skill_enabled"},
        {"cooling down", SkillKind::COSTDOWN, 1, 0, 300, State::FROZEN, "frozen: ", 1, "alert_skill_frozen"},
        {"the manager, learned", SkillKind::AUTOWORK, 1, 0, 0, State::USING, "skill_enabled: forever", 2,
         "alert_skill_enabled"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        Start(0.0, 0, [&c](std::vector<Skill>& skills) {
            Skill& skill = skills[static_cast<std::size_t>(c.kind)];
            skill.level = c.level;
            skill.remain_times[0] = c.running;
            skill.remain_frozens[0] = c.frozen;
        });
        BaseSkillItem& row = OpenRow(c.kind);
        EXPECT_EQ(row.state(), c.state);
        // rfind with position 0 can only match at the very start, which makes it a prefix test.
        // The countdown that follows is left out because ticks change it.
        EXPECT_EQ(Caption(row).text.rfind(c.caption, 0), 0u) << Caption(row).text;
        EXPECT_EQ(Sprite(row), row.m_ButtonSkins[c.skin]);
        EXPECT_EQ(row.m_Title->text, SkillAt(c.kind).GetTitle());
        alerted.clear();
        ASSERT_TRUE(row.m_Button->Press());
        // An empty alert begins with the terminating zero, which selects the branch where the
        // press starts the skill.
        if (*c.alert) {
            EXPECT_EQ(alerted, std::vector<std::string>{c.alert});
        } else {
            EXPECT_TRUE(alerted.empty());
            // No frame passes between the press and this check, so the row has to show its new
            // state by the press alone.
            EXPECT_EQ(row.state(), State::USING) << "the press started the skill";
            EXPECT_EQ(SkillAt(c.kind).remain_time(), SkillKind::RUNNING_TIME);
        }
    }
}

TEST_F(SkillsScreens, CountdownsFollowTheTimersAndTheCoolDownEndsReadyInWhite) {
    Start(0.0, 0, [](std::vector<Skill>& skills) {
        skills[SkillKind::SPEEDUP].level = 1;
        // A run of two seconds ends soon, so the test sees the change to the cool-down without
        // waiting for a full run.
        skills[SkillKind::SPEEDUP].remain_times[0] = 2;
    });
    BaseSkillItem& row = OpenRow(SkillKind::SPEEDUP);
    // The expected text is built from the live timer and not from the stored 2, as ticks may
    // already have passed while the menu opened.
    EXPECT_EQ(Caption(row).text, "skill_enabled: " + AbstractCashBoard::TimeToString(SkillAt(SkillKind::SPEEDUP).remain_time()));
    EXPECT_EQ(Caption(row).color, Color::White());
    EngineFixture::Run(2.5);
    ASSERT_EQ(row.state(), State::FROZEN);
    const std::int64_t left = SkillAt(SkillKind::SPEEDUP).remain_frozen();
    EXPECT_EQ(left, SkillKind::FrozenTime(SkillKind::SPEEDUP) - 1) << "the run ended, one tick into the cool-down";
    // The caption must agree with the timer read at the same moment, so a row that lags a tick
    // behind the skill fails here.
    EXPECT_EQ(Caption(row).text, "frozen: " + AbstractCashBoard::TimeToString(left));
    EXPECT_EQ(Caption(row).color, ColorUtil::red);
    // One second left lets the next tick end the cool-down, and 1.1 seconds are sure to contain
    // that tick.
    SkillAt(SkillKind::SPEEDUP).remain_frozens[0] = 1;
    EngineFixture::Run(1.1);
    EXPECT_EQ(row.state(), State::READY);
    EXPECT_EQ(Caption(row).text, "enable_skill");
    EXPECT_EQ(Caption(row).color, Color::White());
}

// ---- the skill button's hints ------------------------------------------------------------

TEST_F(SkillsScreens, TheFirstManagerIsTaughtOnceTheWalletCanPayForIt) {
    RecordingGuide guide;
    // Installed before the scene starts, so that the skill button's first request is seen. The
    // token is declared after the guide and is thus destroyed before it.
    SeamToken installed = Seams::Get().tutorial.Install(guide);
    Start(10.0);
    Button* button = skillButton->GetComponent<Button>();
    // The three places the lesson points to, in order: the skill button, the way to the laboratory
    // and the cash price. Filtering by them keeps out requests from other parts of the game.
    const std::vector<Button*> mine{button, skillButton->m_LearningButton.Get(), lab->m_CashButton.Get()};
    const double price = SkillsManager::Installed()->CashForAutowork();
    // Half the price changes the wallet without making the manager affordable, so the change alone
    // must not bring up the hint.
    gm->SetTotalCash(price / 2);
    EXPECT_TRUE(guide.At(mine).empty()) << "not yet affordable";

    guide.shows = false;
    gm->SetTotalCash(price);
    EXPECT_EQ(guide.At(mine).size(), 1u);
    EXPECT_FALSE(skillButton->isGuiding()) << "an overlay that showed nothing leaves the hint pending";
    // The stored flag must stay unset after a refused hint; once set, it would count as shown and
    // the player would not be taught.
    EXPECT_FALSE(PrefsExt::GetBool(Key::GUIDE_LEARN_SKILLS));
    guide.shows = true;
    // A different amount is needed to bring about another wallet change, since the request is made
    // on a change and not on every frame.
    gm->SetTotalCash(price + 1);
    ASSERT_EQ(guide.At(mine).size(), 2u) << "asked again on the next change";
    EXPECT_EQ(guide.At(mine)[1].msgKey, "guide06");
    EXPECT_EQ(guide.At(mine)[1].target, button);
    EXPECT_TRUE(PrefsExt::GetBool(Key::GUIDE_LEARN_SKILLS));
    gm->SetTotalCash(price + 2);
    EXPECT_EQ(guide.At(mine).size(), 2u) << "shown once";

    ASSERT_TRUE(button->Press());
    EXPECT_TRUE(skillButton->m_SkillMenu->isShowing());
    // The next hints come a while after the press, so the test waits 0.6 seconds. The size is
    // asserted before each index, because reading past the end is undefined.
    EngineFixture::Run(0.6);
    ASSERT_EQ(guide.At(mine).size(), 3u);
    EXPECT_EQ(guide.At(mine)[2].target, skillButton->m_LearningButton.Get()) << "then the way to the laboratory";
    ASSERT_TRUE(skillButton->m_LearningButton->Press());
    EngineFixture::Run(0.6);
    ASSERT_EQ(guide.At(mine).size(), 4u);
    EXPECT_EQ(guide.At(mine)[3].target, lab->m_CashButton.Get()) << "then the price to press";
    EXPECT_TRUE(lab->isShowing());
}

// ---- the laboratory ---------------------------------------------------------------------

TEST_F(SkillsScreens, TheLaboratoryOpensOnTheCurrentLandsManagerWithOnlyTheManagersUnlocked) {
    Start(10.0);
    // The laboratory is opened by hand and not with OpenLab, which would press a tile and hide
    // which one is selected at first.
    OpenRow(0);
    ASSERT_TRUE(skillButton->m_LearningButton->Press());
    Step();
    EXPECT_FALSE(skillButton->m_SkillMenu->isShowing()) << "the laboratory replaces the menu";
    ASSERT_TRUE(lab->isShowing());
    SkillButton* first = lab->TileOf(0);
    EXPECT_EQ(lab->active(), first);
    EXPECT_TRUE(first->isCurrent()) << "the selected tile breathes";
    for (int id = 0; id < Skills::COUNT; ++id) {
        // With five kinds to a land, the ids 0, 5 and 10 give remainder 0: the manager of each
        // land.
        EXPECT_EQ(lab->TileOf(id)->button()->interactable(), id % SkillKind::COUNT == 0) << id;
    }
    EXPECT_EQ(lab->m_CashAmount->text, "40K");
    EXPECT_EQ(lab->m_CashAmount->color, ColorUtil::red) << "10 in the wallet";
    EXPECT_EQ(lab->m_SupercashAmount->text, "60");
    EXPECT_EQ(lab->m_Icon->sprite, "icons/skill_autowork_country");
    // Exactly the shown price of 40K. The colour must turn white when the wallet equals the price,
    // and must do so without a frame in between.
    gm->SetTotalCash(40000.0);
    EXPECT_EQ(lab->m_CashAmount->color, Color::White()) << "the colours follow the wallet";
    auto* map = dynamic_cast<WorldMapController*>(lab->m_WorldMap.Get());
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->gameObject().activeSelf()) << "the laboratory opened over the map";
    // The laboratory was entered from the game screen, so there is no map view to go back to: one
    // press has to close both.
    ASSERT_TRUE(map->m_Close->Press()) << "the map's close button takes the layer away";
    EXPECT_FALSE(lab->isShowing());
    EXPECT_FALSE(map->gameObject().activeSelf()) << "opened from the game screen, it takes the map with it";
}

TEST_F(SkillsScreens, APurchaseRaisesTheLevelAndAFirstLevelUnlocksTheNextSkillOfItsLandOnly) {
    struct Case {
        const char* name;
        int id;
        int level;              ///< before the purchase
        int unlocksId;          ///< the entry that becomes unlocked, or -1
        bool backsUp;
    };
    // The first level of id 0 unlocks id 1. Raising id 1 from 1 to 2 unlocks nothing, id 4 must
    // not reach over to id 5 of the next land, and id 14 has no successor.
    const Case cases[] = {
        {"the manager's first level", 0, 0, 1, true},
        {"a second level", 1, 1, -1, false},
        {"the land's last skill", 4, 0, -1, false},
        {"the catalogue's last skill", 14, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        Start(1e200, 0, [&c](std::vector<Skill>& skills) {
            // Everything after the bought skill starts locked, so the check over the later ids
            // finds any entry that was unlocked by mistake.
            for (Skill& skill : skills) skill.unlocked = skill.id <= c.id;
            skills[static_cast<std::size_t>(c.id)].level = c.level;
        });
        (*WorldMap::instance())[10]->unlock();  // the future land is open
        // The events of earlier cases may still be in the list, so the count is compared with the
        // one before the purchase and not with 0.
        const int unlocksBefore = analytics.Count("UNLOCK_SKILL");
        OpenLab(c.id);
        const double cashBefore = gm->TotalCash();
        // Prices are indexed by the level before the purchase: the first level costs cash(0), the
        // second cash(1).
        const double price = SkillAt(c.id).cash(c.level);
        const int boostsBefore = lab->m_Animator->boosts();
        ASSERT_TRUE(lab->m_CashButton->Press());
        EXPECT_EQ(SkillAt(c.id).level, c.level + 1);
        EXPECT_DOUBLE_EQ(gm->TotalCash(), cashBefore - price);
        EXPECT_EQ(lab->m_Animator->boosts(), boostsBefore + 1) << "the purchase pops";
        EXPECT_EQ(lab->TileOf(c.id)->text()->text, std::to_string(c.level + 1));
        for (int id = c.id + 1; id < Skills::COUNT; ++id) {
            // Goes through all later ids, so it proves both that the right one opened and that no
            // other did.
            EXPECT_EQ(SkillAt(id).unlocked, id == c.unlocksId) << id;
        }
        if (c.unlocksId >= 0) {
            EXPECT_TRUE(lab->TileOf(c.unlocksId)->button()->interactable());
            ASSERT_FALSE(analytics.events.empty());
            EXPECT_EQ(analytics.events.back().name, "UNLOCK_SKILL");
            EXPECT_EQ(analytics.events.back().params.at("skillid"), std::to_string(c.unlocksId));
        } else {
            EXPECT_EQ(analytics.Count("UNLOCK_SKILL"), unlocksBefore);
        }
        // After a second level the live skill stands at 2 while the store still holds 1, until a
        // later backup writes it.
        EXPECT_EQ(StoredSkills().skills[static_cast<std::size_t>(c.id)].level, c.backsUp ? c.level + 1 : c.level)
            << "only a purchase that unlocks the next skill backs up at once";
    }
}

TEST_F(SkillsScreens, APurchaseTheWalletOrTheMapRefusesChargesNothing) {
    struct Case {
        const char* name;
        int id;
        bool withDiamonds;
        double cash;
        int superCash;
        const char* alert;       ///< empty: none
        const char* dialogTitle; ///< the not-enough dialog's title key, empty: none
    };
    // The first two cases fall short of the prices of 40K cash and 60 diamonds while the other
    // currency is plentiful, so the pressed button must look at its own. The last two have large
    // wallets, which leaves the closed land as the reason for the refusal.
    const Case cases[] = {
        {"short of cash", 0, false, 100.0, 1000, "", "cash_less"},
        {"short of diamonds", 0, true, 1e9, 10, "", "diamond_less"},
        {"a city skill before City1 is open", 5, false, 1e90, 1000, "unlock_a_city_first", ""},
        {"a future skill before Future1 is open", 10, true, 1e200, 1000, "unlock_a_future_city_first", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOver();
        Start(c.cash, c.superCash, [](std::vector<Skill>& skills) {
            // With every skill unlocked, the lock cannot be what stops the purchase.
            for (Skill& skill : skills) skill.unlocked = true;
        });
        OpenLab(c.id);
        alerted.clear();
        ASSERT_TRUE((c.withDiamonds ? lab->m_SupercashButton : lab->m_CashButton)->Press());
        EXPECT_EQ(SkillAt(c.id).level, 0);
        EXPECT_DOUBLE_EQ(gm->TotalCash(), c.cash);
        EXPECT_EQ(gm->TotalSuperCash(), c.superCash);
        // The whole list is compared, so a second or unexpected alert fails as well.
        EXPECT_EQ(alerted, *c.alert ? std::vector<std::string>{c.alert} : std::vector<std::string>{});
        // The first two cases each leave a dialog open, yet the second expects exactly one and the
        // third none, so changing the scene must empty the stack.
        const auto& dialogs = MenuController::StackStyles();
        if (*c.dialogTitle) {
            ASSERT_EQ(dialogs.size(), 1u);
            EXPECT_EQ(CashLessDialog::instance->m_Title->text, c.dialogTitle);
        } else {
            EXPECT_TRUE(dialogs.empty());
        }
    }
}

TEST_F(SkillsScreens, DiamondsBuyALevelAndTheLastLevelHidesThePrices) {
    struct Texts final : ITexts {
        [[nodiscard]] std::string Localize(std::string_view key) const override {
            // The template puts the three parts of the description between slashes so that the
            // test can tell them apart. Other keys come back unchanged, which is why last_level is
            // searched for by its key.
            return key == "skill_desc" ? "{intro} / {level} / {next}" : std::string(key);
        }
    } texts;
    SeamToken installed = Seams::Get().texts.Install(texts);
    // The 500 diamonds have to cover every level, because the loop below buys until the last one.
    // With no cash at all, only diamonds can pay.
    Start(0.0, 500, [](std::vector<Skill>& skills) { skills[1].unlocked = true; });
    OpenLab(1);
    const Skill& watchAds = SkillAt(1);
    int spent = 0;
    while (!watchAds.IsLastLevel()) {
        // The price is added before the press, because the press raises the level that selects it.
        // The reference is to the live skill, so the loop condition sees each purchase.
        spent += watchAds.supercash[static_cast<std::size_t>(watchAds.level)];
        ASSERT_TRUE(lab->m_SupercashButton->Press());
    }
    EXPECT_EQ(gm->TotalSuperCash(), 500 - spent);
    EXPECT_FALSE(lab->m_CashButton->gameObject().activeSelf());
    EXPECT_FALSE(lab->m_SupercashButton->gameObject().activeSelf());
    const std::string& text = lab->m_Description->text;
    const std::string last = "last_level";
    // Keeps the subtraction below from wrapping around in unsigned arithmetic when the text is
    // shorter than the key.
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last) << text;
    // The loop has ended at level 3, so the description reads as the intro, then 3, then the
    // last-level key where the next level's text would be.
    EXPECT_NE(text.find(" / 3 / "), std::string::npos) << "the level in the middle: " << text;
}

}  // namespace
}  // namespace vs::test
