/*
 * Runs the repeating part of a worker's cycle: a start delayed by the worker's number, then a
 * restart through OnAwake when Stop finds the worker automatic.
 */
#include "production/CloneableWorker.h"

#include "production/CloneableSpawner.h"

namespace vs {

CloneableSpawner* CloneableWorker::Spawner() const {
    return m_Spawner ? m_Spawner->GetComponent<CloneableSpawner>() : nullptr;
}

void CloneableWorker::PrepareToWork(WorkDelegate startWork) {
    m_StartWork = std::move(startWork);
    const CloneableSpawner* spawner = Spawner();
    // Counts at least one worker, so the division below is safe without a spawner or with an empty
    // list. With a spread of 0.3 and three workers, the delays are 0, 0.1 and 0.2 seconds.
    const int count = spawner && spawner->WorkersCount() > 0 ? spawner->WorkersCount() : 1;
    const float delay = m_MaxStartupDeltatime * static_cast<float>(m_Id) / static_cast<float>(count);
    Invoke("StartWork", delay, [this] { StartWork(); });
}

void CloneableWorker::StartWork() {
    if (m_StartWork) {
        m_StartWork();
    }
}

void CloneableWorker::Stop() {
    if (Automatic()) {
        OnAwake();
    }
}

CloneableWorker& CloneableWorker::Clone() {
    return Instantiate<CloneableWorker>(*this, gameObject().parent());
}

void CloneableWorker::SetAutomatic(bool automatic) {
    Automaticable::SetAutomatic(automatic);
    if (automatic) {
        OnAwake();
    }
}

}  // namespace vs
