#pragma once
// One of a unit's identical workers (a miner, a cargador). The spawner numbers
// them; a worker staggers the start of a manual cycle by its number so that the
// workers of one unit do not move in lock-step.

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "production/Automaticable.h"

namespace vs {

class CloneableSpawner;

class CloneableWorker : public Automaticable {
public:
    using WorkDelegate = std::function<void()>;

    /// Spread of the start delays across the workers of one spawner, in seconds.
    float m_MaxStartupDeltatime = 0.3f;
    /// The spawner's object.
    Ref<GameObject> m_Spawner;
    /// Index in the spawner's list; 0 for the template.
    int m_Id = 0;
    /// The spawner's gap size times m_Id.
    float m_Offset = 0.0f;
    /// Run when the staggered delay ends. Not copied: it acts on the original.
    WorkDelegate m_StartWork;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<CloneableWorker>(
            Automaticable::SceneFields(),
            field::Optional("m_MaxStartupDeltatime", &CloneableWorker::m_MaxStartupDeltatime),
            field::Kept("m_Spawner", &CloneableWorker::m_Spawner), field::Kept("m_Id", &CloneableWorker::m_Id),
            field::Kept("m_Offset", &CloneableWorker::m_Offset));
    }

    /// Remembers `startWork` and runs it after m_MaxStartupDeltatime x m_Id / workers seconds.
    void PrepareToWork(WorkDelegate startWork);
    /// Runs the remembered callback.
    void StartWork();
    /// End of a work cycle: an automatic worker begins the next one.
    void Stop();
    /// A copy of this worker's object under the same parent.
    virtual CloneableWorker& Clone();
    /// Sets the flag; switching on begins a cycle.
    void SetAutomatic(bool automatic) override;
    /// Begins one work cycle if the worker is idle.
    virtual void OnAwake() = 0;

    /// The spawner behind m_Spawner, or nullptr.
    [[nodiscard]] CloneableSpawner* Spawner() const;
};

}  // namespace vs
