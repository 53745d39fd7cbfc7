#pragma once
// The theme and scenery of the stage (backgrounds, costumes, music). No theme
// manager exists yet; the defaults answer as a game with one fixed look whose
// only setting is the music switch in the store.

namespace vs {

struct ITheme {
    virtual ~ITheme() = default;
    /// Puts the stage's theme in place; called while the game manager wakes.
    virtual void ResetTheme() {}
    /// The music setting. Default: the stored switch (on unless switched off).
    [[nodiscard]] virtual bool IsMusicOn() const;
    /// Switches the music on or off. Default: stores the switch.
    virtual void TurnOnMusic(bool on);
};

}  // namespace vs
