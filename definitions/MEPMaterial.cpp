/*
 * Derives missing size values, compares sizes and materials, and picks the usable rows of a size
 * list. The picking functions all rest on IsFirstOfNominal, so a repeated nominal counts once
 * whichever of them is asked. That test works by address, which is why the size handed in must be
 * an element of the list handed in with it.
 */
#include "definitions/MEPMaterial.h"

#include "definitions/FirstByName.h"

#include <algorithm>
#include <cmath>

namespace {

// Sizes of 1000 km and more keep their value: nanometres are then near the precision of a double, and the
// product would overflow near the limit of doubles.
double ToNanometre(double millimetres) {
    constexpr double kNanometresPerMillimetre = 1e6;
    constexpr double kRoundedBelow = 1e9;
    // Written as a negation so that NaN, for which the comparison is false, also returns
    // unchanged.
    if (!(std::abs(millimetres) < kRoundedBelow))
        return millimetres;
    return std::round(millimetres * kNanometresPerMillimetre) / kNanometresPerMillimetre;
}

} // namespace

bool sMEPSize::operator!=(const sMEPSize& other) const {
    return outer != other.outer || inner != other.inner || thickness != other.thickness ||
           nominal != other.nominal;
}

void sMEPSize::DeriveInner() {
    // With outer 0.3 and thickness 0.1 the subtraction gives 0.09999999999999998; rounding turns
    // it into 0.1, equal to a typed 0.1.
    inner = ToNanometre(outer - 2 * thickness);
}

void sMEPSize::DeriveThickness() {
    thickness = ToNanometre((outer - inner) / 2);
}

bool IsFirstOfNominal(const std::vector<sMEPSize>& sizes, const sMEPSize& size) {
    const auto first = std::ranges::find_if(
        sizes, [&size](const sMEPSize& each) { return each.nominal.EqualNoCase(size.nominal); });
    // Compares addresses, not values: a copy of the first row yields false.
    return first != sizes.end() && &*first == &size;
}

bool IsOfferedSize(const std::vector<sMEPSize>& sizes, const sMEPSize& size, bool width) {
    return size.IsListed(width) && IsFirstOfNominal(sizes, size);
}

bool IsSizeFor(const std::vector<sMEPSize>& sizes, const sMEPSize& size, bool width) {
    // useInLists plays no part here, so a size hidden from the lists can still be chosen.
    return (width ? size.useAsWidth : size.useAsHeight) && IsFirstOfNominal(sizes, size);
}

const sMEPSize* LargestSizeFor(const std::vector<sMEPSize>& sizes, bool width) {
    const sMEPSize* largest = nullptr;
    // Only a strictly larger inner size replaces the find, which keeps the earlier of equal ones.
    for (const sMEPSize& size : sizes)
        if (IsSizeFor(sizes, size, width) && (!largest || size.inner > largest->inner))
            largest = &size;
    return largest;
}

bool sMEPDimension::operator!=(const sMEPDimension& other) const {
    return width != other.width || height != other.height || shape != other.shape;
}

sMEPMaterial* sMEPMaterial::GetMaterial(std::vector<sMEPMaterial>* materials, const TXString& name) {
    return FirstByName(materials, name);
}

bool sMEPMaterial::CompareVectors(std::vector<sMEPMaterial> first, std::vector<sMEPMaterial> second) {
    const auto sameSizes = [](const std::vector<sMEPSize>& a, const std::vector<sMEPSize>& b) {
        // The form with both end iterators also compares the lengths, so lists of different length
        // are unequal and neither is read past its end.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const sMEPSize& x, const sMEPSize& y) { return !(x != y); });
    };
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [&](const sMEPMaterial& a, const sMEPMaterial& b) {
                          return a.name == b.name && a.roughness == b.roughness &&
                                 sameSizes(a.sizes, b.sizes);
                      });
}
