#pragma once
// Host operations on record formats, their fields and the records attached to objects. A format keeps
// its settings as the default values of its fields; a record holds one value per field of its format.
// Field indexes count from 0; field names are found without regard to letter case.

#include "host/HostTypes.h"
#include "host/TXStringArray.h"

class ISDKRecords {
public:
    // A new plain record format (wrap mode 1) or IFC-wrapped one; null when the name is empty or taken.
    virtual MCObjectHandle CreateRecordFormat(const TXString& name, int16_t wrapMode) = 0;
    // Adds a field with its style and default value as text; answers its index, -1 on failure. A name the
    // format has already gives a further field of that name; lookups by name find the first.
    virtual int16_t AddField(MCObjectHandle format, const TXString& name, EFieldStyle style,
                             const TXString& defaultValue, bool flag) = 0;
    // Deletes a field of a format; the fields after it move up one index and the records of the format
    // lose their value of it. False for a missing field or an object that is not a format.
    virtual bool DeleteField(MCObjectHandle format, int16_t index) = 0;

    // These take a record format or a record.
    virtual int16_t GetNumFields(MCObjectHandle formatOrRecord) = 0;
    virtual int16_t GetFieldIndex(MCObjectHandle formatOrRecord, const TXString& name) = 0; // -1 when absent
    virtual TXString GetFieldName(MCObjectHandle formatOrRecord, int16_t index) = 0;
    virtual EFieldStyle GetFieldStyle(MCObjectHandle formatOrRecord, int16_t index) = 0; // -1 when absent
    virtual bool GetFieldValue(MCObjectHandle formatOrRecord, int16_t index, TXString& value) = 0;
    virtual bool SetFieldValue(MCObjectHandle formatOrRecord, int16_t index, const TXString& value) = 0;
    // A number that changes with every change of a record format's fields (a value set, a field added or
    // deleted, the format restored by an undo or redo, or read from a file) and that no other format, nor
    // this format at another time, has had: two equal answers for one handle find its fields as they were,
    // so that what was read of them may be kept. 0 for anything that is not a record format.
    virtual uint64_t GetFormatVersion(MCObjectHandle format) = 0;
    // Choices of a pop-up field; the localized texts are those shown to the user.
    virtual TXStringArray GetFieldChoices(MCObjectHandle formatOrRecord, int16_t index, bool localized) = 0;
    // The name shown to the user for a field (a parameter's label); empty when the field has none.
    virtual TXString GetFieldLocalizedName(MCObjectHandle formatOrRecord, int16_t index) = 0;

    // A format that holds the parameters of a parametric object type, and the name shown for it.
    virtual bool IsParametricFormat(MCObjectHandle format) = 0;
    virtual TXString GetFormatLocalizedName(MCObjectHandle format) = 0;

    virtual MCObjectHandle AttachRecord(MCObjectHandle object, MCObjectHandle format) = 0; // the new record
    virtual void DetachRecord(MCObjectHandle object, MCObjectHandle record) = 0;
    virtual int16_t GetNumRecords(MCObjectHandle object) = 0;
    virtual MCObjectHandle GetRecord(MCObjectHandle object, int16_t index) = 0;
    virtual MCObjectHandle GetRecordByName(MCObjectHandle object, const TXString& formatName) = 0;
    virtual MCObjectHandle GetRecordFormat(MCObjectHandle record) = 0;
    // Attaches a copy of the record, its values kept, to the object, and answers the object's record of that
    // format: one the object carried already takes the copy's values. Null when either handle is no such
    // thing (the object may not be a record or a format).
    virtual MCObjectHandle AttachRecordCopy(MCObjectHandle object, MCObjectHandle record) = 0;

protected:
    ~ISDKRecords() = default;
};
