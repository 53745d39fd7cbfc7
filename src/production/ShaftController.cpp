/*
 * Builds the shaft's model from the number on its label and keeps the scene in step with it. Start
 * creates the model first, because the miners, buttons and stock label set up after it read from
 * it. Later the model's OnBoost event adds miners, and each miner calls UpdateCash when its cycle
 * ends. The model's Backup runs on the game manager's signal and once more when the shaft is
 * destroyed.
 */
#include "production/ShaftController.h"

#include <charconv>
#include <string>

#include "core/game/GameManager.h"
#include "core/util/CashUtil.h"
#include "platform/ui/Text.h"
#include "production/BatteryAnimation.h"
#include "production/ElevatorCarController.h"
#include "production/MinerController.h"

namespace vs {

int ShaftController::m_ShaftNumber() const {
    if (!m_ShaftNumberText) {
        return 0;
    }
    const std::string& text = m_ShaftNumberText->text;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole label must be a number: "12" gives 12, while "12a" or an empty label gives 0.
    return error == std::errc() && end == text.data() + text.size() ? number : 0;
}

void ShaftController::SetShaftNumberText(int number) {
    if (m_ShaftNumberText) {
        m_ShaftNumberText->text = std::to_string(number);
    }
}

CloneableWorker* ShaftController::GetDefaultWorker() {
    return gameObject().GetComponentInChildren<MinerController>(true);
}

void ShaftController::Start() {
    CloneableSpawner::Start();
    m_Battery = gameObject().GetComponentInChildren<BatteryAnimation>(true);
    // The label must already hold the shaft's number here, since the model is created from it just
    // once.
    m_Model = Shaft::Create(m_ShaftNumber());
    AddMinersForLevel();
    m_BoostSubscription = m_Model->OnBoost.Subscribe([this] {
        AddMinersForLevel();
        SetUnitButtonActive(m_ButtonAutomatic, m_Model->IsAutomatic());
    });
    if (ILevelButton* button = m_ButtonBoostLevel.Get()) {
        button->SetUnitModel(m_Model.get());
        button->UseShaftBoostMenu();
    }
    SetUnitButtonActive(m_ButtonAutomatic, m_Model->IsAutomatic());
    if (GameManager::Instance) {
        Listen(GameManager::Instance->OnBackup, [this] { m_Model->Backup(); });
    }
    if (!m_CraneBody) {
        m_CraneBody = gameObject().Find("crane-body");
    }
    // Called directly as well as on the event, so a shaft that starts when the stage is already
    // full hides its crane too.
    OnNewShaft();
    if (GameManager::Instance) {
        Listen(GameManager::Instance->OnNewShaft, [this] { OnNewShaft(); });
    }
    UpdateCash();
    InitAutomatic();
    if (GameManager::Instance) {
        GameManager::Instance->UpdateIdleCashRate();
    }
    ShowGuide();
}

void ShaftController::AddMinersForLevel() {
    // Without a template no miner can be added; the loop would never end.
    while (m_DefaultWorker && WorkersCount() < m_Model->number && WorkersCount() < MAX_WORKER_COUNT) {
        AddMiner();
    }
}

void ShaftController::AddMiner() {
    if (WorkersCount() >= MAX_WORKER_COUNT || !m_DefaultWorker) {
        return;
    }
    CloneableWorker& miner = m_DefaultWorker->Clone();
    AddWorker(miner);
    const Vector3 origin = m_DefaultWorker->transform().localPosition();
    // The count is read after AddWorker, so it is 2 for the second miner. With a spacing of 1 that
    // one stands at +1 from the template and the third at -1.
    const float side = WorkersCount() == 2 ? 1.0f : -1.0f;
    miner.transform().SetLocalPosition(origin + Vector3{side * m_Distance, 0.0f, 0.0f});
}

void ShaftController::OnNewShaft() {
    if (m_CraneBody && GameManager::Instance &&
        GameManager::Instance->TotalShaftNumber() == GameManager::Instance->MaxShaftNumber()) {
        m_CraneBody->SetActive(false);
    }
}

void ShaftController::UpdateCash() {
    const double stock = m_Model ? m_Model->current : 0.0;
    if (m_CashText) {
        m_CashText->text = CashUtil::CashToString(stock);
    }
    // An empty stock leaves the car as it is; this method only ever switches it on.
    if (stock <= 0) return;
    // The car is looked up once: the lookup is a checked cast.
    if (ElevatorCarController* car = ElevatorCarController::Instance.Get(); car && !car->enabled()) {
        car->SetEnabled(true);
    }
}

bool ShaftController::IsTop() const {
    return GameManager::Instance && m_ShaftNumber() == GameManager::Instance->TotalShaftNumber();
}

void ShaftController::Clicked(int n) {
    if (n < WorkersCount()) {
        OnTouched();
    }
}

void ShaftController::OnDestroy() {
    // There is no model if the shaft is destroyed before its Start.
    if (m_Model) {
        m_Model->Backup();
    }
}

}  // namespace vs
