#pragma once
// Box2D times every world step for its profile (b2World::GetProfile) with
// b2Timer, which reads the wall clock several times a step: about a quarter of
// a headless run's time on machines where that read is a system call. The game
// never reads the profile, and the distribution's Box2D is prebuilt, so the
// engine defines b2Timer itself (Box2DStepTimer.cpp): the library calls its
// timer through the dynamic linker, which binds those calls to the program's
// own definitions. The timer then reads no clock and every time it reports is
// 0. Nothing that moves a body depends on the timer.

namespace vs {

/// True: the world step reads no clock (b2Timer is the engine's silent one).
/// PhysicsSystem calls it so that the definitions are linked into every program with physics.
bool Box2DStepTimerIsSilent();

}  // namespace vs
