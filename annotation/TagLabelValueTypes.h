#pragma once
// The tables of number parameters that tag-label data providers show in special units. Both are built on
// first use and kept for the life of the module; texts are compared without regard to letter case.

#include "definitions/CustomUnit.h"
#include "host/TXString.h"

#include <map>
#include <set>
#include <utility>

namespace Zerazuzuro::Data {

// A key of two texts ordered by the host's text comparison, which ignores letter case.
struct NoCaseTextPairLess {
    bool operator()(const std::pair<TXString, TXString>& a, const std::pair<TXString, TXString>& b) const;
};

// A key of a number and a text, the text ordered ignoring letter case.
struct NumberTextLess {
    bool operator()(const std::pair<int16_t, TXString>& a, const std::pair<int16_t, TXString>& b) const;
};

using CustomValueTypes =
    std::map<std::pair<TXString, TXString>, VWFC::Definitions::sSpecialUnit, NoCaseTextPairLess>;
using HostValueTypes = std::set<std::pair<int16_t, TXString>, NumberTextLess>;

// (universal name, parameter name) of the plug-in's objects to the unit the discipline settings show it in.
const CustomValueTypes& GetSpecialObjectParamRealValueTypesMap_Custom();
// (internal number of a host parametric type, parameter name) of the host's own objects whose number
// parameters a provider of the host's types would convert; the plug-in's fallback provider shows them empty.
const HostValueTypes& GetSpecialObjectParamRealValueTypesMap();

} // namespace Zerazuzuro::Data
