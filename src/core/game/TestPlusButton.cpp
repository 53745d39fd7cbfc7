/*
 * Binds the button's click to the game manager's TestAddCash in a development build, and otherwise
 * deactivates its own object.
 */
#include "core/game/TestPlusButton.h"

#include "core/game/BuildFlags.h"
#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace vs {

void TestPlusButton::Start() {
    if (!BuildFlags::IsDevelopmentBuild()) {
        gameObject().SetActive(false);
        return;
    }
    if (!m_Button) {
        m_Button = GetComponent<Button>();
    }
    if (m_Button) {
        m_Button->onClick.AddListener(*this, [] {
            // Looked up at each click, so a click without a manager does nothing.
            if (GameManager* manager = GameManager::Instance.Get()) manager->TestAddCash();
        });
    }
}

}  // namespace vs
