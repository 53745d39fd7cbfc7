#pragma once
// Whether this run follows the development-build rules (a save of another
// format version is wiped, the test button shows). A build made with
// VOLTSTACK_DEV_BUILD is always one; a release build becomes one for a run
// when the front end passes --dev through SetDevelopmentBuild.

namespace vs {

class BuildFlags {
public:
    /// True for a development build or a run started with the development switch.
    [[nodiscard]] static bool IsDevelopmentBuild();
    /// The run-time switch; has no effect on a build that is a development build already.
    static void SetDevelopmentBuild(bool on);
    /// True when the build itself (not only the run) is a development build.
    [[nodiscard]] static bool IsDevelopmentBuildOption();
};

}  // namespace vs
