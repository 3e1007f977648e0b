#pragma once
// The text of one material file. Line 1 is "Roughness;" and the roughness, line 2 a header, then one size
// per line in one of three layouts told by the number of fields:
//   5   Article;Nominal;Outer;Thickness;MaxLength                      (all four flags true)
//   9   Article;Nominal;Outer;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing
//   10  Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;UseForSizing
// The 5- and 9-field layouts derive the inner size from the wall; the 10-field layout derives the inner size
// when only the wall is given and the wall whenever the inner size is given. A flag is true only for the
// text "TRUE". Numbers are read by the host's number conversion (an empty number field reads as 0) and
// written in the shortest text that reads back as the same number. A size must be possible: finite measures,
// a wall not below 0 and an inner size above 0 and not above the outer size (equal to it for a size
// without a wall). The roughness must be a number from 0 to 100 mm: a larger one is no pipe's or duct's
// and only makes every friction factor and pressure drop 0.

#include "definitions/MEPMaterial.h"
#include "frame/ParameterLimits.h"
#include "host/TXString.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace MaterialFile {

// The largest roughness a material file holds, in mm.
inline constexpr double kMaxRoughness = VWFC::PluginSupport::FieldLimits::kRoughness.greatest;

// The size of one row; none when the row has another number of fields, lacks a field that its layout
// needs, holds a number field that is not a number or gives an impossible size.
std::optional<sMEPSize> ReadSize(const TXString& row);
// The row of the size in the 10-field layout.
TXString WriteSize(const sMEPSize& size);

// The material named `name` from the lines of its file, read as spreadsheet programs save them
// (TableLines); none when the file is not recognised (a bad roughness or a bad row, or text that is not
// UTF-8), with the number of the faulty line (from 1) in faultyLine and why in reason. Line 2 is the
// header unless its "Outer" field holds a number: then it is the first size. A header that names every
// column of a layout, in any order, has the rows of its own number of cells read by those names; rows of
// another number of cells, and the rows below any other header, are read by position. Piping sizes never
// serve as a height. A file without lines is a material without sizes and roughness 0 (earlier versions
// wrote such a material so). A size whose nominal an earlier size has (letter case ignored) is kept as read,
// its line added to `repeatedLines`: it stands for nothing (IsFirstOfNominal), so the file is recognised.
std::optional<sMEPMaterial> Read(const TXString& name, const TXStringArray& lines,
                                 MEP::eDiscipline discipline, std::size_t* faultyLine = nullptr,
                                 std::vector<std::size_t>* repeatedLines = nullptr,
                                 TXString* reason = nullptr);
// Whether the material's file can hold it so that it reads back: a possible roughness, and sizes that are
// possible, have a nominal and whose texts hold neither ";" nor a line end.
bool Fits(const sMEPMaterial& material);
// The lines of the material's file: the roughness and the header even for a material without sizes, so
// that it reads back.
TXStringArray Write(const sMEPMaterial& material);

} // namespace MaterialFile
