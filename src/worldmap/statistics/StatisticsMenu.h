#pragma once
// The statistics screen: one row per open stage, in stage order, rebuilt each
// time it opens so that the current stage's row shows the live figures.

#include <array>
#include <string_view>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "ui/menu/MenuController.h"

namespace vs {

class StatisticsItem;

class StatisticsMenu : public MenuController {
public:
    /// Resource paths of the stage icons, by stage id.
    static constexpr std::array<std::string_view, 15> SPRITES{
        "Sprites/Icons/Country/1", "Sprites/Icons/Country/2", "Sprites/Icons/Country/3", "Sprites/Icons/Country/4",
        "Sprites/Icons/Country/5", "Sprites/Icons/City/1",    "Sprites/Icons/City/2",    "Sprites/Icons/City/3",
        "Sprites/Icons/City/4",    "Sprites/Icons/City/5",    "Sprites/Icons/Future/1",  "Sprites/Icons/Future/2",
        "Sprites/Icons/Future/3",  "Sprites/Icons/Future/4",  "Sprites/Icons/Future/5"};

    /// The container of the rows.
    Ref<GameObject> m_Content;
    /// The row template (inactive), copied once per row.
    Ref<StatisticsItem> m_ItemTemplate;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<StatisticsMenu>(MenuController::SceneFields(),
                                        field::Required("m_Content", &StatisticsMenu::m_Content),
                                        field::Required("m_ItemTemplate", &StatisticsMenu::m_ItemTemplate));
    }

    /// Rebuilds the rows, then opens.
    void Show() override;
    using MenuController::Show;

    /// The rows shown now.
    [[nodiscard]] int RowCount() const;
};

}  // namespace vs
