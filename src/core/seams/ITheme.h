#pragma once
// The theme and scenery of the stage (backgrounds, costumes, music). Without a
// theme manager the defaults answer as a game with one fixed look (the pictures
// as the stage builder drew them, no music) whose only setting is the music
// switch in the store.

#include <optional>
#include <string>
#include <string_view>

namespace vs {

struct ITheme {
    virtual ~ITheme() = default;
    /// Puts the stage's theme in place; called while the game manager wakes.
    virtual void ResetTheme() {}
    /// The music setting. Default: the stored switch (on unless switched off).
    [[nodiscard]] virtual bool IsMusicOn() const;
    /// Switches the music on or off. Default: stores the switch.
    virtual void TurnOnMusic(bool on);
    /// The resource path the current land gives the costume `key` on this stage.
    /// Default: none (every picture keeps its designed look).
    [[nodiscard]] virtual std::optional<std::string> CostumePath(std::string_view /*key*/) const {
        return std::nullopt;
    }
};

}  // namespace vs
