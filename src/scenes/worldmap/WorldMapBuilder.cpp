#include "scenes/worldmap/WorldMapBuilder.h"

#include "core/game/GameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "worldmap/WorldMapButton.h"
#include "platform/ui/TapShield.h"
#include "scenes/common/UiFactory.h"
#include "scenes/common/WindowFit.h"
#include "scenes/menus/MenuWidgets.h"
#include "scenes/worldmap/WorldMapLayout.h"
#include "worldmap/MapTouchEventMonitor.h"
#include "worldmap/WorldMapController.h"

namespace vs {
namespace {

using L = WorldMapLayout;

/// The sideways scroll view and its wide content.
ScrollRect& BuildScrollArea(GameObject& screen, GameObject*& content) {
    Image& viewport = CreateImage(screen, "ScrollArea", "", Place::Fill(), L::kSea);
    viewport.gameObject().AddComponent<RectMask>();
    auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.vertical = false;
    scroll.viewport = viewport.gameObject().GetComponent<RectTransform>();
    // The content spans the viewport's height and is three screens wide, left end first.
    RectTransform& map = CreateRect(viewport.gameObject(), "Map", {{0, 0}, {0, 1}, {0, 0.5f}, {}, {L::kMapWidth, 0}});
    scroll.content = &map;
    content = &map.gameObject();
    return scroll;
}

/// The strip at the top: the title and the close button.
Button& BuildTopStrip(GameObject& screen) {
    Image& strip = CreateImage(screen, "TopStrip", "ui/hud_topbar", Place::Top(L::kTopStripHeight));
    strip.gameObject().AddComponent<TapShield>();
    CreateLocalizedText(strip.gameObject(), "Title", "world_map", Place::Fill(), 60, Color::White(),
                        TextAnchor::MiddleCenter, true);
    return CreateButton(strip.gameObject(), "Close", "ui/button_close",
                        Place::At({1, 1}, L::kClosePosition, L::kCloseSize, {1, 1}));
}

}  // namespace

WorldMapObjects BuildWorldMap(Scene& scene, GameManager& gm, GameObject& hud) {
    WorldMapObjects made;
    Canvas& canvas = CreateCanvas(scene, "WorldMap", L::kCanvasOrder);
    canvas.gameObject().AddComponent<CanvasFitsWindow>();
    GameObject& screen = canvas.gameObject();
    made.screen = &screen;

    ScrollRect& scroll = BuildScrollArea(screen, made.mapContent);
    Button& close = BuildTopStrip(screen);

    screen.AddComponent<MapTouchEventMonitor>();
    auto& controller = screen.AddComponent<WorldMapController>();
    controller.m_Close = &close;
    controller.m_ScrollArea = &scroll;
    made.controller = &controller;
    // The map wakes the first time it opens.
    screen.SetActive(false);
    gm.m_WorldMap = &screen;

    Button& open = CreateButton(hud, "WorldMapButton", "ui/roundbutton_map",
                                Place::At({0, 0}, L::kMapButtonPosition, L::kMapButtonSize, {0, 0}));
    open.onClick.AddListener(gm, [manager = Ref<GameManager>(&gm)] {
        if (GameManager* hub = manager.Get()) hub->OpenWorldMap();
    });
    gm.m_WorldMapButton = &open;
    // The tutorial's trigger: it points the player at the map once the second stage is
    // affordable; the tutorial's copy of the button must not run it again.
    open.gameObject().AddComponent<WorldMapButton>();
    gm.m_WorldMapButtonCopyOff = {GuideItem::Off<WorldMapButton>()};
    return made;
}

}  // namespace vs
