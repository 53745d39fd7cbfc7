/*
 * Hands the owner's finish callback to the effects layer and counts the rewards still under way.
 */
#include "upgrades/RewardCollectEffect.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "ui/effects/EffectionManager.h"

namespace vs {

void RewardCollectEffect::ShowCollectEffect() {
    // Taking the callback empties the member, so a second call cannot credit the same reward
    // again.
    std::function<void()> pending = std::exchange(OnEffectFinish, nullptr);
    EffectionManager* effects = EffectionManager::instance.Get();
    if (!effects) {
        if (pending) pending();
        return;
    }
    ++m_Collecting;
    effects->ShowReward(&gameObject(), m_EndMark.Get(), false,
                        [self = Ref<RewardCollectEffect>(this), pending = std::move(pending)] {
                            // The effect may be gone by now; the reward is credited either way.
                            if (RewardCollectEffect* effect = self.Get()) --effect->m_Collecting;
                            if (pending) pending();
                        });
}

}  // namespace vs
