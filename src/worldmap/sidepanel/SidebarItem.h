#pragma once
// The side panel's list: one row per stage of the world map with the idle cash
// that stage has piled up since the player last played it (the stage being
// played shows a marker instead), and the total of the rows. A row shows
// itself only for an unlocked stage and refreshes once a second.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Text;
class SidebarTotalCash;

class SidebarItemController : public Behaviour {
public:
    int m_StageID = 0;            ///< the stage's index on the world map
    Ref<GameObject> m_Current;    ///< the marker of the stage being played
    Ref<GameObject> m_Coin;       ///< the cash display of another stage
    Ref<Text> m_CashText;         ///< found at Reset: the first text among m_Coin's children
    Ref<Text> m_Status;           ///< the running idle-income doubling's countdown, else its default
    std::string m_StatusKey;      ///< the localization key of the status's default text
    Ref<SidebarTotalCash> m_Sum;  ///< the total the row adds to
    double m_Cash = 0.0;          ///< the row's last idle cash

    /// What a scene builder owes the row.
    static constexpr auto SceneFields() {
        return FieldsOf<SidebarItemController>(
            field::Optional("m_StageID", &SidebarItemController::m_StageID),
            field::Optional("m_Current", &SidebarItemController::m_Current),
            field::Optional("m_Coin", &SidebarItemController::m_Coin),
            field::Optional("m_Status", &SidebarItemController::m_Status),
            field::Optional("m_StatusKey", &SidebarItemController::m_StatusKey),
            field::Optional("m_Sum", &SidebarItemController::m_Sum));
    }

    /// The stage's name ("Country2"), empty without a map.
    [[nodiscard]] std::string StageName() const;
    /// Hides the row of a stage not unlocked; else shows it, the marker or the cash, and
    /// refreshes now and then once a second.
    void Reset();
    /// Reads the stage's idle cash into the row and the total, and the status text.
    void Refresh();
};

class SidebarTotalCash : public Behaviour {
public:
    Ref<Text> m_TotalCash;
    /// Found at set-up: every row among the children of this object's parent.
    std::vector<Ref<SidebarItemController>> m_Items;

    /// What a scene builder owes the total.
    static constexpr auto SceneFields() {
        return FieldsOf<SidebarTotalCash>(field::Required("m_TotalCash", &SidebarTotalCash::m_TotalCash));
    }

    void Awake() override;
    /// Shows the sum of the rows' last idle cash in cash notation.
    void Refresh();
    /// That sum.
    [[nodiscard]] double Total() const;
};

}  // namespace vs
