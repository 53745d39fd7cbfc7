#pragma once
// The tutorial overlay of the main scene: a dimming layer over the whole
// screen, a message panel, and the live copy of the one control a step points
// at, with bobbing arrows. While a step shows, the overlay's own full-screen
// button takes every press that misses the copy, so the copy is the only thing
// the player can press; the copy's press presses the real control once.
//
// A step with a message first shows the panel; a press anywhere shows the
// highlight. A widget is copied onto the overlay's canvas at its place on the
// screen; a sprite object of the stage is copied as pictures drawn above the
// stage ("Foreground", order + 60) and shown through a hole in the dimming,
// under a press area. The copy follows its source every frame (a window
// resize, a scroll), and a step whose source goes away or is hidden ends with
// a log line, so nothing can strand the player in a step.
//
// The overlay is showing exactly when its own object is active; it is the
// tutorial seam from its Awake.

#include <optional>
#include <vector>

#include "core/seams/Seams.h"
#include "platform/engine/Component.h"
#include "platform/engine/InstanceView.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"
#include "platform/engine/Seam.h"
#include "platform/ui/UiGeometry.h"

namespace vs {

class Button;
class Image;
class RectTransform;
class SpriteRenderer;
class Text;

class GuideHelper : public Behaviour, public ITutorial {
public:
    /// Sorting steps the copied pictures of a stage object are raised by.
    static constexpr int kCopyOrderRaise = 60;
    /// Canvas units the hole in the dimming leaves around a stage object.
    static constexpr float kHoleMargin = 24.0f;

    /// The installed overlay, or nullptr (a scene without one).
    [[nodiscard]] static GuideHelper* Installed() { return Seams::Get().tutorial.InstalledAs<GuideHelper>(); }
    /// The overlay of the running main scene.
    static constexpr InstanceView<GuideHelper, &GuideHelper::Installed> instance{};

    /// The message panel (hidden while the highlight shows); found by name "Message" if unset.
    Ref<GameObject> m_Image;
    /// The panel's text; found among the overlay's children if unset.
    Ref<Text> m_Message;
    /// The button covering the overlay; found on the overlay's object if unset.
    Ref<Button> m_Button;
    /// The four pieces of the dimming (above, below, left and right of the hole).
    std::vector<Ref<RectTransform>> m_Dimming;
    /// Where the copy of a widget is placed (a rectangle over the whole canvas).
    Ref<RectTransform> m_CopyParent;
    /// The press area over the copied pictures of a stage object (a clear button).
    Ref<Button> m_PressArea;
    /// The overlay's own pointing arrow beside the highlight (a FloatingArrow), or none.
    Ref<RectTransform> m_Pointer;

    static constexpr auto SceneFields() {
        return FieldsOf<GuideHelper>(field::Optional("m_Image", &GuideHelper::m_Image),
                                     field::Optional("m_Message", &GuideHelper::m_Message),
                                     field::Optional("m_Button", &GuideHelper::m_Button),
                                     field::Required("m_Dimming", &GuideHelper::m_Dimming),
                                     field::Required("m_CopyParent", &GuideHelper::m_CopyParent),
                                     field::Required("m_PressArea", &GuideHelper::m_PressArea),
                                     field::Optional("m_Pointer", &GuideHelper::m_Pointer));
    }

    // ---- ITutorial ------------------------------------------------------------
    [[nodiscard]] bool IsGuideShowing() const override;
    bool Show(const GuideItem& item) override;
    void Dismiss() override;
    [[nodiscard]] const GuideItem* Showing() const override { return m_Item ? &*m_Item : nullptr; }
    [[nodiscard]] bool IsMessageShowing() const override;
    bool PressGuide() override;

    /// The button of the highlighted copy (the copy's own, or the press area over a stage
    /// object's pictures), or nullptr while the message shows or nothing does.
    [[nodiscard]] Button* CopyButton() const { return m_CopyButton.Get(); }
    /// The copy of the highlighted control, or nullptr.
    [[nodiscard]] GameObject* Copy() const { return m_Copy.Get(); }
    /// Where the highlight is, in the overlay's canvas units (empty while none shows).
    [[nodiscard]] Rect HighlightRect() const { return m_HighlightRect; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// One copied picture of a stage object and its source.
    struct PicturePair {
        Ref<SpriteRenderer> source;
        Ref<SpriteRenderer> copy;
    };

    /// Hides the panel and shows the copy of the item's target.
    void Highlight();
    /// The copy's press: ends the step, then presses the real control once.
    void OnCopyPressed();
    /// Shows the source object again if the step hid it.
    void RestoreOrigin();
    /// Takes the step down (copy, pictures, source shown again) and hides the overlay.
    void Clear();
    /// Copies a widget onto the overlay's canvas; false when it is no widget.
    bool CopyWidget(GameObject& target);
    /// Copies the pictures of a stage object above the stage, under a press area.
    void CopyPictures(GameObject& target);
    /// Moves the copy to where its source is on the screen now; false when the source is gone.
    bool FollowSource();
    /// Cuts the dimming's hole at `hole` (canvas units); an empty rect dims everything.
    void PlaceDimming(Rect hole);
    /// Puts the overlay's own arrow beside `target` (canvas units).
    void PlacePointer(Rect target);

    std::optional<GuideItem> m_Item;
    Ref<GameObject> m_Copy;
    Ref<Button> m_CopyButton;
    Ref<GameObject> m_PictureRoot;
    std::vector<PicturePair> m_Pictures;
    Rect m_HighlightRect{};
    bool m_Highlighting = false;
    bool m_OriginHidden = false;
    SeamToken m_Install;
};

}  // namespace vs
