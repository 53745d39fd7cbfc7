/*
 * Hands a guide request to the overlay's slot, or without one to the generic hook, which never
 * receives the target.
 */
#include "production/GuideRequest.h"

#include "core/game/GameHooks.h"

namespace vs {

bool GuideRequest::Show(GameObject& target, std::string_view msgKey, Button* button) {
    if (show) {
        return show(target, msgKey, button);
    }
    return GameHooks::Call(&GameHooks::showGuide, msgKey, button);
}

}  // namespace vs
