/*
 * Turns each reward into a burst record that owns its callback, and pays it exactly when that
 * record is removed. Begin picks the counter and icon, spawns the flying icons, stores the record
 * and starts Collect, which waits, pulses the counter and calls Finish. FinishAll takes the same
 * way out early, on disable, destroy or quit backup. The flying icons are only for show: no
 * payment waits for them.
 */
#include "ui/effects/EffectionManager.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/effects/CollectButton.h"
#include "ui/effects/FlyingCoin.h"

namespace vs {
namespace {

Ref<EffectionManager>& LiveSlot() {
    static Ref<EffectionManager> live;
    return live;
}

constexpr float kCoinVolume = 2.0f;
constexpr float kDiamondVolume = 4.0f;

}  // namespace

EffectionManager* EffectionManager::Live() {
    return LiveSlot().Get();
}

void EffectionManager::Awake() {
    // One manager per scene. A new scene wakes before the old one goes, so a manager of
    // another scene is the one on its way out: the new one takes over.
    if (EffectionManager* other = Live(); other && other != this && &other->gameObject().scene() == &gameObject().scene()) {
        // The slot is left untouched here, so the earlier manager of this scene stays the live
        // one.
        Destroy(gameObject());
        return;
    }
    LiveSlot() = this;
}

void EffectionManager::OnDisable() {
    FinishAll();
}

void EffectionManager::OnDestroy() {
    FinishAll();
    // A manager of a newer scene may already hold the slot, so it is cleared only by its current
    // holder.
    if (LiveSlot() == this) LiveSlot() = nullptr;
}

GameObject* EffectionManager::CounterIcon(bool isCoin) const {
    const std::vector<Ref<GameObject>>& icons = isCoin ? m_TopCashIcons : m_TopDiamondIcons;
    const GameManager* gm = GameManager::Instance.Get();
    // Without a game manager the stage icon is used. A list too short for the index gives null,
    // and the caller's end mark then stands.
    const std::size_t index = gm && gm->IsWorldMapOpened() ? 1 : 0;
    return index < icons.size() ? icons[index].Get() : nullptr;
}

void EffectionManager::ShowEffection(CollectButton& button, GameObject* startMark, GameObject* endMark, bool isCoin,
                                     GameObject* iconTemplate) {
    ShowEffection(button, startMark, endMark, isCoin, iconTemplate, m_Speed, m_Range, m_Count);
}

void EffectionManager::ShowEffection(CollectButton& button, GameObject* startMark, GameObject* endMark, bool isCoin,
                                     GameObject* iconTemplate, float speed, float range, int count) {
    // Moves the callback out of the button, so showing the effect again without a new assignment
    // can't pay the same reward twice.
    Begin(startMark, endMark, isCoin, iconTemplate, speed, range, count, std::exchange(button.OnEffectFinish, nullptr),
          &button);
}

void EffectionManager::ShowReward(GameObject* startMark, GameObject* endMark, bool isCoin,
                                  std::function<void()> onFinish) {
    Begin(startMark, endMark, isCoin, nullptr, m_Speed, m_Range, m_Count, std::move(onFinish), nullptr);
}

void EffectionManager::Begin(GameObject* startMark, GameObject* endMark, bool isCoin, GameObject* iconTemplate,
                             float speed, float range, int count, std::function<void()> onFinish,
                             CollectButton* button) {
    // The counter on the open screen wins over the mark passed in; the chosen one is both the
    // target of the flight and the icon that pulses.
    if (GameObject* counter = CounterIcon(isCoin)) endMark = counter;
    if (!iconTemplate) iconTemplate = isCoin ? m_CoinTemplate.Get() : m_DiamondTemplate.Get();
    Burst burst;
    burst.id = ++m_NextId;
    burst.onFinish = std::move(onFinish);
    burst.button = button;
    burst.icon = endMark;
    if (!isActiveAndEnabled()) {
        // No routine runs on a hidden layer: the reward is credited at once.
        if (burst.onFinish) burst.onFinish();
        return;
    }
    // Comes after the early return above, so a reward paid at once never leaves the button
    // switched off.
    if (button) button->SetEnabled(false);
    SpawnBurst(startMark, endMark, iconTemplate, speed, range, count);
    if (GameManager* gm = GameManager::Instance.Get()) {
        const std::size_t sound = isCoin ? 0 : 1;
        if (sound < m_RewardSounds.size()) {
            gm->PlayAudioSource(m_RewardSounds[sound], isCoin ? kCoinVolume : kDiamondVolume);
        }
        // One subscription serves all running bursts; Finish drops it with the last of them.
        if (!m_QuitBackup.IsConnected()) m_QuitBackup = gm->OnBeforeQuitBackup.Subscribe([this] { FinishAll(); });
    }
    // The routine gets the id, not a pointer, because adding or erasing bursts moves the elements
    // of m_Bursts.
    const std::uint64_t id = burst.id;
    m_Bursts.push_back(std::move(burst));
    StartRoutine(Collect(id));
}

void EffectionManager::SpawnBurst(GameObject* startMark, GameObject* endMark, GameObject* iconTemplate, float speed,
                                  float range, int count) {
    if (!iconTemplate) iconTemplate = endMark;
    // With nothing to copy or no count, no icon flies, yet the collect routine still pays.
    if (!iconTemplate || count <= 0) return;
    // PointOf answers in canvas units while FlyingCoin reckons in world units: 250 canvas units
    // become 2.5.
    const Vector2 source = PointOf(startMark) * (1.0f / FlyingCoin::kCanvasUnitsPerWorldUnit);
    const Vector2 dest = PointOf(endMark) * (1.0f / FlyingCoin::kCanvasUnitsPerWorldUnit);
    // Set before the icons start, since each one counts it down on reaching its burst point.
    FlyingCoin::remain = count;
    for (int i = 0; i < count; ++i) {
        GameObject& icon = Instantiate(*iconTemplate, &gameObject());
        auto* rect = icon.GetComponent<RectTransform>();
        if (rect) {
            // Anchored at the layer's lower-left corner, so a position is a canvas point.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetPivot({0.5f, 0.5f});
        }
        icon.SetActive(true);
        // Init has to set the speed before Start runs, because Start launches the flight only for
        // a positive speed.
        icon.AddComponent<FlyingCoin>().Init(source, dest, speed, range);
    }
}

int EffectionManager::IconsInFlight() const {
    int icons = 0;
    for (const auto& child : gameObject().children()) {
        // Leaves out the hidden templates, other children of the layer and icons already on their
        // way out.
        if (child->activeSelf() && child->GetComponent<FlyingCoin>() && !child->IsDestroying()) ++icons;
    }
    return icons;
}

Vector2 EffectionManager::PointOf(const GameObject* mark) const {
    const auto* layer = gameObject().GetComponent<RectTransform>();
    const Rect area = layer ? layer->CanvasRect() : Rect{};
    const auto* rect = mark ? mark->GetComponent<RectTransform>() : nullptr;
    if (!rect) return {area.width * 0.5f, area.height * 0.5f};
    const Rect bounds = rect->CanvasRect();
    // The centre of the mark relative to the layer's corner: a mark at x 300, 40 wide, on a layer
    // at x 100 gives 300 + 20 - 100 = 220.
    return {bounds.x + bounds.width * 0.5f - area.x, bounds.y + bounds.height * 0.5f - area.y};
}

Routine EffectionManager::Collect(std::uint64_t id) {
    co_await WaitForSeconds(kFlightSeconds);
    for (int i = 0; i < kPulses; ++i) {
        // Looked up again after every wait, as the burst may have been finished or moved within
        // the vector meanwhile.
        if (Burst* burst = Find(id); burst && burst->icon) {
            // Multiplies the current scale instead of setting one, so bursts that share a counter
            // can overlap: two at once give 1.4 × 1.4 = 1.96, and each later divides out its own
            // factor.
            burst->icon->transform.SetLocalScale(burst->icon->transform.localScale() * kPulseScale);
            burst->pulsed = true;
        }
        co_await WaitForSeconds(kPulseHalfSeconds);
        if (Burst* burst = Find(id); burst && burst->icon && burst->pulsed) {
            burst->icon->transform.SetLocalScale(burst->icon->transform.localScale() * (1.0f / kPulseScale));
            burst->pulsed = false;
        }
        co_await WaitForSeconds(kPulseHalfSeconds);
    }
    Finish(id);
}

EffectionManager::Burst* EffectionManager::Find(std::uint64_t id) {
    auto it = std::find_if(m_Bursts.begin(), m_Bursts.end(), [id](const Burst& b) { return b.id == id; });
    return it == m_Bursts.end() ? nullptr : &*it;
}

void EffectionManager::Finish(std::uint64_t id) {
    auto it = std::find_if(m_Bursts.begin(), m_Bursts.end(), [id](const Burst& b) { return b.id == id; });
    if (it == m_Bursts.end()) return;
    // Removed from the list before the callback runs, so a callback that ends up in FinishAll
    // can't pay this burst again, and one that starts a new burst can't invalidate the iterator in
    // use.
    Burst burst = std::move(*it);
    m_Bursts.erase(it);
    // A burst ended in the middle of a pulse still has its enlargement on the icon; without this
    // the counter would stay 1.4 times too large.
    if (burst.pulsed && burst.icon) {
        burst.icon->transform.SetLocalScale(burst.icon->transform.localScale() * (1.0f / kPulseScale));
    }
    // Done ahead of the callback, so a burst started from there subscribes anew.
    if (m_Bursts.empty()) m_QuitBackup.Unsubscribe();
    if (burst.onFinish) burst.onFinish();
    // The button comes back only after the reward is paid. It may have gone with its menu during
    // the flight, hence the check.
    if (CollectButton* button = burst.button.Get()) button->SetEnabled(true);
}

void EffectionManager::FinishAll() {
    // Routines stop first so that none resumes for a burst paid here. The loop reads the front
    // anew each time because callbacks may change the list.
    StopAllRoutines();
    while (!m_Bursts.empty()) Finish(m_Bursts.front().id);
}

}  // namespace vs
