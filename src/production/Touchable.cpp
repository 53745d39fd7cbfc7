#include "production/Touchable.h"

#include "platform/ui/Button.h"
#include "production/GuideRequest.h"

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
        GuideRequest::Show(*target, m_MsgKey, m_MoveButton.Get());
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
