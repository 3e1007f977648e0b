#pragma once
// What the circuit diagram's and the panel diagram's event sinks share: the start of a regeneration, which
// marks the object regenerated, empties it, puts it into its class and reads its family and spacings, and
// the panels of that family in feeding order from the electrical systems service, and the limits of the
// spacings. Both diagrams are drawn
// in the object's own coordinates, in plain drawing units.

#include "electrical/IElectricalSystemSupport.h"
#include "host/ParametricEventSink.h"
#include "host/VCOMFunctions.h"

#include <vector>

namespace Zeruzid {

class ElectricalDiagram_EventSink : public VWFC::PluginSupport::VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;

    // A spacing the user changed outside its limits (kDiagramLimits) gets its former value back, with an
    // alert; every other state changes nothing.
    EventResult OnAddState(const ParametricObjectState& state) override;

protected:
    using IElectricalSystemSupport = VazavaZerev::Objects::IElectricalSystemSupport;

    // The host's text codes: justification 1 left, 2 centre, 3 right; vertical alignment 1 top, 3 centre,
    // 5 bottom.
    static constexpr int16_t kLeft = 1;
    static constexpr int16_t kCentre = 2;
    static constexpr int16_t kRight = 3;
    static constexpr int16_t kTop = 1;
    static constexpr int16_t kMiddle = 3;
    static constexpr int16_t kBottom = 5;

    // A text block at the point with the host's justification and vertical alignment, in the object.
    static MCObjectHandle AddText(const TXString& text, const WorldPt& at, int16_t justification,
                                  int16_t verticalAlignment);

    // Starts the regeneration of the object handed to the sink: false, with nothing drawn, when there is no
    // electrical systems service or no panel of the object's family. A feeding cycle is alerted by the
    // service and its panels are missing from fPanels. The caller holds the service for the regeneration.
    bool BeginRegeneration(VCOMPtr<IElectricalSystemSupport>& service);

    // Read by BeginRegeneration; they carry data only within one regeneration.
    double fWidth = 0;
    double fHeight = 0;
    std::vector<MEP::Electrical::sPanel> fPanels;
    IElectricalSystemSupport::THandles fFedPanels;
};

} // namespace Zeruzid
