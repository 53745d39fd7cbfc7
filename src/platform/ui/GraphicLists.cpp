/*
 * Gathers an object's graphics on the first ask and returns the stored list afterwards.
 */
#include "platform/ui/GraphicLists.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"

namespace vs {

const std::vector<Graphic*>& GraphicLists::Of(const GameObject& object) {
    const auto [it, added] = m_Lists.try_emplace(&object);
    // An object without graphics keeps its empty list and is not searched again.
    if (added) {
        for (const auto& c : object.components()) {
            if (auto* graphic = dynamic_cast<Graphic*>(c.get())) it->second.push_back(graphic);
        }
    }
    return it->second;
}

}  // namespace vs
