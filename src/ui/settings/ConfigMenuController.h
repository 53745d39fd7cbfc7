#pragma once
// The settings menu: twelve rows, each a label and one or two buttons, set up
// from one table when the menu wakes. The sound, music and notification rows
// are two-state switches (the shown button names the current state and a
// press flips it); the other rows open an address, a menu or the rating
// prompt. The rows show the stored settings each time the menu is built, which
// is with the stage.

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/InstanceView.h"
#include "ui/menu/MenuController.h"

namespace vs {

class ConfigItem;

class ConfigMenuController : public MenuController {
public:
    /// How one row is set up: its texts' keys and the action that wires its buttons.
    struct Item {
        std::string_view intro;   ///< the label's key
        std::string_view label0;  ///< button 0's caption key
        std::string_view label1;  ///< button 1's caption key; empty hides button 1
        void (ConfigMenuController::*action)(ConfigItem&);
    };

    /// The rows in menu order.
    enum Row { RATE, SOCIAL, SECOND_SOCIAL, EMAIL, AUDIO, MUSIC, LANGUAGE, NOTIFICATION, HELP, STATISTICS, SKILL, PRIVACY, ROW_COUNT };

    /// The settings menu of the scene, while one lives.
    [[nodiscard]] static ConfigMenuController* Live();
    /// The settings menu of the scene, or none.
    static constexpr InstanceView<ConfigMenuController, &ConfigMenuController::Live> instance{};

    /// The row table, in menu order.
    [[nodiscard]] static const std::vector<Item>& Items();

    /// The rows of the scene, in table order (extra rows are ignored, missing ones skipped).
    std::vector<Ref<ConfigItem>> m_ConfigItems;
    /// The language menu the language row opens.
    Ref<MenuController> m_LanguageMenu;
    /// The statistics menu; without one the statistics row's button says it is still to come.
    Ref<MenuController> m_StatisticsMenu;

    /// What a scene builder owes the menu.
    static constexpr auto SceneFields() {
        return FieldsOf<ConfigMenuController>(
            MenuController::SceneFields(), field::Required("m_ConfigItems", &ConfigMenuController::m_ConfigItems),
            field::Required("m_LanguageMenu", &ConfigMenuController::m_LanguageMenu),
            field::Later("m_StatisticsMenu", &ConfigMenuController::m_StatisticsMenu));
    }

    /// Opens the game's store page with the system's address opener.
    static void OpenRateUrl();

    /// Becomes the instance, writes every row's texts, wires its buttons, then hides (as the base does).
    void Awake() override;
    void OnDestroy() override;

    /// The row `row` of the scene, or nullptr.
    [[nodiscard]] ConfigItem* RowAt(int row) const;

private:
    void RateUsAction(ConfigItem& item);
    void FollowFacebookAction(ConfigItem& item);
    void FollowTwitterAction(ConfigItem& item);
    void SendEmailAction(ConfigItem& item);
    void AudioAction(ConfigItem& item);
    void MusicAction(ConfigItem& item);
    void ChangeLanguageAction(ConfigItem& item);
    void ConfigNotifAction(ConfigItem& item);
    void HelpAction(ConfigItem& item);
    void StatisticsAction(ConfigItem& item);
    void SkillAction(ConfigItem& item);
    void PrivacyAction(ConfigItem& item);

    /// Button 0 opens `url` (read when pressed, so a later settings file counts).
    void OpensAddress(ConfigItem& item, std::function<std::string()> url);
    /// A two-state switch: button 0 ("on") shows while `isOn()`, button 1 ("off") otherwise;
    /// a press calls `turn` with the new state and swaps the buttons.
    void Switch(ConfigItem& item, const std::function<bool()>& isOn, const std::function<void(bool)>& turn);
};

}  // namespace vs
