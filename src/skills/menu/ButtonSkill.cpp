/*
 * Opens the skills menu and leads the player through a three-step hint. Cash changes run
 * OnCashChanged until the wallet covers the auto-work skill and the overlay accepts the first
 * step. The press on this button then schedules ShowGuide, which waits for a press on the learning
 * button, and that one schedules ShowGuide2. m_IsGuiding ties the first step to the press that
 * follows it.
 */
#include "skills/menu/ButtonSkill.h"

#include "core/game/GameManager.h"
#include "core/prefs/Key.h"
#include "core/prefs/PrefsExt.h"
#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "skills/SkillsManager.h"
#include "ui/menu/MenuController.h"

namespace vs {
namespace {

constexpr float kGuideDelay = 0.5f;

bool LandWorksByItself() {
    SkillsManager* manager = SkillsManager::Installed();
    return manager && manager->IsAutoworkMode();
}

bool StageIsGuided() {
    GameManager* gm = GameManager::Instance.Get();
    return gm && gm->IsGuidingMode();
}

}  // namespace

void ButtonSkill::Start() {
    m_Button = GetComponent<Button>();
    if (Button* button = m_Button.Get()) button->onClick.AddListener(*this, [this] { OnClicked(); });
    if (LandWorksByItself()) return;
    if (GameManager* gm = GameManager::Instance.Get()) {
        m_CashWatch = gm->OnCashChanged.Subscribe([this] { OnCashChanged(); });
    }
}

void ButtonSkill::OnDestroy() {
    m_CashWatch.Unsubscribe();
    m_LearnWatch.Unsubscribe();
}

void ButtonSkill::OnClicked() {
    if (MenuController* menu = m_SkillMenu.Get()) menu->Show();
    // A press during the stage's own guiding leaves the flag set, so a later press can still
    // continue the hint. Clearing it makes the follow-up run once.
    if (m_IsGuiding && !StageIsGuided()) {
        m_IsGuiding = false;
        if (!LandWorksByItself()) Invoke("ShowGuide", kGuideDelay, [this] { ShowGuide(); });
    }
}

void ButtonSkill::OnCashChanged() {
    // The land may come to work by itself before the hint is shown; the watch then ends itself.
    if (LandWorksByItself()) {
        m_IsGuiding = false;
        m_CashWatch.Unsubscribe();
        return;
    }
    GameManager* gm = GameManager::Instance.Get();
    SkillsManager* manager = SkillsManager::Installed();
    // This return and the next keep the subscription, so the following cash change tests again.
    if (!gm || !manager || gm->IsGuidingMode()) return;
    if (gm->TotalCash() < manager->CashForAutowork()) return;
    m_IsGuiding = true;
    gameObject().SetActive(true);
    // The tutorial's copy of this button must not run this behaviour (its own press listener).
    if (m_Button && Seams::Get().tutorial->Show(GuideItem(*m_Button, "guide06", {GuideItem::Off<ButtonSkill>()}))) {
        m_CashWatch.Unsubscribe();
        Seams::Get().bottomBar->SetButtonVisible(IBottomBar::BTN_STORE, true);
        PrefsExt::SetBool(Key::GUIDE_LEARN_SKILLS, true);
    } else {
        // No overlay took the step: try again with the next change of the wallet.
        m_IsGuiding = false;
    }
}

void ButtonSkill::ShowGuide() {
    Button* learning = m_LearningButton.Get();
    // Without a learning button the hint simply ends after its first step.
    if (!learning) return;
    m_LearnWatch = learning->onClick.Subscribe([this] { OnLearnClicked(); });
    Seams::Get().tutorial->ShowGuide("", learning);
}

void ButtonSkill::OnLearnClicked() {
    // Ends after this firing: the event fires on a snapshot.
    m_LearnWatch.Unsubscribe();
    Invoke("ShowGuide2", kGuideDelay, [this] { ShowGuide2(); });
}

void ButtonSkill::ShowGuide2() {
    Seams::Get().tutorial->ShowGuide("", m_BoostButton.Get());
}

}  // namespace vs
