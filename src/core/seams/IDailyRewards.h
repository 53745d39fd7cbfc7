#pragma once
// The daily rewards page. No page exists yet; the defaults answer as a game
// without one: nothing shows and nothing is due.

namespace vs {

struct IDailyRewards {
    virtual ~IDailyRewards() = default;
    /// Shows the page.
    virtual void OpenPage() {}
    /// Hides the page.
    virtual void HidePage() {}
    /// Looks whether a reward is due and offers it.
    virtual void CheckForReward() {}
    /// True while the page shows as a tutorial step (it must not be closed then).
    [[nodiscard]] virtual bool IsShowingAsTutorial() const { return false; }
    /// Marks the next showing of the page as a tutorial step (or not).
    virtual void SetTutorialMode(bool /*on*/) {}
};

}  // namespace vs
