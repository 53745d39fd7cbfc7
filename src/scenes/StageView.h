#pragma once
// How the main scene looks at its stage: the orthographic camera over the
// building, fitted to the window and moved by the stage's vertical scroll view,
// and the scenery around the building (sky and hills that follow the camera with
// parallax, the ground below the first shaft and the roof that rides on top of
// the highest shaft).

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneFields.h"

namespace vs {

class Camera;
class GameObject;
class RectTransform;
class Scene;
class ScrollCamera;
class ScrollRect;

/// Fits the camera on its object to the window: the building's whole width always
/// shows, a window narrower than 9:16 shows more of its height. The sky, which
/// hangs from the camera, grows with the view so that it always covers it.
class StageCameraFit : public Behaviour {
public:
    Ref<GameObject> m_Sky;  ///< hangs from the view's top-left corner (may be empty)

    /// Sets the camera's size (and the sky's) for the window's shape now.
    void Fit();

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<StageCameraFit>(field::Optional("m_Sky", &StageCameraFit::m_Sky));
    }

    void Awake() override { Fit(); }
    void Update() override { Fit(); }
};

/// Keeps the camera and the scroll view's content in step: the content is as
/// tall as the building's view range, and its normalized position (0 shows the
/// ground, 1 the roof just below the top bar) places the camera. The stage opens
/// on its ground floor; when the content is resized (a shaft was built) the
/// camera keeps its place, and a shaft just built is brought into view together
/// with the build sign above it. A camera moved by someone else (the animated
/// jumps to the top and the bottom) is followed: the scroll view is set to where
/// it went. The camera moves in Update, so that everything that follows it after
/// the frame's updates (the buttons on the units, the parallax layers) sees where
/// it is in this frame.
class StageScrollCamera : public Behaviour {
public:
    Ref<ScrollRect> m_ScrollView;
    Ref<GameObject> m_ExtentPoint;  ///< the top of the highest shaft
    float m_BottomY = -6.0f;        ///< lowest scene y the view shows (below the ground floor)
    float m_RoofClearance = 6.0f;   ///< scene units that must show above the highest shaft (free storey and roof)
    /// The jumps to the top and the bottom (may be empty): their rectangle is kept to the view range.
    Ref<ScrollCamera> m_Jumps;

    /// The fields a copy takes, and what a scene builder owes each.
    static constexpr auto SceneFields() {
        return FieldsOf<StageScrollCamera>(field::Required("m_ScrollView", &StageScrollCamera::m_ScrollView),
                                           field::Required("m_ExtentPoint", &StageScrollCamera::m_ExtentPoint),
                                           field::Optional("m_BottomY", &StageScrollCamera::m_BottomY),
                                           field::Optional("m_RoofClearance", &StageScrollCamera::m_RoofClearance),
                                           field::Optional("m_Jumps", &StageScrollCamera::m_Jumps));
    }

    void Update() override;

    /// The camera's y for a normalized position.
    [[nodiscard]] float CameraY(float normalized) const;
    [[nodiscard]] float LowestCameraY() const;
    [[nodiscard]] float HighestCameraY() const;
    /// Half the camera's visible height.
    [[nodiscard]] float HalfHeight() const;
    /// Scene units the top bar covers at the top of the view.
    [[nodiscard]] static float TopBarHeight();

private:
    [[nodiscard]] float BuildingTop() const;
    /// The lowest camera y at which the shaft that ends at `top`, and the build sign
    /// above it, show below the top bar.
    [[nodiscard]] float NewShaftInView(float top) const;

    /// Everything a placing reads, as it was when the last one ended: while all of
    /// it is the same, placing again would store the values already held.
    struct Inputs {
        const ScrollRect* scroll = nullptr;
        const RectTransform* content = nullptr;
        const RectTransform* viewport = nullptr;
        const Transform* extent = nullptr;
        std::uint64_t contentPlace = 0;
        std::uint64_t viewportPlace = 0;
        std::uint64_t extentPlace = 0;
        std::uint64_t ownPlace = 0;
        float halfHeight = 0.0f;
        float bottomY = 0.0f;
        float roofClearance = 0.0f;
        bool operator==(const Inputs&) const = default;
    };
    [[nodiscard]] Inputs ReadInputs() const;
    void Place(ScrollRect& scroll);
    void KeepJumpsToRange() const;

    bool m_Placed = false;
    Inputs m_PlacedWith;
    float m_LowestY = 0.0f;  ///< the view range of the last placing, for the jumps
    float m_HighestY = 0.0f;
    float m_LastTop = 0.0f;
    float m_LastCameraY = 0.0f;  ///< where this placed the camera last
    /// The extent point's scene y, read several times a frame, kept with its place version.
    mutable const Transform* m_TopOf = nullptr;
    mutable std::uint64_t m_TopPlace = 0;
    mutable float m_Top = 0.0f;
};

/// Glides the stage's camera to the top of the building (`top`) or to its foot, as the
/// player's jump does; false while the stage does not scroll (guided mode locks it) or has
/// no camera with jumps.
bool JumpStage(bool top);

/// Builds the camera and the scenery of `stageRoot`; returns the camera.
Camera& BuildStageView(Scene& scene, GameObject& stageRoot, GameObject& extentPoint, ScrollRect& scroll);

}  // namespace vs
