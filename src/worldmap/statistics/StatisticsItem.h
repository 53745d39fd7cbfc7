#pragma once
// One row of the statistics screen: an open stage's icon, its land's name, its
// idle cash rate per second, its shafts, its workers and the sum of its levels.
// The stage being played shows the live figures; every other stage the figures
// it stored when it was last left.

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Image;
class Text;

class StatisticsItem : public Behaviour {
public:
    /// The localization keys of the land names, by land id.
    static constexpr std::array<std::string_view, 3> StageNameKeys{"country", "city", "future"};

    Ref<Text> m_Title;
    Ref<Image> m_Icon;
    /// Idle cash rate, shafts, workers, levels, in this order.
    std::vector<Ref<Text>> m_Data;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<StatisticsItem>(field::Required("m_Title", &StatisticsItem::m_Title),
                                        field::Required("m_Icon", &StatisticsItem::m_Icon),
                                        field::Required("m_Data", &StatisticsItem::m_Data));
    }

    /// Fills the row for stage `id`; false (the row left empty) when the stage is
    /// neither the current one nor open.
    bool Init(int id);
};

}  // namespace vs
