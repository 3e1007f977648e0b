#pragma once
// The version of the module's objects as other modules ask for it: the text that every parametric object
// of the module keeps in its parameter "__Version". Reference counting is left to an implementing class.

#include "host/TXString.h"
#include "host/VCOM.h"

namespace VazavaZerev::Extension {

class IHvan_Versioning : public IVWSingletonUnknown {
public:
    virtual TXString GetVersion() { return "2023.04.01"; }
};

} // namespace VazavaZerev::Extension
