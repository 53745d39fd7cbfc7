#include "platform/engine/Drawing.h"

#include "platform/engine/GameObject.h"

namespace vs {

// Drawing decides which behaviours run (those that only feed drawing rest while
// nothing draws): a change of it is a change of activity to the engine.
Drawing::Undrawn::Undrawn() {
    ++s_Undrawn;
    GameObject::ActivityChanged();
}

Drawing::Undrawn::~Undrawn() {
    --s_Undrawn;
    GameObject::ActivityChanged();
}

}  // namespace vs
