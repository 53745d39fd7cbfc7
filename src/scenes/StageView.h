#pragma once
// How the main scene looks at its stage: the orthographic camera over the
// building, moved by the stage's vertical scroll view, and the scenery around
// the building (sky and hills that follow the camera with parallax, the ground
// below the first shaft and the roof that rides on top of the highest shaft).

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Camera;
class GameObject;
class RectTransform;
class Scene;
class ScrollRect;

/// Keeps the camera and the scroll view's content in step: the content is as
/// tall as the building's view range, and its normalized position (0 shows the
/// ground, 1 the roof) places the camera.
class StageScrollCamera : public Behaviour {
public:
    Ref<ScrollRect> m_ScrollView;
    Ref<GameObject> m_ExtentPoint;  ///< the top of the highest shaft
    float m_BottomY = -6.0f;        ///< lowest scene y the view shows (below the ground floor)
    float m_RoofClearance = 6.4f;   ///< scene units shown above the highest shaft (free storey and roof)

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<StageScrollCamera>(field::Required("m_ScrollView", &StageScrollCamera::m_ScrollView),
                                           field::Required("m_ExtentPoint", &StageScrollCamera::m_ExtentPoint),
                                           field::Optional("m_BottomY", &StageScrollCamera::m_BottomY),
                                           field::Optional("m_RoofClearance", &StageScrollCamera::m_RoofClearance));
    }

    void LateUpdate() override;

    /// The camera's y for a normalized position.
    [[nodiscard]] float CameraY(float normalized) const;
    [[nodiscard]] float LowestCameraY() const;
    [[nodiscard]] float HighestCameraY() const;
};

/// Moves a background layer with the camera at a fraction of its speed.
class ParallaxLayer : public Behaviour {
public:
    Ref<GameObject> m_Camera;
    float m_Factor = 0.5f;  ///< 0: fixed to the world; 1: fixed to the screen
    float m_BaseY = 0.0f;   ///< the layer's y when the camera is at y 0

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<ParallaxLayer>(field::Required("m_Camera", &ParallaxLayer::m_Camera),
                                       field::Optional("m_Factor", &ParallaxLayer::m_Factor),
                                       field::Optional("m_BaseY", &ParallaxLayer::m_BaseY));
    }

    void LateUpdate() override;
};

/// Builds the camera and the scenery of `stageRoot`; returns the camera.
Camera& BuildStageView(Scene& scene, GameObject& stageRoot, GameObject& extentPoint, ScrollRect& scroll);

}  // namespace vs
