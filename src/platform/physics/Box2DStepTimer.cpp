#include "platform/physics/Box2DStepTimer.h"

#include <box2d/b2_timer.h>

// The engine's b2Timer: see Box2DStepTimer.h for why it replaces the library's.

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }

namespace vs {

bool Box2DStepTimerIsSilent() { return b2Timer().GetMilliseconds() == 0.0f; }

}  // namespace vs
