/*
 * Keeps the workers of one unit in a list and passes the unit's taps and mode changes on to them.
 * The template is linked to this spawner in Awake but joins the list only in Start, which needs
 * GetDefaultWorker to find one.
 */
#include "production/CloneableSpawner.h"

#include <cassert>

namespace vs {

void CloneableSpawner::Awake() {
    if (CloneableWorker* worker = GetDefaultWorker()) {
        worker->m_Spawner = &gameObject();
    }
}

void CloneableSpawner::Start() {
    Touchable::Start();
    m_DefaultWorker = GetDefaultWorker();
    if (!m_DefaultWorker) {
        assert(false && "CloneableSpawner: the scene gives no template worker");
        return;
    }
    AddWorker(*m_DefaultWorker);
}

void CloneableSpawner::AddWorker(CloneableWorker& worker) {
    worker.m_Spawner = &gameObject();
    // The size before appending is the new index. With a gap of 0.5, the third worker gets id 2
    // and offset 1.0. Spawner and id are set before SetAutomatic, because switching on may begin a
    // cycle that reads both.
    const int index = WorkersCount();
    worker.m_Id = index;
    worker.SetAutomatic(Automatic());
    worker.m_Offset = m_GapSize * static_cast<float>(index);
    m_Workers.emplace_back(&worker);
}

void CloneableSpawner::AwakeWorkers() {
    // A copy: waking a worker never changes the list, but stay safe if it does.
    const auto workers = m_Workers;
    for (const auto& worker : workers) {
        if (!worker) continue;
        worker->OnAwake();
        worker->SetAutomatic(Automatic());
    }
}

void CloneableSpawner::SetAutomatic(bool automatic) {
    Touchable::SetAutomatic(automatic);
    if (!automatic) {
        for (const auto& worker : m_Workers) {
            if (worker) worker->SetAutomatic(false);
        }
    }
}

GameObject* CloneableSpawner::GetGuideTarget() {
    return m_DefaultWorker ? &m_DefaultWorker->gameObject() : nullptr;
}

}  // namespace vs
