#pragma once
// What each scene tells the host when it is built goes through the bridge.
#include "bridge/demoClass.h"

#define QOR_HOST(call) demoClass::call
