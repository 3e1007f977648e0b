#pragma once
// Materials of the three disciplines: one size of a material, one end of a component and a material with
// its roughness and its sizes. All lengths are millimetres.

#include "definitions/MEPTypes.h"
#include "host/TXString.h"

#include <vector>

struct sMEPSize {
    TXString article;
    TXString nominal; // the name shown to the user; sizes are picked and matched by it
    double outer = 0;
    double inner = 0;
    double thickness = 0;
    double maxLength = 0;
    bool useAsHeight = true;
    bool useAsWidth = true;
    bool useInLists = true;
    bool useForSizing = true;

    // Two sizes differ in their outer, inner or thickness value or in their nominal; the article, the
    // length and the flags do not count.
    bool operator!=(const sMEPSize& other) const;

    // Offered in the size lists, as a width (asWidth) or else as a height.
    bool IsListed(bool asWidth) const { return useInLists && (asWidth ? useAsWidth : useAsHeight); }

    // The inner size inside the wall (outer - 2 * thickness) and the wall between outer and inner size
    // ((outer - inner) / 2), rounded to the nanometre so that a derived value equals the same value typed
    // in decimals.
    void DeriveInner();
    void DeriveThickness();
};

// One end of a component. A round end uses only the width.
struct sMEPDimension {
    sMEPSize width;
    sMEPSize height;
    MEP::eShape shape = MEP::eShape(-1);

    bool operator!=(const sMEPDimension& other) const;
};

// Whether the size, an element of the list, is the first of the list with its nominal (letter case ignored).
// A nominal listed again stands for the first size of it: the later rows are kept as the file holds them but
// are never drawn, offered or chosen.
bool IsFirstOfNominal(const std::vector<sMEPSize>& sizes, const sMEPSize& size);

// Whether the size, an element of the list, is offered in the size lists as a width (`width`) or else as a
// height: listed for that use and the first of its nominal.
bool IsOfferedSize(const std::vector<sMEPSize>& sizes, const sMEPSize& size, bool width);

// Whether the size, an element of the list, may be chosen as a width (`width`) or else as a height: it is
// flagged for that use and is the first of its nominal.
bool IsSizeFor(const std::vector<sMEPSize>& sizes, const sMEPSize& size, bool width);

// Of the sizes that may be chosen for the use (IsSizeFor), the one of the largest inner size, the earlier of
// equal ones; null when none may.
const sMEPSize* LargestSizeFor(const std::vector<sMEPSize>& sizes, bool width);

struct sMEPMaterial {
    TXString name; // the name of its file without ".csv"
    double roughness = 0;
    std::vector<sMEPSize> sizes; // in file order

    // The first material of that name, or the first material for an empty name; null for a null list or
    // when nothing matches.
    static sMEPMaterial* GetMaterial(std::vector<sMEPMaterial>* materials, const TXString& name);
    // Whether the two lists hold the same materials in the same order: equal names and roughness, and
    // sizes that do not differ (sMEPSize::operator!=), in the same order.
    static bool CompareVectors(std::vector<sMEPMaterial> first, std::vector<sMEPMaterial> second);
};
