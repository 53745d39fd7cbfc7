/*
 * Routes a boost's rewards to the boost menu, with the context it covers as fallback.
 */
#include "upgrades/BoostRewardContext.h"

#include "upgrades/BoostMenuController.h"

namespace vs {

// m_Inner must be read before m_Scope installs this object, or it would refer to itself.
BoostRewardContext::BoostRewardContext() : m_Inner(CurrentProductionContext()), m_Scope(*this) {}

BoostRewardContext::~BoostRewardContext() = default;

void BoostRewardContext::RewardOnBoost(int superCash) {
    BoostMenuController::RewardOnBoost(superCash, m_Inner);
}

}  // namespace vs
