/*
 * Turns enumeration values and error codes into texts. Some functions look the text up in the
 * string tables by a fixed key, others return a literal that does not change with the language,
 * and the table-driven ones use the value itself as an index. Values outside the known range
 * mostly give an empty text, but a few functions answer with a text of their own, so callers
 * cannot rely on emptiness alone.
 */
#include "services/UtilityNames.h"

#include "host/TXResStr.h"

namespace Utility {

// The texts are literals, not table lookups; a value outside the four cases gives an empty text,
// which differs from the "UnKnown" of kDisciplineNone.
TXString GetDisciplineName(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kDisciplineNone:
        return "UnKnown";
    case MEP::kPiping:
        return "Piping";
    case MEP::kDucting:
        return "Ducting";
    case MEP::kElectrical:
        return "Electrical";
    }
    return {};
}

TXString GetDisciplineName2(int32_t voidDiscipline) {
    // Discipline 1 is plumbing: the void definitions' lists and dialogs name it so.
    static const char* const keys[] = {"Discipline_Other",         "Discipline_Plumbing",
                                       "Discipline_Mechanical",    "Discipline_Electrical",
                                       "Discipline_Architectural", "Discipline_Structural"};
    // The number is used directly as an index, so it is checked first: 0 gives the key
    // Discipline_Other, 5 gives Discipline_Structural, and 6 or -1 an empty text.
    if (voidDiscipline < 0 || voidDiscipline >= int32_t(std::size(keys)))
        return {};
    return TXResStr("ProvisionForVoids", keys[voidDiscipline]);
}

// Picks the row by component type and the column by discipline: kElbow with kDucting gives "Duct
// Elbow". Without a discipline the answer is a localized general name instead of a fixed one.
TXString GetMEPComponentName(MEP::eDiscipline discipline, MEP::eComponentType type) {
    struct Row {
        MEP::eComponentType type;
        // Read only for kDisciplineNone; it is a key into the MEPSettings table, while the three
        // columns after it are returned as they stand.
        const char* localizedKey;
        const char* piping;
        const char* ducting;
        const char* electrical;
    };
    // Segments and segment groups share a localized key, so without a discipline they cannot be
    // told apart by name. An empty column means the discipline has no such component.
    static const Row rows[] = {
        {MEP::kSegment, "SegmentComponent", "Pipe Segment", "Duct Segment", "Cable Carrier Segment"},
        {MEP::kSegmentGroup, "SegmentComponent", "Pipe Segment Group", "Duct Segment Group",
         "Cable Carrier Segment Group"},
        {MEP::kFlexibleSegment, "FlexibleComponent", "Pipe Flexible Segment", "Duct Flexible Segment", ""},
        {MEP::kElbow, "ElbowComponent", "Pipe Elbow", "Duct Elbow", "Cable Carrier Elbow"},
        {MEP::kTransition, "TransitionComponent", "Pipe Transition", "Duct Transition",
         "Cable Carrier Transition"},
        {MEP::kJunction, "JunctionComponent", "Pipe Junction", "Duct Junction", "Cable Carrier Junction"},
        {MEP::kPlaceholder, "Placeholder", "QV_PipePlaceholder", "QV_DuctPlaceholder",
         "QV_CablecarrierPlaceholder"},
    };
    // Tested before the type, so an invalid discipline gives an empty text even for
    // kComponentNone.
    if (discipline < MEP::kDisciplineNone || discipline > MEP::kElectrical)
        return {};
    if (type == MEP::kComponentNone)
        return TXResStr("MEPSettings", "UnKnownComponent");
    for (const Row& row : rows) {
        if (row.type != type)
            continue;
        switch (discipline) {
        case MEP::kDisciplineNone:
            return TXResStr("MEPSettings", row.localizedKey);
        case MEP::kPiping:
            return row.piping;
        case MEP::kDucting:
            return row.ducting;
        case MEP::kElectrical:
            return row.electrical;
        }
    }
    // Reached when no row bears the type.
    return {};
}

TXString GetShapeName(MEP::eShape shape) {
    switch (shape) {
    case MEP::kRound:
        return TXResStr("Global", "choice_Round");
    case MEP::kRectangular:
        return TXResStr("Global", "param_Rectangular");
    case MEP::kOval:
        return TXResStr("Global", "choice_Oval");
    }
    return {};
}

// A round shape has a diameter in place of a width, so its label differs; rectangular and oval
// share one.
TXString GetParameterName_NominalWidth(MEP::eShape shape) {
    switch (shape) {
    case MEP::kRound:
        return TXResStr("Global", "param_NominalDiameter");
    case MEP::kRectangular:
    case MEP::kOval:
        return TXResStr("Global", "param_NominalWidth");
    }
    // Unlike the neighbouring functions, an unknown shape gives a literal here and not an empty
    // text.
    return "Unkown";
}

TXString GetConnectorTypeName(MEP::eConnectorType type) {
    switch (type) {
    case MEP::kConnectorElectrical:
        return TXResStr("ElectricalConnector", "localized_name");
    case MEP::kConnectorDuct:
        return TXResStr("DuctConnector", "localized_name");
    case MEP::kConnectorPipe:
        return TXResStr("PipeConnector", "localized_name");
    // Every type without its own case lands here, kConnectorCableCarrier included.
    default:
        return TXResStr("Global", "choice_None");
    }
}

TXString GetFlowDirectionName(MEP::eFlowDirection direction) {
    switch (direction) {
    case MEP::kFlowIn:
        return TXResStr("Global", "FlowDirection_In");
    case MEP::kFlowOut:
        return TXResStr("Global", "FlowDirection_Out");
    case MEP::kFlowBoth:
        return TXResStr("Global", "FlowDirection_Bi");
    }
    return {};
}

TXString GetStatusName(MEP::eStatus status) {
    switch (status) {
    case MEP::kPending:
        return TXResStr("Global", "param_Status_Pending");
    case MEP::kAccepted:
        return TXResStr("Global", "param_Status_Accepted");
    case MEP::kRejected:
        return TXResStr("Global", "param_Status_Rejected");
    }
    return {};
}

// The type's value is the index into the names, so their order must follow the enumeration. The
// entry "Piping" gives ControlPoint_Piping.png, or ControlPoint_Piping_Assigned.png when assigned.
TXString GetConnectorImage(MEP::eConnectorType type, bool assigned) {
    static const char* const names[] = {"Electrical", "Ducting", "Piping", "CableCarrier"};
    if (type < MEP::kConnectorElectrical || type > MEP::kConnectorCableCarrier)
        return {};
    return TXString::Format("Zeruzid/Images/Controlpoints/ControlPoint_%s%s.png", names[type],
                            assigned ? "_Assigned" : "");
}

TXString BoolToString(bool value) {
    return value ? "True" : "False";
}

TXString VCOMErrorToTXString(VCOMError error) {
    // The position is the error code, so the null entries at 7 to 9 and at 14 must stay: without
    // them every later name would shift to a wrong code.
    static const char* const names[] = {"kVCOMError_NoError",
                                        "kVCOMError_Failed",
                                        "kVCOMError_False",
                                        "kVCOMError_OutOfMemory",
                                        "kVCOMError_NotInitialized",
                                        "kVCOMError_NoInterface",
                                        "kVCOMError_NotImplemented",
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        "kVCOMError_DuplicateIID",
                                        "kVCOMError_NoModule",
                                        "kVCOMError_NoInstance",
                                        "kVCOMError_Unexpected",
                                        nullptr,
                                        "kVCOMError_InvalidArg",
                                        "kVCOMError_Canceled",
                                        "kVCOMError_NotLicensed"};
    // The range is tested before the entry is read; a gap such as code 8 is answered like a code
    // past the end.
    if (error < 0 || error >= VCOMError(std::size(names)) || !names[error])
        return "Unknown Error";
    return names[error];
}

} // namespace Utility
