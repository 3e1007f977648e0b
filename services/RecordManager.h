#pragma once
// Makes a record format of the document from a field map (field name to style and default value), or
// hands back the format that already bears the name. Fields are added in the map's order, which is the
// ascending order of their names.

#include "host/HostTypes.h"

#include <map>
#include <utility>

class cRecordManager {
public:
    using TFieldMap = std::map<TXString, std::pair<EFieldStyle, TVariableBlock>>;

    // False for an empty name (the handle untouched). When an object bears the name: the handle is it when
    // it is a record format (true), else null (false); an existing format gets no field. Otherwise the
    // format is created with the visibility and the fields, recorded in the open undo event, and true.
    static bool GetCreateFormatHandle(const TXString& name, bool visible, MCObjectHandle& format,
                                      const TFieldMap& fields);
    // Adds one field of the map by its style; the new field's index, or -1 without a format or for a style
    // that is not served.
    static int16_t CreateField(MCObjectHandle format, const TFieldMap::value_type& field);
};
