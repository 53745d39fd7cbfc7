// The settings menu and the language menu of the main scene as the game
// builds them: what each row shows and does, what is stored, the addresses
// handed to the system (and the ones refused), and a language switch that
// rebuilds every text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine_fixture.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/resources/Resources.h"
#include "platform/services/Services.h"
#include "platform/services/SystemOpener.h"
#include "platform/services/UrlOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scenes/GameScenes.h"
#include "scenes/MainScene.h"
#include "support/StartedGame.h"
#include "support/TestAssets.h"
#include "support/UiTestRun.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/localization/LocalizedText.h"
#include "ui/menu/ConfirmDialog.h"
#include "ui/settings/ConfigItem.h"
#include "ui/settings/ConfigMenuController.h"
#include "ui/settings/LanguageSelector.h"
#include "ui/settings/LinkSettings.h"

namespace vs::test {
namespace {

using Row = ConfigMenuController::Row;

/// Every address handed to the system, oldest first.
struct AddressLog final : ISystemOpener {
    bool Open(std::string_view address) override {
        // Keeps a copy, because the view need not stay valid after the call.
        opened.emplace_back(address);
        // Reports success, so the caller behaves as if the system had opened the address.
        return true;
    }
    std::vector<std::string> opened;
};

// Stands in for the game's menus and counts how often the stars menu is asked for.
struct RecordingMenus final : IMenus {
    void ShowStarsMenu() override { ++stars; }
    int stars = 0;
};

// Runs the real main scene on a test engine. The bases are built from left to right, so the run
// with its empty store exists before the engine and outlives it. The constructor stores a started
// game and loads the stage, so each test begins with the settings menu built but closed.
class SettingsMenu : public ::testing::Test, public UiTestRun, public EngineFixture {
protected:
    SettingsMenu() : physics(engine, {0.0f, 0.0f}), input(engine) {
        Resources::SetRoot(PackagedAssets());
        // A fixed seed makes the stage come out the same in every run.
        Random::InitState(5);
        // The links are set before the stage is loaded, so they are in place when its menus are
        // built.
        LinkSettings::SetCurrent(Links());
        engine.RegisterScene(kMainSceneName, [](Scene& s) { BuildMainScene(s, SceneOptions{true, true}); });
        // The loading scene is only an empty root here. It never goes on to the stage, so a test
        // that gets there has to call LoadStage() itself.
        engine.RegisterScene(kLoadingSceneName, [](Scene& s) { s.CreateGameObject("LoadingRoot"); });
        // Lives in the persistent scene, so the same manager, with its language, survives each
        // stage reload. It is made before the stage so that the labels find their texts.
        engine.PersistentScene().CreateGameObject("Texts").AddComponent<LocalizationManager>();
        StoreStartedGame(2, true);
        LoadStage();
    }
    // The current links are shared by the whole process; parsing an empty object puts blank ones
    // back for the next test.
    ~SettingsMenu() override { LinkSettings::SetCurrent(LinkSettings::Parse("{}")); }

    static LinkSettings Links() {
        return LinkSettings::Parse(R"({"rate_url": "https://store.test/rate", "social_page_prefix": "https://social.test/",
            "social_page_id": "volt", "email_address": "help@volt.test", "help_url": "https://volt.test/help",
            "tips_url": "https://volt.test/tips", "privacy_url": "http://volt.test/privacy"})");
    }

    // Replaces the stage, and the menu with it. Rows, buttons and dialogs fetched earlier belong
    // to the old stage, so fetch them again afterwards.
    void LoadStage() {
        engine.LoadScene(kMainSceneName);
        for (int i = 0; i < 3; ++i) Step();
    }

    ConfigMenuController& Menu() {
        ConfigMenuController* menu = ConfigMenuController::instance.Get();
        // An ASSERT cannot be used here because it returns without a value and this function has
        // to return a reference.
        EXPECT_NE(menu, nullptr);
        return *menu;
    }
    ConfigItem& RowOf(Row row) { return *Menu().RowAt(row); }
    // On the switch rows button 0 is the one shown while the setting is on, and button 1 the one
    // shown while it is off.
    bool Shown(Row row, int button) { return RowOf(row).ButtonAt(button)->gameObject().activeSelf(); }
    // Opens the menu first because it starts closed. A failed ASSERT in here ends only this
    // helper, and the calling test goes on.
    void Press(Row row, int button) {
        Menu().Show();
        ASSERT_TRUE(RowOf(row).ButtonAt(button)->Press()) << "row " << row << " button " << button;
    }
    LanguageSelector& LanguageRow(const std::string& locale) {
        for (LanguageSelector* row : scene().FindObjectsOfType<LanguageSelector>(true)) {
            if (row->m_Locale == locale) return *row;
        }
        ADD_FAILURE() << "no row for " << locale;
        // A reference is still needed after the failure is recorded, so the first row is returned
        // and the test fails instead of crashing.
        return *scene().FindObjectsOfType<LanguageSelector>(true).front();
    }

    PhysicsSystem physics;
    InputSystem input;
    AddressLog opener;
    // Declared after the opener because members are built in this order and destroyed in reverse:
    // the installation begins when the opener exists and ends before it is gone.
    SeamToken openerInstall = Services::Install(opener);
};

TEST_F(SettingsMenu, EveryRowShowsItsTextsAndOnlyTheButtonsItHas) {
    const LocalizationManager& texts = *LocalizationManager::instance;
    const auto& items = ConfigMenuController::Items();
    ASSERT_EQ(items.size(), 12u);
    // The rows are matched to the items by index, so the counts have to agree before the loop
    // looks them up.
    ASSERT_EQ(Menu().m_ConfigItems.size(), items.size());
    EXPECT_FALSE(Menu().gameObject().activeSelf()) << "the menu starts closed";
    for (std::size_t i = 0; i < items.size(); ++i) {
        ConfigItem& row = *Menu().RowAt(static_cast<int>(i));
        SCOPED_TRACE(std::string(items[i].intro));
        EXPECT_EQ(row.m_Label->text, texts.GetLocalizedValue(items[i].intro));
        EXPECT_EQ(row.CaptionOf(0)->text, texts.GetLocalizedValue(items[i].label0));
        // An empty second label means that the row has only one button, and the spare one must be
        // hidden.
        if (items[i].label1.empty()) {
            EXPECT_FALSE(row.ButtonAt(1)->gameObject().activeSelf());
        } else {
            EXPECT_EQ(row.CaptionOf(1)->text, texts.GetLocalizedValue(items[i].label1));
        }
    }
    // Everything on by default: each switch shows its "on" button alone.
    for (Row row : {Row::AUDIO, Row::MUSIC, Row::NOTIFICATION}) {
        EXPECT_TRUE(Shown(row, 0)) << row;
        EXPECT_FALSE(Shown(row, 1)) << row;
    }
}

TEST_F(SettingsMenu, EachSwitchFlipsItsSettingStoresItAndSwapsItsButtons) {
    struct Case {
        Row row;
        // The getters are static, so a plain function pointer is enough and the loop can ask each
        // setting in the same way.
        bool (*isOn)();
    };
    const Case cases[] = {{Row::AUDIO, &GameManager::isAudioOn},
                          {Row::MUSIC, &GameManager::isMusicOn},
                          {Row::NOTIFICATION, &GameManager::isNotificationEnabled}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(c.isOn());
        // Pressing the "on" button switches the setting off, and pressing the "off" button below
        // switches it on again.
        Press(c.row, 0);
        EXPECT_FALSE(c.isOn());
        EXPECT_FALSE(Shown(c.row, 0));
        EXPECT_TRUE(Shown(c.row, 1));
        Press(c.row, 1);
        EXPECT_TRUE(c.isOn());
        EXPECT_TRUE(Shown(c.row, 0));
        EXPECT_FALSE(Shown(c.row, 1));
        // Leaves the setting off, unlike the default, so the rebuilt stage below can show "off"
        // only if the state was kept.
        Press(c.row, 0);
    }
    // Notifications were switched off twice by now. The test asks only that a cancel happened, not
    // how many.
    EXPECT_GE(notifications.cancels, 1) << "switching notifications off cancels the pending reminder";
    // A stage built anew (the menu is rebuilt with it) shows the stored states.
    LoadStage();
    for (const Case& c : cases) {
        EXPECT_FALSE(c.isOn()) << c.row;
        EXPECT_FALSE(Shown(c.row, 0)) << c.row;
        EXPECT_TRUE(Shown(c.row, 1)) << c.row;
    }
}

TEST_F(SettingsMenu, AddressRowsOpenTheirAddressesThroughTheOpener) {
    const std::pair<Row, std::string> cases[] = {
        {Row::SOCIAL, "https://social.test/volt"},   {Row::EMAIL, "mailto:help@volt.test"},
        {Row::HELP, "https://volt.test/help"},       {Row::SKILL, "https://volt.test/tips"},
        {Row::PRIVACY, "http://volt.test/privacy"},  {Row::RATE, "https://store.test/rate"},
    };
    for (const auto& [row, url] : cases) {
        // Emptied for each row, so the comparison also shows that one press opens exactly one
        // address.
        opener.opened.clear();
        Press(row, 0);
        EXPECT_EQ(opener.opened, std::vector<std::string>{url}) << row;
    }
    // Of the rows pressed above, only the rate row reports this event, and it was pressed once.
    EXPECT_EQ(analytics.Count("RATE_US"), 1);
    opener.opened.clear();
    Press(Row::SECOND_SOCIAL, 0);
    EXPECT_TRUE(opener.opened.empty()) << "the second network has no page";
}

TEST_F(SettingsMenu, RateRowAsksForStarsOnceThePlayerHadAGoodMoment) {
    RecordingMenus menus;
    // Takes over the menus seam for this test. The token is declared after the recorder, so it is
    // released first.
    const SeamToken installed = Seams::Get().menus.Install(menus);
    // This flag decides what the rate row does: with it set the stars menu is asked for, and
    // neither the store page nor its analytics event follows.
    PrefsExt::SetBool(Key::DID_SIGNIFICANT_EVENT, true);
    Press(Row::RATE, 0);
    EXPECT_EQ(menus.stars, 1);
    EXPECT_TRUE(opener.opened.empty());
    EXPECT_EQ(analytics.Count("RATE_US"), 0);
}

TEST_F(SettingsMenu, LanguageRowOpensTheLanguageMenuWhereOnlyTheCurrentLanguageIsMarked) {
    Press(Row::LANGUAGE, 0);
    MenuController* language = Menu().m_LanguageMenu.Get();
    ASSERT_NE(language, nullptr);
    EXPECT_TRUE(language->gameObject().activeSelf());
    for (const char* locale : {"en", "zh", "ja"}) {
        LanguageSelector& row = LanguageRow(locale);
        const bool current = std::string(locale) == "en";
        // The two names are easy to mix up: m_SelectButton is the button that chooses a language,
        // and m_SelectedButton is the mark on the current one. Each row shows exactly one of them.
        EXPECT_EQ(row.m_SelectButton->gameObject().activeSelf(), !current) << locale;
        EXPECT_EQ(row.m_SelectedButton->activeSelf(), current) << locale;
    }
}

TEST_F(SettingsMenu, ConfirmingALanguageStoresItAndTheReloadedStageShowsEveryTextInIt) {
    Press(Row::LANGUAGE, 0);
    LanguageSelector& chinese = LanguageRow("zh");
    ASSERT_TRUE(chinese.m_SelectButton->Press());
    ConfirmDialog& dialog = *chinese.m_Dialog;
    // The message is a text with "{}" in it, which is replaced by the language's own name. The
    // next check makes sure that no placeholder is left.
    EXPECT_NE(dialog.m_AlertMessage->text.find("简体中文"), std::string::npos) << dialog.m_AlertMessage->text;
    EXPECT_EQ(dialog.m_AlertMessage->text.find("{}"), std::string::npos);
    // Copied as a string because the row it comes from is gone once the stage is loaded again.
    const std::string englishLabel = RowOf(Row::AUDIO).m_Label->text;

    // Cancelling changes nothing.
    ASSERT_TRUE(dialog.m_CancelButton->Press());
    EXPECT_EQ(PrefsExt::GetString(Key::LOCALE), "en");
    EXPECT_EQ(LocalizationManager::instance->m_Locale, "en");

    ASSERT_TRUE(chinese.m_SelectButton->Press());
    ASSERT_TRUE(dialog.m_SubmitButton->Press());
    // The language is stored at once on submit, before the scene changes, so the reload already
    // finds it.
    EXPECT_EQ(PrefsExt::GetString(Key::LOCALE), "zh");
    // The change of scene takes effect in the next frame.
    Step();
    EXPECT_EQ(scene().name(), kLoadingSceneName) << "the stage reloads";

    LoadStage();
    const LocalizationManager& texts = *LocalizationManager::instance;
    EXPECT_EQ(RowOf(Row::AUDIO).m_Label->text, texts.GetLocalizedValue("config_audio"));
    EXPECT_NE(RowOf(Row::AUDIO).m_Label->text, englishLabel);
    int localized = 0;
    for (LocalizedText* label : scene().FindObjectsOfType<LocalizedText>(true)) {
        const Text* text = label->gameObject().GetComponent<Text>();
        ASSERT_NE(text, nullptr);
        // A label leaves its text alone when the key's text holds "{0}" or is missing, so a
        // LocalizedText with such a key in this stage would be reported here with its path.
        EXPECT_EQ(text->text, texts.GetLocalizedValue(label->key)) << label->gameObject().Path();
        ++localized;
    }
    // Without a lower bound the loop would also pass on a stage where no labels were found.
    EXPECT_GT(localized, 20);
    Press(Row::LANGUAGE, 0);
    EXPECT_TRUE(LanguageRow("zh").m_SelectedButton->activeSelf());
    EXPECT_FALSE(LanguageRow("en").m_SelectedButton->activeSelf());
}

TEST(LinkSettingsFile, RefusesAddressesThatAreNotWebPagesOrPlainMail) {
    const LinkSettings links = LinkSettings::Parse(R"json({
        "rate_url": "javascript:alert(1)", "social_page_prefix": "file:///etc/", "social_page_id": "passwd",
        "email_address": "a@b.test?cc=everyone@b.test", "help_url": "HTTPS://volt.test/help",
        "tips_url": "https://", "privacy_url": "ftp://volt.test/privacy"})json");
    EXPECT_EQ(links.rate_url, "");
    EXPECT_EQ(links.SocialPageUrl(), "");
    EXPECT_EQ(links.MailtoUrl(), "");
    EXPECT_EQ(links.help_url, "HTTPS://volt.test/help");
    EXPECT_EQ(links.tips_url, "");
    EXPECT_EQ(links.privacy_url, "");
    // Text that cannot be parsed gives blank settings and no exception.
    EXPECT_EQ(LinkSettings::Parse("not json").help_url, "");
}

TEST(UrlOpenerCheck, HandsOnlyHttpHttpsAndMailtoToTheSystem) {
    AddressLog opener;
    const SeamToken installed = Services::Install(opener);
    // The right scheme alone is not enough: a space or a line break anywhere in the address
    // refuses it, as does having no scheme.
    const std::pair<const char*, bool> cases[] = {
        {"https://volt.test/a?b=c", true}, {"http://volt.test", true},   {"mailto:help@volt.test", true},
        {"file:///etc/passwd", false},     {"javascript:x", false},      {"https://volt.test/a b", false},
        {"volt.test", false},              {"", false},                  {"https://volt.test/\n--x", false},
    };
    for (const auto& [url, allowed] : cases) {
        opener.opened.clear();
        EXPECT_EQ(UrlOpener::Open(url), allowed) << url;
        // The return value alone would not show that a refused address was kept from the system,
        // so the opener's log is checked too.
        EXPECT_EQ(opener.opened.size(), allowed ? 1u : 0u) << url;
    }
}

}  // namespace
}  // namespace vs::test
