#include "production/Touchable.h"

#include "core/seams/Seams.h"
#include "platform/ui/Button.h"

namespace vs {

void Touchable::SetAutomatic(bool automatic) {
    Automaticable::SetAutomatic(automatic);
    if (automatic) {
        OnTouched();
    }
}

void Touchable::ShowGuide() {
    if (!IsGuidingMode()) {
        return;
    }
    if (GameObject* target = GetGuideTarget()) {
        // The copy's press is a tap on this unit, then the press of the follow-up button.
        Seams::Get().tutorial->ShowGuideOn(*target, m_MsgKey, m_MoveButton.Get(), [unit = Ref<Touchable>(this)] {
            if (Touchable* touched = unit.Get()) touched->OnTouched();
        });
    }
}

void Touchable::Start() {
    if (m_FloatingArrow) {
        m_FloatingArrow->SetActive(false);
    }
    if (IAutomationButton* button = m_ButtonAutomatic.Get()) {
        button->SetAutomaticTarget(this);
    }
}

}  // namespace vs
