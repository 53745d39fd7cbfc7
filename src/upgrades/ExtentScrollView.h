#pragma once
// Grows the stage's scrollable area by one shaft height for every shaft built,
// and moves the scenery down by as much so that the building stays in view.

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class RectTransform;

class ExtentScrollView : public Behaviour {
public:
    /// The object that holds the stage's scenery.
    Ref<GameObject> m_GameScene;
    /// Found at set-up: this object's rectangle (the scroll content).
    Ref<RectTransform> m_Rect;

    /// A copy finds its own rectangle and starts with no growth.
    static constexpr auto SceneFields() {
        return FieldsOf<ExtentScrollView>(field::Required("m_GameScene", &ExtentScrollView::m_GameScene));
    }

    /// Grows by one shaft.
    void OnNewShaft();
    /// How many shafts the area has grown by.
    [[nodiscard]] int grownShafts() const { return m_Grown; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription m_NewShaft;
    bool m_SetUp = false;
    int m_Grown = 0;
};

}  // namespace vs
