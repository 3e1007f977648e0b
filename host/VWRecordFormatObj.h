#pragma once
// A record format of the document: its name, its visibility in the host's record lists, its fields and their
// default values (where the host keeps a format's settings), and the adding of fields by style.

#include "host/VWObject.h"
#include "host/VWParamAccess.h"
#include "host/VWPattern.h"

namespace VWFC::VWObjects {

class VWRecordFormatObj : public VWObject, public VWParamAccess {
public:
    // Wrap modes of a new format.
    static constexpr int16_t kPlainFormat = 1;

    // Creates a new format of that name; the wrapper holds null when the name is empty or taken.
    VWRecordFormatObj(const TXString& name, int16_t wrapMode);
    // Opens the format of that name; null when no record format bears it.
    explicit VWRecordFormatObj(const TXString& name);
    // Wraps a format handle; a handle of another kind gives a wrapper of null.
    explicit VWRecordFormatObj(MCObjectHandle format);

    static bool IsRecordFormatObject(MCObjectHandle object);
    static bool IsRecordFormatObject(MCObjectHandle object, const TXString& name);

    TXString GetFormatName() const { return GetObjectName(); }
    bool IsParametric() const;

    // Object variable 900: true shows the format in the host's record lists.
    bool GetFormatVisibility() const;
    bool SetFormatVisibility(bool visible);

    // Each adds a field of its style with its default value and answers the new field's index, -1 when
    // the host refuses it.
    int16_t AddParamLong(const TXString& name, int32_t defaultValue, bool flag);                 // 1
    int16_t AddParamBool(const TXString& name, bool defaultValue, bool flag);                    // 2
    int16_t AddParamReal(const TXString& name, double defaultValue, bool flag);                  // 3
    int16_t AddParamString(const TXString& name, const TXString& defaultValue, bool flag);       // 4
    int16_t AddParamCoord(const TXString& name, double defaultValue, bool flag);                 // 7
    int16_t AddParamPopup(const TXString& name, const TXString& defaultValue, bool flag);        // 8
    int16_t AddParamClassesPopUp(const TXString& name, const TXString& defaultValue, bool flag); // 18
    int16_t AddParamAngle(const TXString& name, double defaultValue, bool flag);                 // 20
    int16_t AddParamArea(const TXString& name, double defaultValue, bool flag);                  // 21
    int16_t AddParamVolume(const TXString& name, double defaultValue, bool flag);                // 22
    int16_t AddParamClass(const TXString& name, int32_t defaultValue, bool flag);                // 23
    int16_t AddParamBuildingMaterial(const TXString& name, int32_t defaultValue, bool flag);     // 24
    int16_t AddParamFill(const TXString& name, const VWPattern& defaultValue, bool flag);        // 25
    int16_t AddParamPenStyle(const TXString& name, const VWPattern& defaultValue, bool flag);    // 26
    int16_t AddParamPenWeight(const TXString& name, uint8_t defaultValue, bool flag);            // 27
    int16_t AddParamColor(const TXString& name, uint16_t defaultValue, bool flag);               // 28
    int16_t AddParamTexture(const TXString& name, int32_t defaultValue, bool flag);              // 29
    int16_t AddParamSymDef(const TXString& name, int32_t defaultValue, bool flag);               // 30

    // Deletes the field at the index; the fields after it move up one index. False when there is none.
    bool DeleteParam(int16_t index);

private:
    int16_t AddField(const TXString& name, EFieldStyle style, const TVariableBlock& defaultValue, bool flag);
};

} // namespace VWFC::VWObjects
