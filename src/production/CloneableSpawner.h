#pragma once
// A tappable unit that owns a list of identical workers: the template worker
// is worker 0, clones are added as the unit's level grows, and a tap or the
// switch to automatic work wakes them all.

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/CloneableWorker.h"
#include "production/Touchable.h"

namespace vs {

class CloneableSpawner : public Touchable {
public:
    /// The unit's workers in the order they were added.
    std::vector<Ref<CloneableWorker>> m_Workers;
    /// The template worker, also worker 0.
    Ref<CloneableWorker> m_DefaultWorker;
    /// Horizontal spacing factor handed to each worker as its offset (scene value).
    float m_GapSize = 0.0f;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<CloneableSpawner>(Touchable::SceneFields(),
                                          field::Kept("m_Workers", &CloneableSpawner::m_Workers),
                                          field::Kept("m_DefaultWorker", &CloneableSpawner::m_DefaultWorker),
                                          field::Optional("m_GapSize", &CloneableSpawner::m_GapSize));
    }

    [[nodiscard]] int WorkersCount() const { return static_cast<int>(m_Workers.size()); }

    /// Tells the template worker which spawner it belongs to.
    void Awake() override;
    /// The touchable set-up, then the template becomes worker 0.
    void Start() override;

    /// Numbers the worker, hands it the unit's mode and its offset, and appends it.
    void AddWorker(CloneableWorker& worker);
    /// Wakes every worker.
    void OnTouched() override { AwakeWorkers(); }
    /// Each worker in turn begins a cycle if idle and takes the unit's mode.
    void AwakeWorkers();
    /// Switching on wakes every worker; switching off makes every worker manual,
    /// so each finishes its current cycle and then stops.
    void SetAutomatic(bool automatic) override;
    /// The template worker's object.
    [[nodiscard]] GameObject* GetGuideTarget() override;
    /// The template worker found in the scene.
    [[nodiscard]] virtual CloneableWorker* GetDefaultWorker() = 0;
};

}  // namespace vs
