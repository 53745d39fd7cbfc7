#pragma once
// The reward effect of a scene: a burst of coins (or diamonds) flies from where
// the reward was won to its counter, the reward sound plays, and the counter
// icon pulses; the reward is credited when the collect routine ends, 1.8 s after
// it started (1 s, then four pulses of 0.2 s), wherever the icons are. The
// routine runs here, not on the button that asked for it, so closing the menu
// mid-flight neither loses nor repeats the reward. A reward is never lost: when
// the manager goes (scene switch) or the game backs up to pause or quit, every
// routine still running is credited at once.
//
// Callers with a CollectButton pass it (it is switched off while its routine
// runs); any other reward (the wheel, daily gifts, the shop) calls ShowReward
// with the code that credits it.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneFields.h"
#include "platform/math/Vector.h"

namespace vs {

class CollectButton;

class EffectionManager : public Behaviour {
public:
    /// Seconds from the start of a routine to the first pulse of the counter icon.
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr int kPulses = 4;
    static constexpr float kPulseHalfSeconds = 0.1f;
    static constexpr float kPulseScale = 1.4f;
    /// Seconds from the start of a routine to its callback.
    static constexpr float kRoutineSeconds = kFlightSeconds + kPulses * 2 * kPulseHalfSeconds;

    /// The scene's manager, while one lives.
    [[nodiscard]] static EffectionManager* Live();
    /// The scene's manager, or none.
    static constexpr InstanceView<EffectionManager, &EffectionManager::Live> instance{};

    float m_Speed = 15.0f;  ///< world units per second on the way in
    float m_Range = 0.15f;  ///< how far the burst spreads, as a share of the way
    int m_Count = 30;       ///< icons per burst
    /// The reward sounds: [0] coins, [1] diamonds.
    std::vector<AudioClipPtr> m_RewardSounds;
    /// The counter icons: [0] the stage screen's, [1] the world map's.
    std::vector<Ref<GameObject>> m_TopCashIcons;
    std::vector<Ref<GameObject>> m_TopDiamondIcons;
    /// The icons copied for a burst (hidden objects under the manager's layer).
    Ref<GameObject> m_CoinTemplate;
    Ref<GameObject> m_DiamondTemplate;

    /// What a scene builder owes the manager.
    static constexpr auto SceneFields() {
        return FieldsOf<EffectionManager>(
            field::Optional("m_Speed", &EffectionManager::m_Speed), field::Optional("m_Range", &EffectionManager::m_Range),
            field::Optional("m_Count", &EffectionManager::m_Count),
            field::Optional("m_RewardSounds", &EffectionManager::m_RewardSounds),
            field::Optional("m_TopCashIcons", &EffectionManager::m_TopCashIcons),
            field::Optional("m_TopDiamondIcons", &EffectionManager::m_TopDiamondIcons),
            field::Required("m_CoinTemplate", &EffectionManager::m_CoinTemplate),
            field::Required("m_DiamondTemplate", &EffectionManager::m_DiamondTemplate));
    }

    /// Becomes the instance, or removes its object when another manager already is.
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// The burst from `startMark` to the counter (or `endMark` without one) with the manager's
    /// speed, spread and count, and the collect routine that ends in `button`'s OnEffectFinish
    /// (taken now; `button` is switched off meanwhile). `startMark` may be null (the screen's centre).
    void ShowEffection(CollectButton& button, GameObject* startMark, GameObject* endMark, bool isCoin = true,
                       GameObject* iconTemplate = nullptr);
    /// The same with its own speed, spread and icon count.
    void ShowEffection(CollectButton& button, GameObject* startMark, GameObject* endMark, bool isCoin,
                       GameObject* iconTemplate, float speed, float range, int count);
    /// A reward without a collect button: the burst from `startMark` (may be null) to the counter
    /// of its kind (else `endMark`, may be null) and the routine, then `onFinish` (once).
    void ShowReward(GameObject* startMark, GameObject* endMark, bool isCoin, std::function<void()> onFinish);

    /// Spawns the flying icons only (copies of `iconTemplate`, else of the end mark).
    void SpawnBurst(GameObject* startMark, GameObject* endMark, GameObject* iconTemplate, float speed, float range,
                    int count);

    /// Routines still running (rewards not yet credited).
    [[nodiscard]] int Pending() const { return static_cast<int>(m_Bursts.size()); }
    /// Icons in the air.
    [[nodiscard]] int IconsInFlight() const;
    /// Credits every running routine now and ends its pulses.
    void FinishAll();

private:
    struct Burst {
        std::uint64_t id = 0;
        std::function<void()> onFinish;
        Ref<CollectButton> button;
        Ref<GameObject> icon;
        bool pulsed = false;
    };

    /// The counter icon for a reward of the kind, on the screen open now, or nullptr.
    [[nodiscard]] GameObject* CounterIcon(bool isCoin) const;
    void Begin(GameObject* startMark, GameObject* endMark, bool isCoin, GameObject* iconTemplate, float speed,
               float range, int count, std::function<void()> onFinish, CollectButton* button);
    Routine Collect(std::uint64_t id);
    /// Ends burst `id`: restores its icon, switches its button on and runs its callback.
    void Finish(std::uint64_t id);
    [[nodiscard]] Burst* Find(std::uint64_t id);
    /// A point of `mark` in this layer's canvas units.
    [[nodiscard]] Vector2 PointOf(const GameObject* mark) const;

    std::vector<Burst> m_Bursts;
    std::uint64_t m_NextId = 0;
    /// Lands every reward before a pause or quit backup stores the balance.
    Subscription m_QuitBackup;
};

}  // namespace vs
