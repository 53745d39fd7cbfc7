#include "production/GuideRequest.h"

#include "core/game/GameHooks.h"

namespace vs {

bool GuideRequest::Show(GameObject& target, std::string_view msgKey, Button* button) {
    if (show) {
        return show(target, msgKey, button);
    }
    if (const auto& hook = GameHooks::Get().showGuide) {
        return hook(msgKey, button);
    }
    return false;
}

}  // namespace vs
