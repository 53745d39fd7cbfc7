/*
 * Turns the preference store's last save problem, if there is one, into JSON text.
 */
#include "app/control/SaveState.h"

#include <string>

#include "platform/prefs/PlayerPrefs.h"

namespace vs::control {

Json SaveErrorState() {
    const auto problem = PlayerPrefs::LastSaveProblem();
    return problem ? Json(std::string(Describe(*problem))) : Json(nullptr);
}

}  // namespace vs::control
