#pragma once
// The host interface object behind gSDK. Its operations are grouped in theme interfaces that it inherits;
// each theme has one header here and one implementation file in the stand-in host.

#include "host/VCOM.h"

class ISDK : public IVWUnknown {};
