/*
 * Fills the static tables that describe the array's parameters, their defaults and the entries of
 * its two fixed choice lists. A row of kParameters refers to its choices by list number, and
 * kChoices repeats that number on the entries that belong to it.
 */
#include "symbols/ArrayObjectParameterTable.h"

#include "components/ParameterTableRows.h"
#include "frame/ObjectVersion.h"
#include "symbols/ArrayObjectParameters.h"

namespace Zeruzid::ArrayObjectTable {

using namespace VWFC::PluginSupport;
using namespace ParameterRows;
namespace P = ArrayObjectParameters;

const SParametricDef kDefinition = PointObject("ArrayObject");

// By default the array is a single cell in a frame of 1000 by 1000 by 1000, made by distribution
// with the inner boundary. The three distance rows share one label key, as do the three count
// rows, so the parameter name alone tells the axes apart.
const SParametricParamDef kParameters[] = {
    Row(P::kClass, "param_Class", kFieldClassesPopup),
    Row(P::kReferenceLevel, "param_ReferenceLevel", kFieldPopUp, "-1"),
    Row(P::kBoundary, "param_Boundary", kFieldPopUp, "0", kBoundaryList),
    Row(P::kConfiguration, "param_Configuration", kFieldPopUp, "0", kConfigurationList),
    Row(P::kControlObjectElevation, "param_ControlObjectElevation", kFieldBoolean, "1"),
    Row(P::kLength, "param_Length", kFieldCoordDisp, "1000"),
    Row(P::kWidth, "param_Width", kFieldCoordDisp, "1000"),
    Row(P::kHeight, "param_Height", kFieldCoordDisp, "1000"),
    Row(P::kIterationDistanceX, "param_IterationDistance", kFieldCoordDisp, "0"),
    Row(P::kIterationDistanceY, "param_IterationDistance", kFieldCoordDisp, "0"),
    Row(P::kIterationDistanceZ, "param_IterationDistance", kFieldCoordDisp, "0"),
    Row(P::kIterationsX, "param_Iterations", kFieldLongInt, "1"),
    Row(P::kIterationsY, "param_Iterations", kFieldLongInt, "1"),
    Row(P::kIterationsZ, "param_Iterations", kFieldLongInt, "1"),
    Row(P::kResetObjectSettings, "param_Reset", kFieldBoolean, "0"),
    Row(P::kVerifyObjectTypes, "param_Reset", kFieldBoolean, "0"),
    Row(P::kVersion, "param_DoNotChange", kFieldStaticText, kObjectVersion),
    {},
};

// The second column is the stored value and must match the constants in ArrayObjectParameters:
// boundary "1" is kOuterBoundary, configuration "1" is kByDistance.
const SParametricParamChcsDef kChoices[] = {
    {kBoundaryList, "0", {"Global", "param_InnerBoundary"}},
    {kBoundaryList, "1", {"Global", "param_OuterBoundary"}},
    {kConfigurationList, "0", {"Global", "choice_ByDistribution"}},
    {kConfigurationList, "1", {"Global", "choice_ByDistance"}},
    {},
};

} // namespace Zeruzid::ArrayObjectTable
