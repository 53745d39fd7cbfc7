#pragma once
// Builders of the rewards' pieces of the main scene: the video hub and its
// stand-in video screen, the watch-ads menu, the daily-rewards page, the lucky
// wheel with its video offer, and the three HUD buttons that open them.

namespace vs {

class GameManager;
class GameObject;
class Scene;
struct MenuObjects;
class LuckyWheelController;
class DailyRewards;
class WatchAdsMenuController;
class VideoStandIn;

/// Everything BuildRewards made.
struct RewardObjects {
    VideoStandIn* video = nullptr;
    WatchAdsMenuController* watchAds = nullptr;
    DailyRewards* daily = nullptr;
    LuckyWheelController* wheel = nullptr;
};

/// Builds the rewards on the menu canvas of `menus`, their HUD buttons on `hud`, and the
/// stand-in video screen above everything; hands the HUD buttons to `gm`. Prizes fly to
/// `cashCounter` and `diamondCounter` (either may be null).
RewardObjects BuildRewards(Scene& scene, const MenuObjects& menus, GameManager& gm, GameObject& hud,
                           GameObject* cashCounter, GameObject* diamondCounter);

}  // namespace vs
