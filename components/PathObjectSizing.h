#pragma once
// What the pipe, duct and cable-carrier path objects (components and routing placeholders) take from their
// discipline's definitions for their sizes: the discipline's settings, the size text those settings
// decorate and the insulation or lining thickness that follows a definition's size ranges.

#include "components/MEPComponentSettings.h"
#include "definitions/MEPSettings.h"

#include <memory>

namespace VWFC::VWObjects {

// The settings object of the discipline (piping, ducting, electrical); null for any other.
std::unique_ptr<VWFC::Definitions::MEPSettings> MakeDisciplineSettings(MEP::eDiscipline discipline);

// The size text from the nominal texts: rectangular prefix, width, separator, height and suffix for a
// shape other than round; a round size takes the pipe-named fields for piping and the duct-named ones
// otherwise, with "Ø" when the settings show the diameter mark (electrical settings never do).
TXString DecoratedSize(const VWFC::Definitions::MEPSettings& decoration, MEP::eDiscipline discipline,
                       MEP::eShape shape, const TXString& width, const TXString& height);

// With the thickness following the ranges of its definition, the range matching `size` gives the
// thickness; a changed thickness is written to the parameter at once.
void ApplyThicknessRange(VWParametricObj& object, MEP::eDiscipline discipline, sInsulationData& data,
                         double size, const TXString& parameter);

} // namespace VWFC::VWObjects
