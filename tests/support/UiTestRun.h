#pragma once
// A test's run for the interface tests: TestRun, and no language chosen for
// the run (the switch a GameRun takes from --lang).

#include "support/TestRun.h"
#include "ui/localization/LocalizationManager.h"

namespace vs::test {

class UiTestRun : public TestRun {
public:
    UiTestRun() { LocalizationManager::SetLanguageOverride(""); }
    ~UiTestRun() { LocalizationManager::SetLanguageOverride(""); }
    UiTestRun(const UiTestRun&) = delete;
    UiTestRun& operator=(const UiTestRun&) = delete;
};

}  // namespace vs::test
