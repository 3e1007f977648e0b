#pragma once
// The object a tag label is attached to: where a tag hangs on it, the tag-label data provider that describes
// it, and the host's reset association that ties a tag label to it (the host resets the tag whenever the
// object changes).

#include "annotation/CTagLabelProviderBase.h"
#include "host/VWPoint2D.h"

namespace Zerazuzuro::Data {

class CObjTagLabelAssoc {
public:
    // The provider of a parametric object whose extension offers none. It takes any handle and shows the
    // number parameters of the host's own types that its table names as empty texts.
    class CProvider_ParametricNode : public CTagLabelProviderBase {
    public:
        void SetObject(MCObjectHandle object) override;

    protected:
        TXString NumberValueText(const VWFC::VWObjects::VWParametricObj& object,
                                 const TXString& parameterName, bool withUnitMark) override;
    };

    explicit CObjTagLabelAssoc(MCObjectHandle object) : fObject(object) {}
    CObjTagLabelAssoc(const CObjTagLabelAssoc&) = delete;
    CObjTagLabelAssoc& operator=(const CObjTagLabelAssoc&) = delete;
    virtual ~CObjTagLabelAssoc();

    bool IsValid() const;
    // A 2D line hangs its tag at its start, a parametric object at its insertion point, anything else at the
    // centre of its bounding box ((0, 0) when it has none).
    VWFC::Math::VWPoint2D GetRefLocation() const;
    // The object's provider, found on first use (the one its extension offers, else an own fallback), set
    // to the object; null for an object that is not parametric.
    IProviderTagLabel* GetProvider();

    // The internal number of a parametric object's type definition as the host reports it (host object
    // variable 1165); 0 for other objects and for types without one.
    static int16_t GetParametricInternalNumber(MCObjectHandle object);

    static void AddAssociation(MCObjectHandle object, MCObjectHandle tagLabel);
    static void RemoveAssociation(MCObjectHandle object, MCObjectHandle tagLabel);

private:
    IProviderTagLabel* FindProvider();

    MCObjectHandle fObject;
    CProvider_ParametricNode* fOwnProvider = nullptr; // one reference held
    IProviderTagLabel* fProvider = nullptr;           // not counted: its extension or fOwnProvider keeps it
};

} // namespace Zerazuzuro::Data
