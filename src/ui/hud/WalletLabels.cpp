/*
 * Fills one HUD figure from the game manager and animates the cash figure. OnEnable subscribes to
 * the event that fits m_Figure, and each event runs Refresh, which writes the text at once or sets
 * up a roll. Update then plays the roll and the swell from their start times, where a negative
 * start time means that nothing runs.
 */
#include "ui/hud/WalletLabels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/game/GameManager.h"
#include "core/util/CashUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/Text.h"
#include "ui/effects/Ambience.h"

namespace vs {

void WalletLabel::OnEnable() {
    if (!m_Text) m_Text = GetComponent<Text>();
    if (GameManager* gm = GameManager::Instance.Get()) {
        if (m_Figure == WalletFigure::IdleRate) {
            Listen(gm->OnIdleCashChanged, [this] { Refresh(); });
        } else {
            Listen(gm->OnCashChanged, [this] { Refresh(); });
        }
    }
    // Events are missed while the label is disabled, so the figure is read afresh here.
    Refresh();
}

void WalletLabel::OnDisable() {
    UnsubscribeAll();
    // A swell cut short must be undone, or the next Swell would record the enlarged scale as the
    // rest scale.
    if (m_SwellStart >= 0.0) {
        if (Text* text = m_Text.Get()) text->gameObject().transform.SetLocalScale(m_TextRest);
        m_SwellStart = -1.0;
    }
    if (GameObject* icon = m_Icon.Get()) m_IconPulse.Clear(icon->transform);
}

void WalletLabel::ShowCash(double cash) {
    m_Shown = cash;
    if (Text* text = m_Text.Get()) text->text = CashUtil::CashToString(cash);
}

void WalletLabel::Swell(float amount) {
    Text* text = m_Text.Get();
    if (!text) return;
    // A second arrival mid-swell keeps the recorded rest scale, because the current one is still
    // enlarged.
    if (m_SwellStart < 0.0) m_TextRest = text->gameObject().transform.localScale();
    m_SwellStart = Time::time();
    text->gameObject().transform.SetLocalScale(m_TextRest * (1.0f + amount));
}

void WalletLabel::Update() {
    if (m_RollStart >= 0.0) {
        const double f = std::min((Time::time() - m_RollStart) / kRollSeconds, 1.0);
        // Eased out: fast at first, settling on the new value.
        const double eased = 1.0 - (1.0 - f) * (1.0 - f);
        // Halfway from 100 to 200, f is 0.5 and eased is 0.75, so 175 shows; the end writes
        // m_RollTo itself, free of rounding.
        ShowCash(f >= 1.0 ? m_RollTo : m_RollFrom + (m_RollTo - m_RollFrom) * eased);
        if (f >= 1.0) m_RollStart = -1.0;
    }
    if (m_SwellStart >= 0.0) {
        Text* text = m_Text.Get();
        const double f = std::min((Time::time() - m_SwellStart) / kRollSeconds, 1.0);
        if (text) text->gameObject().transform.SetLocalScale(m_TextRest * (1.0f + kArrivalSwell * static_cast<float>(1.0 - f)));
        if (GameObject* icon = m_Icon.Get()) {
            // One beat: out and back in over the roll.
            const auto beat = static_cast<float>(std::sin(f * std::numbers::pi));
            m_IconPulse.Set(icon->transform, f >= 1.0 ? 1.0f : 1.0f + kIconPulse * beat);
        }
        if (f >= 1.0) m_SwellStart = -1.0;
    }
}

void WalletLabel::Refresh() {
    Text* text = m_Text.Get();
    GameManager* gm = GameManager::Instance.Get();
    if (!text || !gm) return;
    switch (m_Figure) {
        case WalletFigure::Cash: {
            const double cash = gm->TotalCash();
            if (!Ambience::Enabled() || !m_HasShown || !isActiveAndEnabled()) {
                ShowCash(cash);
                m_RollStart = -1.0;
            } else if (cash != m_RollTo || m_RollStart < 0.0) {
                // Reached for a new target or when no roll runs, so a repeated event with the same
                // target does not restart the roll.
                if (cash > m_Shown) Swell(kArrivalSwell);
                // Starts from the figure on screen, so a change mid-roll causes no jump.
                m_RollFrom = m_Shown;
                m_RollTo = cash;
                m_RollStart = cash == m_Shown ? -1.0 : Time::time();
            }
            m_RollTo = cash;
            m_HasShown = true;
            break;
        }
        case WalletFigure::SuperCash: text->text = std::to_string(gm->TotalSuperCash()); break;
        case WalletFigure::IdleRate: text->text = CashUtil::CashToString(gm->IdleCashRate()) + "/s"; break;
    }
}

}  // namespace vs
