#pragma once
// What each scene tells the host when it is built, through the host bridge.
// TODO: until the bridge is on main these calls are left out.
#include "toolkit/QorAvailability.h"

#if QOR_HAS_BRIDGE
#include "bridge/demoClass.h"
#define QOR_HOST(call) demoClass::call
#else
#define QOR_HOST(call) ((void)0)
#endif
