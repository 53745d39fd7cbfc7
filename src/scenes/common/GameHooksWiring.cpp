/*
 * Stores three capture-free lambdas in the GameHooks singleton, so its users reach texts and shaft
 * prices through slots.
 */
#include "scenes/common/GameHooksWiring.h"

#include <string>

#include "core/game/GameHooks.h"
#include "production/model/Shaft.h"
#include "ui/localization/LocalizationManager.h"

namespace vs {

void InstallGameHooks() {
    GameHooks& hooks = GameHooks::Get();
    hooks.localize = [](std::string_view key) -> std::string {
        // Looked up on each call; without a text table the key itself is returned.
        if (LocalizationManager* texts = LocalizationManager::instance.Get()) return texts->GetLocalizedValue(key);
        return std::string(key);
    };
    hooks.newShaftCashPrice = [](int number) { return Shaft::CashForNewShaft(number); };
    hooks.newShaftSuperCashPrice = [](int number) { return Shaft::SupercashForNewShaft(number); };
}

}  // namespace vs
