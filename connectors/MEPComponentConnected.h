#pragma once
// Connectivity data kept on one of the host's own plug-in objects of its irrigation design (pipes, outlets
// and connection points, told apart by the host's internal kind number in object variable 1165), stored
// under 'QVCO' like the system membership lists, so an object should not carry both. Two lists of connected
// objects (see CTwoListAssociation) and further data that only Save writes:
//   entry 0, 1          list 0, list 1 (internal indexes, the own number left out; none when empty)
//   entry 2             the detail keys (internal-index type, every key written; none when empty), then for
//                       the key at position p its detail records, one value per record in each of the nine
//                       entries 9p+9 .. 9p+17: a, b (real), c (signed 8-bit), d, e, f, g (real), h, i
//                       (signed 8-bit)
//   entry 4, 5          the two flags, one signed 8-bit value each
//   entry 6, 7          per segment five reals (A.x, A.y, B.x, B.y, value) and one unsigned 32-bit value;
//                       none without segments
//   entry 8             the values, written in pairs: an odd last value is left unwritten; none when empty
//   entry 3             the point's x and y (reals)
// Load reads the two lists only. Nothing in the module fills the further data.

#include "connectors/TwoListAssociation.h"
#include "host/CTaggedDataContainer.h"
#include "host/VWPoint2D.h"
#include "host/VWPoint3D.h"

#include <map>
#include <vector>

namespace Zerazuzuro::Data {

class CMEPComponentConnected : public VWFC::PluginSupport::CTwoListAssociation {
public:
    static constexpr int32_t kTag = int32_t(MakeOSType("QVCO"));

    // The internal kinds of the host's objects.
    enum EKind : int16_t { kConnectionPoint = 531, kOutlet = 533, kPipe = 534, kOutletDrip = 539 };

    struct sSegment {
        VWFC::Math::VWPoint2D a;
        VWFC::Math::VWPoint2D b;
        uint32_t tag = 0;
        double value = 0;
    };
    struct sDetail {
        double a = 0;
        double b = 0;
        int8_t c = 0;
        double d = 0;
        double e = 0;
        double f = 0;
        double g = 0;
        int8_t h = 0;
        int8_t i = 0;
    };

    // Loads the lists; the object gets a reference number when it has none.
    explicit CMEPComponentConnected(MCObjectHandle object);
    // The object given by its internal index, which is taken as the own number as it is.
    explicit CMEPComponentConnected(int32_t internalIndex);
    // A new object of the type at the plan point, turned by 0.
    CMEPComponentConnected(const TXString& universalName, const VWFC::Math::VWPoint2D& at);
    ~CMEPComponentConnected() override;

    void Save() override;
    // Empties the chosen list; nothing is saved.
    void Clear(bool listZero) { fLists.GetList(Position(listZero)).clear(); }

    bool IsZerazuzuro() const { return IsZerazuzuro(fObject); }
    bool IsZerazuzuroPoint() const { return IsZerazuzuroPoint(fObject); }
    bool IsZerazuzuroPolygon() const { return IsZerazuzuroPolygon(fObject); }
    bool IsZerazuzuroLinear() const { return false; }
    static bool IsZerazuzuro(MCObjectHandle object);
    static bool IsZerazuzuroPoint(MCObjectHandle object);
    static bool IsZerazuzuroPolygon(MCObjectHandle object);
    static bool IsZerazuzuroLinear(MCObjectHandle) { return false; }
    static bool IsZerazuzuroConnectionPoint(MCObjectHandle object);
    static bool IsZerazuzuroOutlet(MCObjectHandle object);
    static bool IsZerazuzuroPipe(MCObjectHandle object);
    static bool IsZerazuzuroOutletDrip(MCObjectHandle object);
    // An outlet drip whose "Type" is "Drip Area".
    static bool IsZerazuzuroOutletDripArea(MCObjectHandle object);

    // Where the object is joined, in world coordinates: a point kind at its insertion point; a drip area at
    // its stored point; another polygon kind at the first (`start`) or last vertex of its plan path, at the
    // object's height, a pipe at its starting or ending elevation ("__IsFlowDirectionReversed" swaps
    // them). (0, 0, 0) for any other object.
    VWFC::Math::VWPoint3D GetPoint(bool start) const;
    // Keeps the point of an outlet drip; nothing for any other kind.
    void SetPoint(const VWFC::Math::VWPoint2D& point);

protected:
    std::unique_ptr<CTwoListAssociation> Open(int32_t internalIndex) const override;

    std::vector<int32_t> fDetailKeys;
    std::vector<sSegment> fSegments;
    std::vector<double> fValues;
    std::map<int32_t, std::vector<sDetail>> fDetails;
    int8_t fFirstFlag = 0;
    int8_t fSecondFlag = 0;
    VWFC::Math::VWPoint2D fPoint;

private:
    void SaveDetails(VWFC::Tools::CTaggedDataContainer& container);
};

} // namespace Zerazuzuro::Data
