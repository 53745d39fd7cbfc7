/*
 * Rebuilds the statistics list from a row template, then lets the base menu open. A destroyed row
 * can stay among the content's children for a while, so both the clearing and the counting pass
 * over children already being destroyed.
 */
#include "worldmap/statistics/StatisticsMenu.h"

#include <vector>

#include "core/worldmap/WorldMap.h"
#include "platform/engine/GameObject.h"
#include "worldmap/statistics/StatisticsItem.h"

namespace vs {

void StatisticsMenu::Show() {
    GameObject* content = m_Content.Get();
    const StatisticsItem* itemTemplate = m_ItemTemplate.Get();
    if (content && itemTemplate) {
        // Gathered first, so that Destroy can't change the child list while it is being walked.
        std::vector<GameObject*> old;
        for (const auto& child : content->children()) {
            if (!child->IsDestroying()) old.push_back(child.get());
        }
        for (GameObject* child : old) {
            Destroy(*child);
        }
        for (int id = 0; id < WorldMap::Count(); ++id) {
            GameObject& row = Instantiate(itemTemplate->gameObject(), content);
            // The template is inactive and so is its copy, which has to be switched on to be seen.
            row.SetActive(true);
            auto* item = row.GetComponent<StatisticsItem>();
            if (!item || !item->Init(id)) {
                // Stages open in id order: the first one that is not open ends the list.
                Destroy(row);
                break;
            }
        }
    }
    MenuController::Show();
}

int StatisticsMenu::RowCount() const {
    int rows = 0;
    if (const GameObject* content = m_Content.Get()) {
        for (const auto& child : content->children()) {
            if (!child->IsDestroying()) ++rows;
        }
    }
    return rows;
}

}  // namespace vs
