#include "production/GameProductionContext.h"

#include "core/game/GameHooks.h"
#include "core/game/GameManager.h"
#include "production/ElevatorCarController.h"
#include "production/WareHouseController.h"
#include "production/model/Shaft.h"

namespace vs {

void GameProductionContext::Awake() {
    SetProductionContext(this);
    m_Installed = true;
    // What the game manager asks of production without knowing its classes.
    GameHooks& hooks = GameHooks::Get();
    hooks.forgetStageControllers = [] {
        ElevatorCarController::Instance.Reset();
        WareHouseController::Instance.Reset();
    };
    hooks.newShaftCashPrice = [](int number) { return Shaft::CashForNewShaft(number); };
    hooks.newShaftSuperCashPrice = [](int number) { return Shaft::SupercashForNewShaft(number); };
}

void GameProductionContext::OnDestroy() {
    if (m_Installed && &CurrentProductionContext() == this) {
        SetProductionContext(nullptr);
    }
    m_Installed = false;
}

std::string GameProductionContext::StageName() const {
    return GameManager::Instance ? GameManager::Instance->StageName() : std::string("Country1");
}

int GameProductionContext::StageId() const {
    return GameManager::Instance ? GameManager::Instance->StageId() : 0;
}

double GameProductionContext::TotalCash() const {
    return GameManager::Instance ? GameManager::Instance->TotalCash() : 0.0;
}

float GameProductionContext::CostDownRate() const {
    return GameManager::Instance ? GameManager::Instance->CostDownRate() : 1.0f;
}

float GameProductionContext::TotalShaftHeight() const {
    return GameManager::Instance ? GameManager::Instance->TotalShaftHeight() : 0.0f;
}

void GameProductionContext::RewardOnBoost(int superCash) {
    if (GameManager::Instance) {
        GameManager::Instance->RewardOnBoost(superCash);
    }
}

std::optional<std::string> GameProductionContext::LoadPackagedText(std::string_view name) const {
    return GameManager::LoadPackagedText(name);
}

}  // namespace vs
