#pragma once
// A slider: a value between minValue and maxValue, set by pressing or dragging
// along its track, shown by a fill rect (anchored from the start to the value)
// and a handle rect (anchored at the value). The track is the handle's parent
// rect (else the fill's parent, else the slider's own rect). Also used as a
// plain progress bar (not interactable, 0 to 1).

#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace vs {

class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    [[nodiscard]] float minValue() const { return m_Min; }
    [[nodiscard]] float maxValue() const { return m_Max; }
    [[nodiscard]] bool wholeNumbers() const { return m_WholeNumbers; }
    /// The range; the value is clamped into it (max below min is raised to min).
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    [[nodiscard]] float value() const { return m_Value; }
    /// Clamped into the range and rounded when wholeNumbers; listeners run when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction 0..1 of the range.
    [[nodiscard]] float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    [[nodiscard]] bool WantsDrag() const override { return true; }
    [[nodiscard]] bool UsesDragThreshold() const override { return false; }
    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    /// Places fill and handle for the value set while the scene was built.
    void Awake() override { UpdateVisuals(); }

    void RemapReferences(Remapper& remap) override;

private:
    void Set(float value, bool notify);
    void UpdateVisuals();
    [[nodiscard]] RectTransform* track() const;
    void UpdateFromPointer(const PointerEventData& data);
    [[nodiscard]] int axis() const;
    [[nodiscard]] bool reversed() const;

    float m_Min = 0.0f;
    float m_Max = 1.0f;
    float m_Value = 0.0f;
    bool m_WholeNumbers = false;
    /// Where on the handle it was grabbed, so grabbing it does not make it jump.
    Vector2 m_GrabOffset{};
};

}  // namespace vs
