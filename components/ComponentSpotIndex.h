#pragma once
// The joinable components of the drawing, read once per discipline in drawing order with their connection
// spots and filed in a plan grid of 2 m squares: a walk over a network asks for the components near a
// component's spots instead of comparing it with every component of the drawing, and stays linear in the
// network. Each candidate is filed in every square that its spots' extent, widened by the connection
// tolerance, covers; every spot that can meet a candidate (on one of its spots, or on the line between its
// first two) lies in that extent. The index reads the drawing as it is when a discipline is first asked for.

#include "components/ConnectionSpots.h"

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace VWFC::VWObjects::ConnectionSpots {

class SpotGrid {
public:
    void Add(size_t index, const Spots& spots);
    // The candidates filed near any of the spots, each once, in the order they were added.
    std::vector<size_t> Near(const Spots& spots) const;

private:
    std::unordered_map<uint64_t, std::vector<size_t>> fSquares;
    std::vector<size_t> fEverywhere; // filed over too many squares, or without a finite extent
};

// The joinable components of one discipline, in the order of the drawing, with their spots (their wrappers
// dropped).
struct sDisciplineSpots {
    std::vector<sCandidate> candidates;
    std::unordered_map<MCObjectHandle, size_t> indexOf;
    SpotGrid grid;
};

class ComponentSpotIndex {
public:
    sDisciplineSpots& Of(MEP::eDiscipline discipline);
    // The components of the discipline filed near the spots, in drawing order.
    std::vector<MCObjectHandle> Near(MEP::eDiscipline discipline, const Spots& spots);

private:
    std::map<MEP::eDiscipline, sDisciplineSpots> fDisciplines;
};

} // namespace VWFC::VWObjects::ConnectionSpots
