#pragma once
// The errors that several commands, tools and dialogs report in the same words: each shows the host's
// modal critical alert with its title and advice from the string tables and returns when the user closed it.

namespace VWFC::Definitions {

class Alerts {
public:
    static void InvalidObjectsSelected();
    static void NoObjectsSelected();
    static void ShortedNetwork();
    static void NoConnectorsFound();
    static void FlowNotWithinBoundary();
    static void DemandFactorInUse();
    static void NoDemandFactorsFound();
    static void NoVoltageDefinitionsFound();
    static void VoltageInUse();
    static void DuplicatePrimaryRemoved();
    static void CircuitIsFull();
    static void CircuitIsMaxed();
    static void PanelIsMaxed();
    static void CircularChain();
    static void ResourceNotPartOfSystem();
    static void NotEnoughRoomForMEPComponents();
    // The routing tools: a second click on the route's first point, a route finished with one point, and a
    // route whose legs all lack length or run along placeholders already there.
    static void RoutePointOnItsStart();
    static void RouteOfOnePoint();
    static void RouteMadeNoPlaceholder();
};

} // namespace VWFC::Definitions
