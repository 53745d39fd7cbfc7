/*
 * Runs one tutorial step at a time, from message to highlight to press. Show stores the item and
 * either opens the message or goes straight to Highlight, which copies the target with CopyWidget
 * or, failing that, CopyPictures. FollowSource places the copy at once and again in each
 * LateUpdate. A press on the copy reaches OnCopyPressed, which takes the step down and then
 * presses the real button. m_Item tells whether a step runs and m_Highlighting which stage it is
 * in; each way a step ends goes through Clear, which resets both.
 */
#include "ui/guide/GuideHelper.h"

#include <algorithm>
#include <array>

#include "core/game/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/input/Screen.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/guide/FloatingArrow.h"

namespace vs {
namespace {

Vector2 ScreenSize() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

/// The bounds of `points`.
Rect Bounds(const std::array<Vector2, 4>& points) {
    // Seeded from a real point, not from zero, so bounds that lie wholly away from the origin do
    // not stretch to it.
    Vector2 lo = points[0];
    Vector2 hi = points[0];
    for (const Vector2& p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect Union(const Rect& a, const Rect& b) {
    // An empty first rectangle counts as nothing yet, so a running union can start from Rect{}
    // without pulling in the point (0, 0).
    if (a.width <= 0 && a.height <= 0) return b;
    const float x0 = std::min(a.xMin(), b.xMin());
    const float y0 = std::min(a.yMin(), b.yMin());
    return {x0, y0, std::max(a.xMax(), b.xMax()) - x0, std::max(a.yMax(), b.yMax()) - y0};
}

/// Places `rect` on its parent's bottom-left corner at `area` (parent units).
/// The highlight copies a picture and is placed by its size: an animated picture
/// must show its current frame first (headless runs leave frames until asked).
void ShowCurrentSprite(SpriteRenderer& source) {
    if (auto* animator = source.gameObject().GetComponent<Animator>()) animator->ShowCurrentSprite();
}

// With anchors and pivot all at the corner, the anchored position is the area's lower-left point
// and the size delta its plain size. Stretched anchors would add the parent's size to it.
void PlaceAt(RectTransform& rect, const Rect& area) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition(area.min());
    rect.SetSizeDelta(area.size());
}

}  // namespace

void GuideHelper::Awake() {
    m_Install = Seams::Get().tutorial.Install(*this);
    if (!m_Image) m_Image = gameObject().Find("Message");
    if (!m_Message && m_Image) m_Message = m_Image->GetComponentInChildren<Text>(true);
    if (!m_Button) m_Button = GetComponent<Button>();
    if (m_Button) {
        // A press beside the copy: on the message it shows the highlight; else it is swallowed.
        m_Button->onClick.AddListener(*this, [this] {
            if (IsMessageShowing()) Highlight();
        });
    }
    if (m_PressArea) {
        // This one listener serves all steps that use the press area; OnCopyPressed ignores a
        // press that comes while no highlight is up.
        m_PressArea->onClick.AddListener(*this, [this] { OnCopyPressed(); });
        m_PressArea->gameObject().SetActive(false);
    }
    transform().SetLocalScale(Vector3::One());
    gameObject().SetActive(false);
}

// A running step is cleared first, so that a source it hid is shown again and its copy is
// destroyed before the install token is reset.
void GuideHelper::OnDestroy() {
    if (m_Item) Clear();
    m_Install.Reset();
}

bool GuideHelper::IsGuideShowing() const { return m_Item.has_value(); }

bool GuideHelper::IsMessageShowing() const { return m_Item && !m_Highlighting; }

// Returns false when the step is refused: another one is showing, or the target is gone or
// inactive. Both tests come before any change, so a refusal leaves the overlay and the running
// step as they were.
bool GuideHelper::Show(const GuideItem& item) {
    if (m_Item) {
        log::Info("GUIDE", "step {} is dropped: step {} is showing", item.StepName(), m_Item->StepName());
        return false;
    }
    GameObject* target = item.targetObject.Get();
    if (!target || !target->activeInHierarchy()) {
        log::Warning("GUIDE", "step {} has nothing shown to point at; it is not shown", item.StepName());
        return false;
    }
    m_Item = item;
    m_Highlighting = false;
    gameObject().SetActive(true);
    // An empty hole dims the whole screen; the highlight of a stage object cuts its hole later, in
    // FollowSource.
    PlaceDimming({});
    if (m_Pointer) m_Pointer->gameObject().SetActive(false);
    log::Info("GUIDE", "step {} shows", m_Item->StepName());
    if (m_Item->msgKey.empty()) {
        Highlight();
        return true;
    }
    // A message takes the whole screen: nothing else stays open under it.
    if (GameManager* manager = GameManager::Instance.Get()) manager->ClosePopup();
    Seams::Get().menus->DismissAll();
    if (m_Message) m_Message->text = Seams::Get().texts->Localize(m_Item->msgKey);
    if (m_Image) m_Image->SetActive(true);
    return true;
}

void GuideHelper::Dismiss() {
    if (!m_Item) return;
    log::Info("GUIDE", "step {} is dismissed", m_Item->StepName());
    Clear();
}

// Does by call what the player does by pressing: the first call turns a message into the
// highlight, the next presses the copy. While highlighting, the result tells whether the copy took
// the press.
bool GuideHelper::PressGuide() {
    if (!m_Item) return false;
    if (!m_Highlighting) {
        Highlight();
        return true;
    }
    Button* copy = m_CopyButton.Get();
    return copy && copy->Press();
}

void GuideHelper::Highlight() {
    if (!m_Item) return;
    if (m_Image) m_Image->SetActive(false);
    GameObject* target = m_Item->targetObject.Get();
    // Looked up again because the message may have stood for a long time since Show made the same
    // test.
    if (!target || !target->activeInHierarchy()) {
        log::Warning("GUIDE", "step {} lost its target before the highlight; it ends", m_Item->StepName());
        Clear();
        return;
    }
    m_Highlighting = true;
    if (!CopyWidget(*target)) CopyPictures(*target);
    // The source is hidden only after it was copied, since CopyPictures gathers active renderers
    // and would find none on a hidden object. m_OriginHidden then tells FollowSource and
    // LateUpdate that an inactive target is expected and not lost.
    if (m_Item->hideOrigin) {
        target->SetActive(false);
        m_OriginHidden = true;
    }
    if (!FollowSource()) {
        log::Warning("GUIDE", "step {} cannot place its copy; it ends", m_Item->StepName());
        Clear();
    }
}

bool GuideHelper::CopyWidget(GameObject& target) {
    if (!target.GetComponent<RectTransform>() || !m_CopyParent) return false;
    GameObject& copy = Instantiate(target, &m_CopyParent->gameObject());
    // The switches act on the copy, so the real control keeps its components. They run before the
    // button is set up below, which therefore ends up enabled even if a switch turned it off.
    for (const GuideItem::ComponentSwitch& off : m_Item->components) {
        if (off) off(copy);
    }
    // A copy that brings its own arrow keeps the overlay's pointer hidden, so two arrows never
    // point at one control.
    bool hasArrow = false;
    for (FloatingArrow* arrow : copy.GetComponentsInChildren<FloatingArrow>(true)) {
        arrow->gameObject().SetActive(true);
        hasArrow = true;
    }
    // Only the copy's own button answers: whatever else the control holds is a picture here.
    for (Selectable* inner : copy.GetComponentsInChildren<Selectable>(true)) {
        inner->SetInteractable(false);
    }
    Button* button = copy.GetComponent<Button>();
    if (button) {
        button->SetEnabled(true);
        button->SetInteractable(true);
        // Listeners the copy came with are dropped, so its press runs OnCopyPressed alone; the
        // control's real action comes from pressing the original there.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnCopyPressed(); });
        m_CopyButton = button;
    } else {
        // A widget without a button of its own is pressed through the press area over it.
        m_PressArea->gameObject().SetActive(true);
        m_CopyButton = m_PressArea;
    }
    if (auto* image = copy.GetComponent<Image>()) image->SetEnabled(true);
    copy.SetActive(true);
    m_Copy = &copy;
    if (m_Pointer) m_Pointer->gameObject().SetActive(!hasArrow);
    return true;
}

void GuideHelper::CopyPictures(GameObject& target) {
    GameObject& root = gameObject().scene().CreateGameObject("GuideCopy");
    // Both references hold the same object. A set m_PictureRoot is also what makes FollowSource
    // take the picture branch instead of the widget one.
    m_PictureRoot = &root;
    m_Copy = &root;
    for (SpriteRenderer* source : target.GetComponentsInChildren<SpriteRenderer>(false)) {
        ShowCurrentSprite(*source);
        if (!source->enabled() || !source->sprite) continue;
        auto& copy = root.CreateChild(source->gameObject().name).AddComponent<SpriteRenderer>();
        m_Pictures.push_back({source, &copy});
    }
    m_PressArea->gameObject().SetActive(true);
    m_CopyButton = m_PressArea;
    if (m_Pointer) m_Pointer->gameObject().SetActive(true);
}

// Places the copy, press area, dimming and pointer for this frame. False means the highlight
// cannot be placed, and both callers then end the step.
bool GuideHelper::FollowSource() {
    GameObject* target = m_Item ? m_Item->targetObject.Get() : nullptr;
    if (!target || (!m_OriginHidden && !target->activeInHierarchy()) || !m_Copy || !m_CopyParent) return false;
    Canvas* overlay = m_CopyParent->canvas();
    if (!overlay) return false;
    const Vector2 screen = ScreenSize();
    const auto toOverlay = [&](Vector2 screenPoint) { return overlay->ScreenToCanvas(screenPoint, screen); };

    if (!m_PictureRoot) {
        auto* source = target->GetComponent<RectTransform>();
        auto* copy = m_Copy->GetComponent<RectTransform>();
        Canvas* canvas = source ? source->canvas() : nullptr;
        if (!source || !copy || !canvas) return false;
        std::array<Vector2, 4> corners = source->GetWorldCorners();
        // Each corner goes from the source's canvas to screen pixels and on to overlay units, so
        // the two canvases may differ in scale.
        for (Vector2& corner : corners) corner = toOverlay(canvas->CanvasToScreen(corner, screen));
        const Rect area = Bounds(corners);
        const Rect own = source->rect();
        if (own.width <= 0 || own.height <= 0) return false;
        copy->SetAnchorMin({0, 0});
        copy->SetAnchorMax({0, 0});
        copy->SetPivot(source->pivot());
        copy->SetSizeDelta(own.size());
        // The copy keeps the source's pivot, so its position is the pivot's point within the area:
        // x 100, width 200 and pivot 0.5 give 300 - 100 = 200.
        copy->SetAnchoredPosition({area.x + area.width * source->pivot().x, area.y + area.height * source->pivot().y});
        // The copy keeps its own layout size and is stretched by scale: a source 100 wide that
        // covers 150 overlay units gets 1.5. The zero-size test above guards these divisions.
        m_Copy->transform.SetLocalScale({area.width / own.width, area.height / own.height, 1.0f});
        m_Copy->transform.SetLocalRotation(0.0f);
        m_HighlightRect = area;
        if (m_CopyButton.Get() == m_PressArea.Get()) {
            if (auto* press = m_PressArea->GetComponent<RectTransform>()) PlaceAt(*press, area);
        }
        // No hole is needed here, as the copy sits on the overlay's own canvas.
        PlaceDimming({});
        PlacePointer(area);
        return true;
    }

    const Camera* camera = Camera::main();
    if (!camera) return false;
    Rect area{};
    for (const PicturePair& pair : m_Pictures) {
        SpriteRenderer* source = pair.source.Get();
        SpriteRenderer* copy = pair.copy.Get();
        if (!copy) continue;
        if (source) ShowCurrentSprite(*source);
        // A source that has gone or is switched off only hides its own copy. The step goes on as
        // long as some other picture still gives an area.
        const bool shown = source && source->sprite && source->enabled() &&
                           (m_OriginHidden || source->gameObject().activeInHierarchy());
        copy->gameObject().SetActive(shown);
        if (!shown) continue;
        copy->sprite = source->sprite;
        copy->color = source->color;
        copy->flipX = source->flipX;
        copy->flipY = source->flipY;
        copy->drawMode = source->drawMode;
        copy->size = source->size;
        copy->sortingLayerName = "Foreground";
        copy->sortingOrder = source->sortingOrder + kCopyOrderRaise;
        const Transform& from = source->transform();
        const Vector2 scale = from.lossyScale();
        // World position, rotation and scale are written as local values, which works because the
        // pictures' root is never moved, turned or scaled.
        copy->transform().SetLocalPosition(from.position());
        copy->transform().SetLocalRotation(from.rotation());
        copy->transform().SetLocalScale({scale.x, scale.y, 1.0f});
        const Vector2 size = source->drawnSize();
        const Vector2 pivot = source->sprite->pivot();
        // Corners in the source's local space, where the pivot is the origin: a 2 by 1 picture
        // with pivot (0.5, 0.5) runs from (-1, -0.5) to (1, 0.5).
        const float x0 = -pivot.x * size.x;
        const float y0 = -pivot.y * size.y;
        std::array<Vector2, 4> corners{Vector2{x0, y0}, Vector2{x0, y0 + size.y}, Vector2{x0 + size.x, y0 + size.y},
                                       Vector2{x0 + size.x, y0}};
        for (Vector2& corner : corners) {
            corner = toOverlay(camera->WorldToScreenPoint(from.TransformPoint({corner.x, corner.y, 0.0f})).xy());
        }
        area = Union(area, Bounds(corners));
    }
    if (area.width <= 0 || area.height <= 0) return false;
    // With a margin of 24, an area of 100 by 80 at (300, 200) becomes 148 by 128 at (276, 176).
    // The press area gets the same rectangle as the hole.
    area = {area.x - kHoleMargin, area.y - kHoleMargin, area.width + 2 * kHoleMargin, area.height + 2 * kHoleMargin};
    m_HighlightRect = area;
    if (auto* press = m_PressArea->GetComponent<RectTransform>()) PlaceAt(*press, area);
    PlaceDimming(area);
    PlacePointer(area);
    return true;
}

void GuideHelper::PlaceDimming(Rect hole) {
    if (m_Dimming.size() != 4) return;
    Canvas* canvas = m_CopyParent ? m_CopyParent->canvas() : nullptr;
    const Vector2 full = canvas ? canvas->referenceResolution : Canvas::kReferenceResolution;
    // Bars reach past the canvas so that no edge of the window is left bright.
    constexpr float kBeyond = 400.0f;
    const float left = -kBeyond;
    const float right = full.x + kBeyond;
    const float bottom = -kBeyond;
    const float top = full.y + kBeyond;
    std::array<Rect, 4> pieces{};
    if (hole.width <= 0 || hole.height <= 0) {
        pieces = {Rect{left, bottom, right - left, top - bottom}, Rect{}, Rect{}, Rect{}};
    } else {
        // The pieces above and below run the full width and the side pieces only the hole's
        // height, so the four meet without overlapping. For a hole from x 300 to 500, the left
        // piece spans -400 to 300 and the right one starts at 500.
        pieces = {Rect{left, hole.yMax(), right - left, top - hole.yMax()},
                  Rect{left, bottom, right - left, hole.yMin() - bottom},
                  Rect{left, hole.yMin(), hole.xMin() - left, hole.height},
                  Rect{hole.xMax(), hole.yMin(), right - hole.xMax(), hole.height}};
    }
    for (std::size_t i = 0; i < 4; ++i) {
        if (RectTransform* piece = m_Dimming[i].Get()) {
            PlaceAt(*piece, pieces[i]);
            piece->gameObject().SetActive(pieces[i].width > 0 && pieces[i].height > 0);
        }
    }
}

void GuideHelper::PlacePointer(Rect target) {
    RectTransform* pointer = m_Pointer.Get();
    if (!pointer || !pointer->gameObject().activeSelf()) return;
    // The hand points down at the highlight from above; below the top of a tall screen
    // it points up from beneath instead.
    Canvas* canvas = m_CopyParent ? m_CopyParent->canvas() : nullptr;
    const float height = canvas ? canvas->referenceResolution.y : Canvas::kReferenceResolution.y;
    const Vector2 size = pointer->sizeDelta();
    // The 1.4 is a gap of 0.2, the pointer's own height and 0.2 to spare at the top. With a
    // pointer 100 high on a canvas of 1920, a target ending at 1700 needs 1840 and gets it above;
    // one ending at 1800 needs 1940 and gets it below.
    const bool above = target.yMax() + size.y * 1.4f < height;
    auto* arrow = pointer->GetComponent<FloatingArrow>();
    const Vector2 place{target.center().x - size.x * 0.5f, above ? target.yMax() + size.y * 0.2f
                                                                 : target.yMin() - size.y * 1.2f};
    pointer->SetAnchorMin({0, 0});
    pointer->SetAnchorMax({0, 0});
    pointer->SetPivot({0, 0});
    pointer->SetSizeDelta(size);
    pointer->transform().SetLocalScale({1.0f, above ? -1.0f : 1.0f, 1.0f});
    if (arrow) {
        // The flip by scale -1 turns about the bottom pivot, so the picture hangs down from its
        // position; raising the origin by one height puts it back in place. It goes through
        // Retarget because FloatingArrow writes the anchored position itself in each Update.
        arrow->Retarget({place.x, above ? place.y + size.y : place.y, 0.0f});
    } else {
        pointer->SetAnchoredPosition(place);
    }
}

void GuideHelper::OnCopyPressed() {
    if (!m_Item || !m_Highlighting) return;
    // The real control is shown again before its press: a hidden button takes none.
    RestoreOrigin();
    // The item is moved out and the step cleared before the real press, so whatever the press or
    // the follow-up starts can call Show without being dropped as a second step. RestoreOrigin has
    // to come before the move because it reads the target from m_Item.
    GuideItem item = std::move(*m_Item);
    const std::string name = item.StepName();
    Clear();
    log::Info("GUIDE", "step {} is pressed", name);
    if (Button* real = item.button.Get()) {
        if (!real->Press()) log::Warning("GUIDE", "the control of step {} did not take the press", name);
    }
    // Runs even if the step has no button or the button refused the press.
    if (item.then) item.then();
}

void GuideHelper::LateUpdate() {
    if (!m_Item) return;
    GameObject* target = m_Item->targetObject.Get();
    // The message stage is watched too, so a step can end before its highlight was ever shown.
    const bool lost = !target || (!m_OriginHidden && !target->activeInHierarchy());
    if (lost || (m_Highlighting && !FollowSource())) {
        log::Warning("GUIDE", "step {} lost its target; it ends", m_Item->StepName());
        Clear();
    }
}

void GuideHelper::RestoreOrigin() {
    if (m_OriginHidden && m_Item) {
        if (GameObject* target = m_Item->targetObject.Get()) target->SetActive(true);
    }
    m_OriginHidden = false;
}

void GuideHelper::Clear() {
    // Must run while m_Item is still set, since the hidden source is found through it.
    RestoreOrigin();
    // For a stage object m_Copy is the same object as m_PictureRoot, so just one of the two is
    // destroyed.
    if (m_PictureRoot) {
        Destroy(*m_PictureRoot);
    } else if (m_Copy) {
        Destroy(*m_Copy);
    }
    m_PictureRoot = nullptr;
    m_Copy = nullptr;
    m_Pictures.clear();
    m_CopyButton = nullptr;
    if (m_PressArea) m_PressArea->gameObject().SetActive(false);
    m_Item.reset();
    m_Highlighting = false;
    m_HighlightRect = {};
    gameObject().SetActive(false);
}

}  // namespace vs
