// Seams: the newest live installation answers, else the fallback; a token ends
// only its own installation, in whatever order the tokens end.

#include <gtest/gtest.h>

#include <utility>

#include "platform/engine/Seam.h"

namespace vs::test {
namespace {

struct IGreeter {
    virtual ~IGreeter() = default;
    [[nodiscard]] virtual int Id() const { return 0; }
};

struct Greeter : IGreeter {
    explicit Greeter(int id) : id(id) {}
    [[nodiscard]] int Id() const override { return id; }
    int id;
};

struct LoudGreeter : Greeter {
    using Greeter::Greeter;
};

TEST(Seam, TheNewestLiveInstallationAnswersWhateverOrderTheTokensEndIn) {
    IGreeter absent;
    Seam<IGreeter> seam(absent);
    Greeter a(1), b(2), c(3);
    EXPECT_EQ(seam->Id(), 0);
    EXPECT_FALSE(seam.IsInstalled());

    SeamToken first = seam.Install(a);
    SeamToken second = seam.Install(b);
    SeamToken third = seam.Install(c);
    EXPECT_EQ(seam->Id(), 3);
    // A scene that replaces another wakes first: the older installation ends while
    // the newer one keeps answering.
    second.Reset();
    EXPECT_EQ(seam->Id(), 3);
    third.Reset();
    EXPECT_EQ(seam->Id(), 1) << "the older live installation answers again";
    third.Reset();  // a second reset ends nothing more
    EXPECT_EQ(seam->Id(), 1);
    first.Reset();
    EXPECT_EQ(&seam.Get(), &absent);
}

TEST(Seam, AMovedTokenKeepsTheInstallationAndTheEmptiedOneEndsNothing) {
    IGreeter absent;
    Seam<IGreeter> seam(absent);
    Greeter a(1);
    SeamToken kept;
    {
        SeamToken made = seam.Install(a);
        kept = std::move(made);
    }  // the emptied token ends here without ending the installation
    EXPECT_TRUE(kept.IsInstalled());
    EXPECT_EQ(seam->Id(), 1);
    kept = SeamToken();
    EXPECT_EQ(seam->Id(), 0);
}

TEST(Seam, InstalledAsSeesOnlyAnInstalledImplementationOfThatClass) {
    IGreeter absent;
    Seam<IGreeter> seam(absent);
    EXPECT_EQ(seam.InstalledAs<IGreeter>(), nullptr) << "the fallback is never an installed implementation";
    Greeter plain(1);
    LoudGreeter loud(2);
    SeamToken loudInstalled = seam.Install(loud);
    EXPECT_EQ(seam.InstalledAs<LoudGreeter>(), &loud);
    SeamToken plainInstalled = seam.Install(plain);
    EXPECT_EQ(seam.InstalledAs<LoudGreeter>(), nullptr) << "only the answering implementation counts";
    EXPECT_EQ(seam.InstalledAs<Greeter>(), &plain);
}

}  // namespace
}  // namespace vs::test
