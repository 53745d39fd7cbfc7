/*
 * Keeps the list of member toggles, which Toggle joins and leaves, and switches the others off
 * when one goes on.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/Toggle.h"

namespace vs {

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const auto& ref : m_Toggles) {
        if (Toggle* t = ref.Get(); t && t->isOn()) on.push_back(t);
    }
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    // Works on a copy, because listeners run during the loop and may change the membership.
    const auto members = m_Toggles;
    for (const auto& ref : members) {
        if (Toggle* t = ref.Get()) t->SetIsOn(false);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(m_Toggles.begin(), m_Toggles.end(), &toggle) == m_Toggles.end()) m_Toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Also sweeps out references whose toggle is gone.
    std::erase_if(m_Toggles, [&](const Ref<Toggle>& r) { return !r || r == &toggle; });
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    const auto members = m_Toggles;
    for (const auto& ref : members) {
        // A toggle tells its group only about switching on, so these calls do not themselves lead
        // back here.
        if (Toggle* t = ref.Get(); t && t != &toggle) t->SetIsOn(false);
    }
}

void ToggleGroup::RemapReferences(Remapper& remap) { remap(m_Toggles); }

}  // namespace vs
