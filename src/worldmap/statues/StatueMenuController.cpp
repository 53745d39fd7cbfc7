/*
 * Connects the statue rows to the stage's stored state and carries a click through to the prefs,
 * the statue object, the buttons and the cash factor. LoadStatues fills the models and rows, and
 * then restores the standing statue. Later clicks go through BuildStatue or straight to UseStatue,
 * which hands over to PutUp or TakeDown. The model in m_Current together with m_StatueObject tells
 * what stands, so both have to change in the same call.
 */
#include "worldmap/statues/StatueMenuController.h"

#include "core/game/AnalyticsEvents.h"
#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "rewards/shop/CashLessDialog.h"
#include "worldmap/statues/Statue.h"
#include "worldmap/statues/StatueController.h"
#include "worldmap/statues/StatueItem.h"

namespace vs {

void StatueMenuController::Awake() {
    MenuController::Awake();
    LoadStatues();
}

Statue* StatueMenuController::Standing() const {
    const StatueItem* current = m_Current.Get();
    return current ? current->m_Model : nullptr;
}

void StatueMenuController::LoadStatues() {
    GameManager* manager = GameManager::Instance.Get();
    if (!manager) {
        log::Error("STATUE", "no game manager: the statue menu has no stage to load");
        return;
    }
    const std::string stage = manager->Stage();
    const PrefsWrapper prefs = PrefsExt::For(stage);
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
        StatueItem* item = m_Items[i].Get();
        // The row's index picks its model, so rows past Statue::kCount get neither a model nor
        // listeners.
        if (!item || i >= Statue::kCount) continue;
        Statue& model = Statue::GetStatue(stage, static_cast<int>(i));
        // The state must be read before the Reset at the end of this pass, which chooses the row's
        // button by it.
        model.state = prefs.GetInt(Statue::StateKey(model.id));
        item->m_Model = &model;
        if (Button* build = item->m_ButtonBuild.Get()) {
            // The handlers hold the row as a plain pointer and the model by reference, so both
            // must still exist when a click arrives. UseStatue redraws only the m_Current row,
            // which is why the clicked row is reset here as well.
            build->onClick.AddListener(*this, [this, item, &model] {
                BuildStatue(model);
                item->Reset();
            });
        }
        if (Button* use = item->m_ButtonUse.Get()) {
            use->onClick.AddListener(*this, [this, item, &model] {
                UseStatue(&model, true);
                item->Reset();
            });
        }
        item->Reset();
    }
    if (StatueItem* current = m_Current.Get()) {
        if (Button* unuse = current->m_ButtonUnuse.Get()) {
            unuse->onClick.AddListener(*this, [this] { UseStatue(nullptr, true); });
        }
    }

    const int standing = prefs.GetInt(Key::STATUE);
    if (standing == 0) {
        // The row has been given no model here, so Reset hides it.
        if (StatueItem* current = m_Current.Get()) current->Reset();
        return;
    }
    Statue* model = Statue::FromId(standing);
    if (model && model->state == Statue::USED) {
        // The statue was chosen on an earlier visit, so it returns without its sound.
        UseStatue(model, false);
    } else {
        // The stored statue names a model the stage never bought: nothing stands.
        log::Warning("STATUE", "{} names statue {} that it never bought; none stands", stage, standing);
        if (StatueItem* current = m_Current.Get()) current->gameObject().SetActive(false);
    }
}

void StatueMenuController::BuildStatue(Statue& statue) {
    GameManager* manager = GameManager::Instance.Get();
    // The state test keeps a second click from charging for the same model again.
    if (!manager || statue.state != Statue::UNBOUGHT) {
        return;
    }
    // Diamonds equal to the price are enough: with a price of 50, a balance of 50 buys and 49
    // opens the dialog.
    if (manager->TotalSuperCash() < statue.price) {
        if (CashLessDialog* dialog = CashLessDialog::CreateDiamondLessDialog()) {
            dialog->Show();
        }
        return;
    }
    // The stage name is copied once, so the state key and the logged event name the same stage.
    const std::string stage = manager->Stage();
    manager->AddSuperCash(-statue.price);
    statue.state = Statue::USED;
    PrefsExt::For(stage).SetInt(Statue::StateKey(statue.id), statue.state);
    manager->LogEvent(AnalyticsEvents::BUILD_STATUE, {{std::string(AnalyticsEvents::Param::STAGE), stage},
                                                     {std::string(AnalyticsEvents::Param::TYPE_ID),
                                                      std::to_string(statue.id)}});
    manager->ShowRateMenu(0.6f);
    UseStatue(&statue, true);
    // The diamonds are paid and the model bought: both are stored now.
    manager->Backup(false, false);
}

void StatueMenuController::UseStatue(Statue* statue, bool playAudio) {
    StatueItem* current = m_Current.Get();
    // A matching model alone is not enough to stop here: without a statue object the call goes on,
    // so that PutUp can create it. With nullptr, an empty m_Current row already means that nothing
    // stands.
    if (current && current->m_Model == statue && (statue == nullptr || m_StatueObject)) {
        return;
    }
    // The row takes its model before PutUp or TakeDown runs, so Standing() already gives the new
    // answer during them. The redraw waits until they are done.
    if (current) current->m_Model = statue;
    if (statue) {
        PutUp(*statue, playAudio);
    } else {
        TakeDown();
    }
    if (current) current->Reset();
}

void StatueMenuController::PutUp(Statue& statue, bool playAudio) {
    GameManager* manager = GameManager::Instance.Get();
    if (manager) {
        PrefsExt::For(manager->Stage()).SetInt(Key::STATUE, statue.id);
    }
    // One object serves all models: changing from one statue to another keeps the copy and only
    // calls SetStatue. A new copy is made for the first statue and after a TakeDown.
    if (!m_StatueObject) {
        if (GameObject* spawn = m_StatueSpawnPoint.Get(); spawn && m_StatueTemplate) {
            GameObject& copy = Instantiate(*m_StatueTemplate, spawn);
            m_StatueObject = copy.GetComponent<StatueController>();
            if (!m_StatueObject) log::Error("STATUE", "the statue template has no statue controller");
        }
    }
    if (StatueController* object = m_StatueObject.Get()) {
        object->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        object->SetStatue(statue.id);
        object->gameObject().SetActive(true);
    }
    if (Button* config = m_ButtonConfig.Get()) config->gameObject().SetActive(true);
    if (Button* build = m_ButtonBuild.Get()) build->gameObject().SetActive(false);
    // PutUp also runs while the stage loads, when the menu need not be open, so only a showing
    // menu is dismissed.
    if (isShowing()) {
        Dismiss();
    }
    // The sound comes from the statue object's own source, so it needs the object as well as the
    // manager.
    if (playAudio && manager && m_StatueObject) {
        manager->PlayAudioSource(m_StatueObject->m_AudioSource(), 1.0f);
    }
    if (manager) {
        // One statue counts at a time: the previous one's entry goes first.
        manager->RemoveCashIncFactor(true);
        // The factor is one plus the statue's share: a cashUp of 0.5 gives 1.5.
        manager->SetCashIncFactor(1.0f + statue.cashUp, 0);
    }
}

void StatueMenuController::TakeDown() {
    GameManager* manager = GameManager::Instance.Get();
    if (manager) {
        // Only the choice of standing statue is deleted. The model's own state key stays, so a
        // statue taken down is still bought and can be put up again for nothing.
        PrefsExt::For(manager->Stage()).DeleteKey(Key::STATUE);
    }
    if (StatueController* object = m_StatueObject.Get()) {
        Destroy(object->gameObject());
        // Cleared at once, so that a PutUp straight after this makes a fresh copy instead of using
        // the object being destroyed.
        m_StatueObject = nullptr;
        if (Button* config = m_ButtonConfig.Get()) config->gameObject().SetActive(false);
        if (Button* build = m_ButtonBuild.Get()) build->gameObject().SetActive(true);
        if (manager) manager->RemoveCashIncFactor(true);
    }
}

}  // namespace vs
