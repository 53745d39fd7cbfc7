#pragma once
// The banner that shows the game's short messages (GameManager::Alert): each
// message replaces the text and pops the banner up for m_ShowSeconds. Not a
// menu: it never touches the menu stack.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Text;
class MenuAnimator;

class AlertMessage : public Behaviour {
public:
    /// The visible banner (a child, hidden between messages); the text is found inside it.
    Ref<GameObject> m_Banner;
    /// Seconds a message stays up.
    float m_ShowSeconds = 2.0f;
    /// Found at set-up: the first text among the children, and the banner's motion.
    Ref<Text> m_Text;
    Ref<MenuAnimator> m_Animator;

    /// A copy keeps these and finds its text and motion at its start.
    static constexpr auto SceneFields() {
        return FieldsOf<AlertMessage>(field::Required("m_Banner", &AlertMessage::m_Banner),
                                      field::Optional("m_ShowSeconds", &AlertMessage::m_ShowSeconds));
    }

    /// The last message shown (empty before any).
    [[nodiscard]] const std::string& lastMessage() const { return m_LastMessage; }
    /// True while a message is up.
    [[nodiscard]] bool isShowing() const;

    /// Shows `message` (the game manager's OnAlert).
    void OnAlert(const std::string& message);

    void Start() override;
    void OnDisable() override;

private:
    void Hide();

    std::string m_LastMessage;
};

}  // namespace vs
