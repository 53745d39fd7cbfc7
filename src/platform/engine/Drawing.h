#pragma once
// Whether anything draws the frames of this process. A headless run draws
// nothing for its whole life, so work whose only result is a picture can wait:
// sprite frames, keyed poses that nothing else reads, and the per-frame hooks
// of behaviours that declare they only feed drawing (a class with
// `static constexpr bool kOnlyFeedsDrawing = true;`: its per-frame hooks change
// nothing that a rule, a body, a hit test or a control answer reads, and its
// next call after drawing resumes shows the right picture again, because it
// works from game time rather than from what it did in earlier frames).

namespace vs {

class Drawing {
public:
    /// While one lives, nothing draws (a headless run). Scopes nest; the last
    /// one gone brings drawing back.
    class Undrawn {
    public:
        Undrawn();
        ~Undrawn();
        Undrawn(const Undrawn&) = delete;
        Undrawn& operator=(const Undrawn&) = delete;
    };

    /// False while an Undrawn scope lives.
    [[nodiscard]] static bool Drawn() { return s_Undrawn == 0; }

private:
    static inline int s_Undrawn = 0;  // live Undrawn scopes
};

}  // namespace vs
