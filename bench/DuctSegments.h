#pragma once
// A drawing of N duct segments, each a 400 × 200 supply-air duct (or a round one 250 across) with a flow, by
// default 6 m long side by side 1 m apart, not yet regenerated.

#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/DuctSettings.h"
#include "definitions/FamilyTypes.h"
#include "standin/application/Application.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

// The metric ducting settings (air properties) and a supply-air family type computed with Altshul-Tsal, as
// a drawing has them once its settings were verified and a method chosen.
inline void PrepareDucting() {
    VWFC::Definitions::DuctSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
    VWFC::Definitions::sFamilyType supplyAir = VWFC::Definitions::FamilyTypes::Get(MEP::kDucting, 0, 0);
    supplyAir.calculationMethod = TXString(VWIIDToText(Zeruzid::IID_IDuctSizingSupport_AltshulTsal, false));
    VWFC::Definitions::FamilyTypes::Edit(MEP::kDucting, supplyAir);
}

// The ends of the k-th segment.
using SegmentEnds = std::function<std::array<WorldPt3, 2>(int k)>;

inline std::array<WorldPt3, 2> SideBySide(int k) {
    const double y = 1000.0 * k;
    return {{{0, y, 2800}, {6000, y, 2800}}};
}

inline std::vector<MCObjectHandle> DrawSegments(Standin::Application& app, int count,
                                                const SegmentEnds& ends = SideBySide, bool round = false) {
    PrepareDucting();
    Standin::Document& document = app.Doc();
    std::vector<MCObjectHandle> segments;
    for (int k = 0; k < count; ++k) {
        HostObject* path = document.CreateObject(ObjectKinds::Polygon3D);
        const auto [start, end] = ends(k);
        path->points = {start, end};
        HostObject* segment = app.SDK().CreateCustomObjectPath("QV_DuctComponent", path);
        HostObject* record = Standin::Document::ParametricRecord(segment);
        const std::pair<const char*, const char*> values[] = {
            {"ComponentType", "1"},
            {"Shape", round ? "0" : "1"},
            {"Width", round ? "250" : "400"},
            {"Height", "200"},
            {"Family", "0"},
            {"FamilyType", "0"},
            {"AdditionalFlow", "500000000"},
        };
        for (const auto& [field, value] : values)
            Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, field), value);
        segments.push_back(segment);
    }
    return segments;
}
