/*
 * Keeps the drawer's list in step with the stages and runs its two rewarded-video buttons. Reset
 * refreshes the rows before it sizes the list, since the height depends on which rows end up
 * active, and Update polls the same rows to enable or disable the buttons. A collect press passes
 * through the video, the drawer's closing and the collect effect before Collect pays out.
 */
#include "worldmap/sidepanel/SidebarController.h"

#include <algorithm>

#include "core/game/GameManager.h"
#include "core/seams/Seams.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/effects/CollectButton.h"
#include "worldmap/sidepanel/SidePanel.h"
#include "worldmap/sidepanel/SidebarItem.h"

namespace vs {

void SidebarController::Awake() {
    RegisterMessage("Reset", [this] { Reset(); });
}

void SidebarController::OnEnable() {
    // Until Start has wired the buttons this does nothing, as Start does the first Reset itself.
    if (m_Wired) Reset();
}

void SidebarController::Start() {
    Reset();
    // A second set of listeners would start two videos from one press.
    if (m_Wired) return;
    m_Wired = true;
    if (CollectButton* collect = m_CollectX2.Get()) {
        if (Button* button = collect->m_Button ? collect->m_Button.Get() : collect->GetComponent<Button>()) {
            button->onClick.AddListener(*this, [this] { OnCollectClicked(); });
        }
    }
    if (Button* boost = m_BoostButton.Get()) boost->onClick.AddListener(*this, [this] { OnBoostClicked(); });
}

void SidebarController::OnCollectClicked() {
    // The callbacks hold a Ref instead of this, because the panel may be gone by the time the
    // video or the effect ends; each one looks it up again.
    Seams::Get().ads->ShowRewardedVideo([self = Ref<SidebarController>(this)] {
        SidebarController* panel = self.Get();
        if (!panel) return;
        if (SidePanel* drawer = panel->m_SidePanel.Get()) drawer->Collapse();
        CollectButton* collect = panel->m_CollectX2.Get();
        if (!collect) return;
        // Set before the effect starts, so the payout is in place however soon the effect ends.
        collect->OnEffectFinish = [self] {
            if (SidebarController* again = self.Get()) again->Collect(2.0);
        };
        collect->ShowCollectEffect();
    });
}

void SidebarController::OnBoostClicked() {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    // While a doubling is running the player gets an alert instead of a video, so a second one
    // can't be started on top.
    if (gm->GetIdleCashIncreasement()) {
        gm->Alert("watch_ads_alert");
        return;
    }
    // Copied so that the callback needs nothing from this controller and still works after the
    // panel is gone.
    const int seconds = m_BoostDuration;
    Seams::Get().ads->ShowRewardedVideo([seconds] {
        if (GameManager* hub = GameManager::Instance.Get()) hub->SetIdleCashIncFactor(2.0f, seconds);
    });
}

void SidebarController::Update() {
    const bool enabled = Sum() > 0.0 && ShownRows() > 1;
    if (CollectButton* collect = m_CollectX2.Get(); collect && collect->interactable() != enabled) {
        collect->SetInteractable(enabled);
    }
    if (Button* boost = m_BoostButton.Get(); boost && boost->interactable() != enabled) boost->SetInteractable(enabled);
}

void SidebarController::Reset() {
    for (const auto& row : m_Items) {
        if (SidebarItemController* item = row.Get()) item->Reset();
    }
    const float height = ListHeight();
    if (RectTransform* list = m_ScorllView.Get(); list && list->sizeDelta().y != height) {
        list->SetSizeDelta({list->sizeDelta().x, height});
    }
}

int SidebarController::ShownRows() const {
    return static_cast<int>(std::count_if(m_Items.begin(), m_Items.end(), [](const Ref<SidebarItemController>& row) {
        const SidebarItemController* item = row.Get();
        return item && item->gameObject().activeSelf();
    }));
}

float SidebarController::ListHeight() const {
    // With the defaults, 3 rows give 330, while 12 rows are capped at 8 and give 880.
    return static_cast<float>(std::min(ShownRows(), m_MaxItemsInView)) * kRowHeight;
}

double SidebarController::Sum() const {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return 0.0;
    const std::string current = gm->Stage();
    double sum = 0.0;
    for (const auto& row : m_Items) {
        const SidebarItemController* item = row.Get();
        if (!item || !item->gameObject().activeSelf()) continue;
        const std::string stage = item->StageName();
        // An empty name means the row has no slice on the map.
        if (stage.empty() || stage == current) continue;
        double idle = 0.0;
        (void)gm->GetIdleCashForStage(stage, idle);
        sum += idle;
    }
    return sum;
}

void SidebarController::Collect(double factor) {
    GameManager* gm = GameManager::Instance.Get();
    if (!gm) return;
    // The sum is taken before the loop, so collecting can't change what is paid. If two other
    // stages hold 300 and 200 and the factor is 2, the payment is 1000; the current stage is
    // collected in the loop too, but Sum leaves it out.
    const double sum = Sum();
    if (sum <= 0.0) return;
    for (const auto& row : m_Items) {
        const SidebarItemController* item = row.Get();
        if (!item || !item->gameObject().activeSelf()) continue;
        const std::string stage = item->StageName();
        if (!stage.empty()) gm->CollectIdleCashForStage(stage);
    }
    gm->AddCashWithoutInc(sum * factor);
}

}  // namespace vs
