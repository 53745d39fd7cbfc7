#pragma once
// The share button: a picture of the screen as drawn, saved as "screenshot.png"
// in the temporary cache folder, handed with a subject and a text to the
// desktop's opener (a file URL; never a shell). A share that cannot save its
// picture ends with an alert.

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class NativeShareButton : public Behaviour {
public:
    static constexpr std::string_view kFileName = "screenshot.png";
    static constexpr std::string_view kMimeType = "image/png";

    /// True while a share is being prepared: a second press does nothing.
    bool isSharing = false;
    /// Taken from "sharing_subject" and "sharing_text" before the first frame.
    std::string m_Subject;
    std::string m_Text;

    /// Nothing for a scene builder to set.
    static constexpr auto SceneFields() { return FieldsOf<NativeShareButton>(); }

    /// Starts a share unless one is being prepared.
    void Share();

    void Start() override;

private:
    Routine ShareScreenshot();
    void Fail(std::string_view why);
};

}  // namespace vs
