#pragma once
// Plain values that cross the host boundary: object handles, points, rectangles, matrices, colours and
// the host's typed value block.

#include "host/TXString.h"

#include <cstdint>
#include <memory>
#include <variant>

// An object of the open document. Opaque to the module; only the host knows what it points to.
struct HostObject;
using MCObjectHandle = HostObject*;

// Host object kinds by number.
using ObjectKind = int16_t;
namespace ObjectKinds {
inline constexpr ObjectKind Line = 2;
inline constexpr ObjectKind Rectangle = 3;
inline constexpr ObjectKind Locus = 9; // a locus in space
inline constexpr ObjectKind Locus2D = 17;
inline constexpr ObjectKind Text = 10;
inline constexpr ObjectKind Group = 11;
inline constexpr ObjectKind Polygon = 5;
inline constexpr ObjectKind Oval = 6;
inline constexpr ObjectKind Arc = 12;
inline constexpr ObjectKind SymbolInstance = 15;
inline constexpr ObjectKind SymbolDefinition = 16;
inline constexpr ObjectKind Worksheet = 18;
inline constexpr ObjectKind Wall = 68;
inline constexpr ObjectKind Polyline = 21;
inline constexpr ObjectKind Extrude = 24; // a plan outline extruded straight up between two heights
inline constexpr ObjectKind Polygon3D = 25;
inline constexpr ObjectKind Layer = 31;
inline constexpr ObjectKind RecordFormat = 47;
inline constexpr ObjectKind Record = 48;
inline constexpr ObjectKind Parametric = 86;
inline constexpr ObjectKind ExtrudeAlongPath = 89;
inline constexpr ObjectKind SymbolFolder = 92; // a folder of symbol definitions in the definition list
inline constexpr ObjectKind NurbsCurve = 111;
} // namespace ObjectKinds

struct WorldPt {
    double x = 0;
    double y = 0;
    friend bool operator==(const WorldPt&, const WorldPt&) = default;
};

struct WorldPt3 {
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const WorldPt3&, const WorldPt3&) = default;
};

// The largest coordinate of a legal drawing position, and one beyond every legal position.
inline constexpr double kMaxLegalWorldCoord = 1e100;
inline constexpr double kMaxOutOfRangeWorldCoord = 1e101;
// The position the host reads and answers as none: the largest legal coordinate on every axis.
inline constexpr WorldPt3 kUnsetWorldPt3{kMaxLegalWorldCoord, kMaxLegalWorldCoord, kMaxLegalWorldCoord};
// World coordinates closer than this are the same position.
inline constexpr double kNearlyEqualEpsilonForWorldCoords = 1e-6;
// Drawing units per millimetre: the world unit is the millimetre.
inline constexpr double kWorldCoordsPerMM = 1;

// An axis-aligned rectangle; empty when left > right or bottom > top.
struct WorldRect {
    double left = 1;
    double top = 0;
    double right = 0;
    double bottom = 1;
    bool IsEmpty() const { return left > right || bottom > top; }
    friend bool operator==(const WorldRect&, const WorldRect&) = default;
};

// A 3D transform: three rows of the rotation part and the offset. Identity by default.
struct TransformMatrix {
    double v[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    WorldPt3 offset;
    friend bool operator==(const TransformMatrix&, const TransformMatrix&) = default;
};

struct TRGBColor {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    friend bool operator==(const TRGBColor&, const TRGBColor&) = default;
};

// The host's typed value block, used for object and program variables and field defaults. The type
// numbers are the host's.
class TVariableBlock {
public:
    enum Type : int16_t {
        kBoolean = 0,
        kInt16 = 2,
        kReal = 3,
        kInt32 = 7,
        kInt8 = 11,
        kUInt8 = 12,
        kText = 15,
        kUInt16 = 17,
        kUInt32 = 18,
        kUInt64 = 19,
        kRGBColor = 30,
        kTransform = 31,
        kWorldPt3 = 32,
        kEmpty = -1,
    };

    TVariableBlock() = default;
    TVariableBlock(bool value) : fValue(value) {}
    TVariableBlock(int16_t value) : fValue(value) {}
    TVariableBlock(double value) : fValue(value) {}
    TVariableBlock(int32_t value) : fValue(value) {}
    TVariableBlock(int8_t value) : fValue(value) {}
    TVariableBlock(uint8_t value) : fValue(value) {}
    TVariableBlock(uint16_t value) : fValue(value) {}
    TVariableBlock(uint32_t value) : fValue(value) {}
    TVariableBlock(uint64_t value) : fValue(value) {}
    TVariableBlock(const TXString& value) : fValue(value) {}
    TVariableBlock(const char* value) : fValue(TXString(value)) {}
    TVariableBlock(const TRGBColor& value) : fValue(value) {}
    TVariableBlock(const TransformMatrix& value) : fValue(HeldMatrix(value)) {}
    TVariableBlock(const WorldPt3& value) : fValue(value) {}

    Type GetType() const;

    // Each getter answers true and fills the value only when the block holds that type.
    bool GetBoolean(bool& value) const { return Take(value); }
    bool GetInt16(int16_t& value) const { return Take(value); }
    bool GetReal(double& value) const { return Take(value); }
    bool GetInt32(int32_t& value) const { return Take(value); }
    bool GetInt8(int8_t& value) const { return Take(value); }
    bool GetUInt8(uint8_t& value) const { return Take(value); }
    bool GetUInt16(uint16_t& value) const { return Take(value); }
    bool GetUInt32(uint32_t& value) const { return Take(value); }
    bool GetUInt64(uint64_t& value) const { return Take(value); }
    bool GetRGBColor(TRGBColor& value) const { return Take(value); }
    bool GetTransform(TransformMatrix& value) const {
        const HeldMatrix* held = std::get_if<HeldMatrix>(&fValue);
        if (held)
            value = *held->matrix;
        return held != nullptr;
    }
    bool GetWorldPt3(WorldPt3& value) const { return Take(value); }

    // Any value as text: numbers in decimal ("1", "-3", "2.5"), booleans "TRUE"/"FALSE", texts as they are,
    // points as "x,y,z".
    TXString GetTXString() const;

    friend bool operator==(const TVariableBlock&, const TVariableBlock&) = default;

private:
    // A matrix is held apart, shared by the copies of its block and never changed: held in place, its 96
    // bytes would make every block, and every tagged value of a drawing, 104 bytes rather than 40. A block
    // moved from keeps its matrix, as one held in place was kept.
    struct HeldMatrix {
        explicit HeldMatrix(const TransformMatrix& value)
            : matrix(std::make_shared<const TransformMatrix>(value)) {}
        HeldMatrix(const HeldMatrix&) = default;
        HeldMatrix(HeldMatrix&& other) noexcept : matrix(other.matrix) {}
        HeldMatrix& operator=(const HeldMatrix&) = default;
        HeldMatrix& operator=(HeldMatrix&& other) noexcept {
            matrix = other.matrix;
            return *this;
        }
        friend bool operator==(const HeldMatrix& a, const HeldMatrix& b) {
            return a.matrix == b.matrix || *a.matrix == *b.matrix;
        }
        std::shared_ptr<const TransformMatrix> matrix;
    };

    template <class T> bool Take(T& value) const {
        if (const T* held = std::get_if<T>(&fValue)) {
            value = *held;
            return true;
        }
        return false;
    }

    std::variant<std::monostate, bool, int16_t, double, int32_t, int8_t, uint8_t, uint16_t, uint32_t,
                 uint64_t, TXString, TRGBColor, HeldMatrix, WorldPt3>
        fValue;
};

// The host's record field styles, by number.
using EFieldStyle = int16_t;

// A four-character tag ("QVSD") as one number, first character in the highest byte.
using OSType = uint32_t;
constexpr OSType MakeOSType(const char (&tag)[5]) {
    return uint32_t(uint8_t(tag[0])) << 24 | uint32_t(uint8_t(tag[1])) << 16 |
           uint32_t(uint8_t(tag[2])) << 8 | uint32_t(uint8_t(tag[3]));
}
