#pragma once
// Parts of the engine and of the host bridge are built on other branches
// and arrive at different times. Each flag says whether that part is in the
// tree; code that needs it is compiled only when it is. A flag's value is
// not a build dependency: after a part arrives, rebuild from clean.
// TODO: drop each flag (and its #if blocks) once its part is on main.
#if __has_include("engine/actions/ActionInterval.h")
#define QOR_HAS_ACTIONS 1
#else
#define QOR_HAS_ACTIONS 0
#endif

#if __has_include("engine/scene/ParticleSystem.h")
#define QOR_HAS_PARTICLES 1
#else
#define QOR_HAS_PARTICLES 0
#endif

#if __has_include("bridge/demoClass.h")
#define QOR_HAS_BRIDGE 1
#else
#define QOR_HAS_BRIDGE 0
#endif

#if __has_include("bridge/GoogleAnalytics.h")
#define QOR_HAS_ANALYTICS 1
#else
#define QOR_HAS_ANALYTICS 0
#endif
