/*
 * Joins a flag fixed at compile time with a process-wide one set at run time; either makes a
 * development build.
 */
#include "core/game/BuildFlags.h"

#include "BuildInfo.h"

namespace vs {
namespace {
bool s_RuntimeDevBuild = false;
}  // namespace

bool BuildFlags::IsDevelopmentBuild() {
    return IsDevelopmentBuildOption() || s_RuntimeDevBuild;
}

void BuildFlags::SetDevelopmentBuild(bool on) {
    s_RuntimeDevBuild = on;
}

bool BuildFlags::IsDevelopmentBuildOption() {
    return VOLTSTACK_DEV_BUILD != 0;
}

}  // namespace vs
