#pragma once
// The increase menu: every income factor of the cash board and of the idle
// cash board, each list under its title, numbered from 1, with its factor and
// its countdown. Opened by tapping a board (GameManager::ShowIncreaseMenu); it
// stays closed while both lists are empty. Twice a second while open it reads
// the boards' lists again: the countdowns follow, and once a factor has run
// out the whole menu is refilled. The menu keeps no pointer into the lists, so
// a board that goes first leaves nothing dangling.

#include <string>
#include <vector>

#include "core/income/Increasement.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class Text;

/// One factor row: "1.Income ×2" and the factor's countdown.
class IncreaseItem : public Behaviour {
public:
    /// The number of the row (from 1), the factor text and the countdown.
    Ref<Text> m_TextID;
    Ref<Text> m_TextFactor;
    Ref<Text> m_TextTimer;

    /// What a scene builder owes a row: its three texts.
    static constexpr auto SceneFields() {
        return FieldsOf<IncreaseItem>(field::Required("m_TextID", &IncreaseItem::m_TextID),
                                      field::Required("m_TextFactor", &IncreaseItem::m_TextFactor),
                                      field::Required("m_TextTimer", &IncreaseItem::m_TextTimer));
    }

    /// Shows row `id` for `increasement`: number, "." and the localized "income", " ×" and the factor.
    void Init(const Increasement& increasement, int id);
    /// Shows `countDownTimer` as the row's countdown.
    void ShowTimer(const std::string& countDownTimer);
};

class IncreaseMenu : public MenuController {
public:
    /// The container of the rows, the title row (a Text on it) and the factor row to copy.
    Ref<GameObject> m_Content;
    Ref<Text> m_Title;
    Ref<IncreaseItem> m_Item;

    /// What a scene builder owes the menu: the base's fields and the row templates.
    static constexpr auto SceneFields() {
        return FieldsOf<IncreaseMenu>(
            MenuController::SceneFields(), field::Required("m_Content", &IncreaseMenu::m_Content),
            field::Required("m_Title", &IncreaseMenu::m_Title), field::Required("m_Item", &IncreaseMenu::m_Item));
    }

    /// Fills the menu with the two lists (either may be null): a title row and numbered
    /// factor rows for each list that is not empty.
    void Create(const Increasements* cashIncs, const Increasements* idleIncs);
    /// Fills the menu from the game manager's two boards.
    void Init();
    /// Opens the menu only when it has a row.
    void Show() override;
    /// Twice a second while open: countdowns, or a refill once a factor has run out.
    void Update() override;
    /// True while neither list has a factor.
    [[nodiscard]] bool IsEmpty() const { return m_Empty; }
    /// The factor rows of the last filling, in order.
    [[nodiscard]] const std::vector<Ref<IncreaseItem>>& Items() const { return m_Items; }

private:
    void Clear();
    void AddList(const Increasements& list, const std::string& titleKey);

    std::vector<Ref<GameObject>> m_Rows;
    std::vector<Ref<IncreaseItem>> m_Items;
    /// The shown factors, to notice one that has run out.
    std::vector<Increasement> m_Shown;
    double m_NextTime = 0.0;
    bool m_Empty = true;
};

}  // namespace vs
