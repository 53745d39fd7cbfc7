// The pictures a start rasterises before its first screens are shown: the list must
// name every picture the title and loading screens draw, in either look of the title
// art, or a first start would meet the missing one on a screen's first frame.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine_fixture.h"
#include "platform/ui/Image.h"
#include "scenes/GameScenes.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScreenScene.h"
#include "ui/effects/Ambience.h"

namespace vs::test {
namespace {

/// The sprites of every image the scene `build` makes, as a start loads it.
std::set<std::string> PicturesShownBy(SceneBuilder build) {
    EngineFixture world;
    world.engine.RegisterScene("Screen", std::move(build));
    world.engine.RegisterScene(kMainSceneName, [](Scene&) {});  // where the loading screen leads
    world.engine.LoadScene("Screen");
    world.Step();
    std::set<std::string> sprites;
    for (const Image* image : world.scene().FindObjectsOfType<Image>(/*includeInactive=*/true)) {
        if (!image->sprite.empty()) sprites.insert(image->sprite);
    }
    return sprites;
}

TEST(FirstScreensPictures, NameEveryPictureOfTheTitleAndLoadingScreensOnce) {
    for (const bool turning : {false, true}) {
        Ambience::SetEnabled(turning);
        Ambience::SetDeviceDraws(turning);
        const std::vector<std::string> listed = FirstScreensPictures();
        const std::set<std::string> unique(listed.begin(), listed.end());
        EXPECT_EQ(unique.size(), listed.size()) << "each picture is listed once";
        std::set<std::string> shown = PicturesShownBy([](Scene& scene) { BuildMenuScreenScene(scene, false); });
        shown.merge(PicturesShownBy([](Scene& scene) { BuildLoadingScene(scene); }));
        EXPECT_EQ(unique, shown) << (turning ? "turning sunburst" : "still backdrop");
        EXPECT_EQ(listed.front(), turning ? "ui/title_sky" : "ui/title_background") << "the largest first";
    }
    Ambience::SetEnabled(false);
    Ambience::SetDeviceDraws(false);
}

}  // namespace
}  // namespace vs::test
