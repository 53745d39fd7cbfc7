/*
 * Registers the stage's single warehouse, creates its model and keeps the number of cargadores in
 * line with it. Awake settles which instance stays; Start then builds the model and subscribes to
 * its OnBoost event, which adds workers. In a guided stage Start switches the component off, and a
 * later enable reveals the cargador and level button and shows the guide.
 */
#include "production/WareHouseController.h"

#include "core/game/GameManager.h"
#include "production/CargadorController.h"
#include "production/SkillRates.h"

namespace vs {

CloneableWorker* WareHouseController::GetDefaultWorker() { return m_Cargador.Get(); }

void WareHouseController::Awake() {
    if (Instance && Instance.Get() != this) {
        // The flag makes the later callbacks skip this copy, so it neither builds a model nor
        // replaces the registered warehouse.
        m_Duplicate = true;
        Destroy(gameObject());
        return;
    }
    StageUnits::wareHouse.Reset(this);
    CloneableSpawner::Awake();
}

void WareHouseController::Start() {
    if (m_Duplicate) {
        return;
    }
    CloneableSpawner::Start();
    m_Model = WareHouse::Create();
    if (ILevelButton* button = m_ButtonBoostLevel.Get()) {
        button->SetUnitModel(m_Model.get());
    }
    if (GameManager::Instance) {
        Listen(GameManager::Instance->OnBackup, [this] { m_Model->Backup(); });
    }
    if (IsGuidingMode()) {
        SetEnabled(false);
        if (m_Cargador) m_Cargador->gameObject().SetActive(false);
        SetUnitButtonActive(m_ButtonBoostLevel, false);
    }
    InitAutomatic();
    AddCargadoresForLevel();
    m_BoostSubscription = m_Model->OnBoost.Subscribe([this] { AddCargadoresForLevel(); });
}

void WareHouseController::OnEnable() {
    // An enable that comes before Start finds no model and does nothing; only later ones reveal
    // the unit.
    if (m_Duplicate || !m_Model) {
        return;
    }
    if (m_Cargador) m_Cargador->gameObject().SetActive(true);
    SetUnitButtonActive(m_ButtonBoostLevel, true);
    ShowGuide();
}

void WareHouseController::LateUpdate() {
    // Checked each frame because the skill can begin at any time; once the unit is automatic the
    // call is not repeated.
    if (!Automatic() && !IsGuidingMode() && skill_rates::Autowork()) {
        InitAutomatic();
    }
}

void WareHouseController::AddCargadoresForLevel() {
    // Without a template no cargador can be added.
    while (m_DefaultWorker && WorkersCount() < m_Model->number) {
        AddCargador();
    }
}

void WareHouseController::AddCargador() {
    if (!m_DefaultWorker) {
        return;
    }
    AddWorker(m_DefaultWorker->Clone());
    // The template is the scene's cargador.
    if (m_Cargador) {
        m_Cargador->FixSortingLayer();
    }
}

void WareHouseController::OnDestroy() {
    if (m_Duplicate) {
        return;
    }
    if (m_Model) {
        m_Model->Backup();
    }
}

}  // namespace vs
