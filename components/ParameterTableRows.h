#pragma once
// What the parameter tables of the point-placed types (connectors, equipment) are written with: the host's
// field styles by the names the tables use, and a row labelled from the table "Global" whose imperial and
// metric defaults are the same.

#include "host/VWExtensionParametric.h"

namespace Zeruzid::ParameterRows {

constexpr EFieldStyle kFieldLongInt = 1;
constexpr EFieldStyle kFieldBoolean = 2;
constexpr EFieldStyle kFieldReal = 3;
constexpr EFieldStyle kFieldText = 4;
constexpr EFieldStyle kFieldCoordDisp = 7;
constexpr EFieldStyle kFieldPopUp = 8;
constexpr EFieldStyle kFieldCoordLocX = 10;
constexpr EFieldStyle kFieldCoordLocY = 11;
constexpr EFieldStyle kFieldStaticText = 14;
constexpr EFieldStyle kFieldClassesPopup = 18;

constexpr VWFC::PluginSupport::SParametricParamDef Row(const char* name, const char* label, EFieldStyle style,
                                                       const char* defaultValue = "", int16_t list = 0) {
    return {name, {"Global", label}, defaultValue, defaultValue, style, list};
}

} // namespace Zeruzid::ParameterRows
