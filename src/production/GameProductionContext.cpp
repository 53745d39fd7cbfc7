/*
 * Answers the production code's questions about prices, stage, cash and packaged texts by
 * forwarding them to GameManager and Shaft. It installs itself in two places in Awake and
 * withdraws in OnDestroy. Queries that need the GameManager instance return a fixed fallback while
 * there is none.
 */
#include "production/GameProductionContext.h"

#include "core/game/GameManager.h"
#include "core/seams/Seams.h"
#include "production/model/Shaft.h"

namespace vs {

void GameProductionContext::Awake() {
    m_ModelsInstall = InstallProductionContext(*this);
    m_HubInstall = Seams::Get().production.Install(*this);
}

void GameProductionContext::OnDestroy() {
    // Released in the reverse order of Awake, while this object still exists.
    m_HubInstall.Reset();
    m_ModelsInstall.Reset();
}

std::optional<NewShaftPrice> GameProductionContext::PriceOfNewShaft(int number) const {
    return NewShaftPrice{Shaft::CashForNewShaft(number), Shaft::SupercashForNewShaft(number)};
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
    // The fallback is 1, not 0, so that multiplying by the rate leaves a value unchanged.
    return GameManager::Instance ? GameManager::Instance->CostDownRate() : 1.0f;
}

float GameProductionContext::TotalShaftHeight() const {
    return GameManager::Instance ? GameManager::Instance->TotalShaftHeight() : 0.0f;
}

void GameProductionContext::RewardOnBoost(int superCash) {
    // Without a GameManager the reward is dropped, not kept for later.
    if (GameManager::Instance) {
        GameManager::Instance->RewardOnBoost(superCash);
    }
}

std::optional<std::string> GameProductionContext::LoadPackagedText(std::string_view name) const {
    // A static call, so it needs no GameManager instance and no fallback.
    return GameManager::LoadPackagedText(name);
}

}  // namespace vs
