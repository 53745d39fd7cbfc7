/*
 * Keeps the height of the scroll content and the offset of the scenery in step with the number of
 * shafts. Start replays OnNewShaft for the shafts already built and subscribes only afterwards, so
 * none is counted twice. Later shafts arrive through the event while the component is enabled.
 */
#include "upgrades/ExtentScrollView.h"

#include "core/game/GameManager.h"
#include "platform/ui/RectTransform.h"

namespace vs {

void ExtentScrollView::Start() {
    m_Rect = GetComponent<RectTransform>();
    if (RectTransform* rect = m_Rect.Get()) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, rect->rect().height * 0.5f});
    }
    GameManager* manager = GameManager::Instance.Get();
    const int built = manager ? manager->TotalShaftNumber() : 0;
    for (int i = 0; i < built; ++i) {
        OnNewShaft();
    }
    // Must be set before the call below, which subscribes only once set-up is done.
    m_SetUp = true;
    OnEnable();
}

void ExtentScrollView::OnEnable() {
    // Before set-up the shafts built so far are counted at once; listening starts then.
    GameManager* manager = GameManager::Instance.Get();
    // The connection test prevents a second subscription, which would grow the area twice per
    // shaft.
    if (m_SetUp && manager && !m_NewShaft.IsConnected()) {
        m_NewShaft = manager->OnNewShaft.Subscribe([this] { OnNewShaft(); });
    }
}

void ExtentScrollView::OnDisable() {
    m_NewShaft.Unsubscribe();
}

void ExtentScrollView::OnNewShaft() {
    GameManager* manager = GameManager::Instance.Get();
    GameObject* scenery = m_GameScene.Get();
    if (!manager || !scenery) {
        return;
    }
    // The shaft height is scaled with the scenery: a scale of 0.5 and a height of 3 give 1.5.
    const float h = scenery->transform.localScale().y * manager->m_ShaftHeight;
    if (RectTransform* rect = m_Rect.Get()) {
        rect->SetOffsetMax(rect->offsetMax() + Vector2{0.0f, h});
    }
    scenery->transform.Translate({0.0f, -h, 0.0f});
    ++m_Grown;
}

}  // namespace vs
