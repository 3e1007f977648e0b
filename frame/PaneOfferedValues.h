#pragma once
// The values a component's Object-Info pane lists in its pop-ups (its family, family type, material and the
// material's sizes), checked where a value enters another way than by choosing it there: a script or
// another module setting the parameter, the type's default record, a workbook's cell, a drawing read. A size
// its material does not list is refused where it enters, naming the sizes the material offers; one a drawing
// holds is kept, drawn at the size it states, and reported where the drawing is read.

#include "host/HostTypes.h"

#include <functional>

namespace VWFC::Definitions {
class DisciplineSettings;
}

namespace VWFC::PluginSupport {

// Another parameter's text as the value enters with it (a workbook row's own cell); the object's own when
// none is given.
using OtherParameter = std::function<TXString(const char* parameter)>;

// Why the component's pane would not take the text into the parameter's pop-up: the parameter's label, the
// reason and every value the pop-up lists ("Nominal width (Width): not one of the values its pane offers
// (150, 200, 2000)"); empty when it would, when the parameter has no such pop-up, or when the object (or
// default record) is no component's. `sizesOnly`: only the size pop-ups are checked.
// `settings`: the discipline settings the caller read for many checks; read here when none is given.
TXString NotOfferedByPane(MCObjectHandle objectOrDefaults, const TXString& parameter, const TXString& value,
                          const OtherParameter& other = {}, bool sizesOnly = false,
                          const Definitions::DisciplineSettings* settings = nullptr);

// The parameters of a component's sizes, which its material lists.
inline constexpr const char* kListedSizes[] = {"Width", "Height", "EndWidth", "EndHeight"};
bool IsListedSize(const TXString& parameter);

// A size stored in the object's (or default record's) parameter that its material does not list is refused:
// an alert names the sizes the material offers and the former text is stored again. True when refused.
bool RefuseSizeNotOffered(MCObjectHandle objectOrDefaults, const TXString& parameter, const TXString& former);

// Each size of the component that its material does not list is reported in a minor alert naming the sizes
// offered; the size is kept as it was read. One that states no measure is drawn at the material's first
// size, which the alert names. The discipline settings are the caller's.
void ReportSizesNotOffered(MCObjectHandle component, const Definitions::DisciplineSettings& settings);

// Every component of the drawing just read, reported so (ReportSizesNotOffered); the discipline settings are
// read once for all of them. A component whose material its discipline's list lacks (the material's file
// removed, or refused when it was read) is not: one alert names each such material's file instead, since its
// components are drawn at the sizes they state and show no hydraulic result.
void ReportReadSizesNotOffered();

} // namespace VWFC::PluginSupport
