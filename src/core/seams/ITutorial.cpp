/*
 * Builds guide steps and offers two shortcuts that wrap a target in a step and return the answer
 * of the virtual Show.
 */
#include "core/seams/ITutorial.h"

#include "platform/ui/Button.h"

namespace vs {

GuideItem::GuideItem(Button& button, std::string key, std::vector<ComponentSwitch> components, bool hide)
    : targetObject(&button.gameObject()),
      msgKey(std::move(key)),
      button(&button),
      components(std::move(components)),
      hideOrigin(hide) {}

GuideItem::GuideItem(GameObject& object, std::string key, Button* button, std::vector<ComponentSwitch> components,
                     bool hide)
    : targetObject(&object), msgKey(std::move(key)), button(button), components(std::move(components)), hideOrigin(hide) {}

std::string GuideItem::StepName() const {
    if (!msgKey.empty()) return msgKey;
    const GameObject* target = targetObject.Get();
    // Without a message key the target's path names the step, or "highlight of nothing" when the
    // reference yields no object.
    return "highlight of " + (target ? target->Path() : std::string("nothing"));
}

bool ITutorial::ShowGuide(std::string_view msgKey, Button* target) {
    if (!target) return false;
    return Show(GuideItem(*target, std::string(msgKey)));
}

bool ITutorial::ShowGuideOn(GameObject& target, std::string_view msgKey, Button* button, std::function<void()> then) {
    // The item is local and ends with this call, so a Show that keeps the step must copy it.
    GuideItem item(target, std::string(msgKey), button);
    item.then = std::move(then);
    return Show(item);
}

}  // namespace vs
