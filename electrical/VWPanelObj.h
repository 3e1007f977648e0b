#pragma once
// Panels: the electrical devices circuits are assigned to (branch panels, switchboards, data panels). A
// panel has a number ("PanelID") from one sequence the three kinds share, given when a wrapper is first
// built on an unnumbered panel; a circuit belongs to the panel whose number its panel ID holds.
//
// Loads travel upward: a panel sums, per phase, the apparent loads of the connectors on its power circuits,
// each weighted by the demand factor of its load classification, and writes the sums into its own first
// primary power connector, which the feeding panel counts like any device connector. CalculatePanels
// therefore computes the power panels fed ones first, in the order the electrical systems service gives.

#include "definitions/Systems.h"
#include "electrical/VWDeviceObj.h"
#include "frame/ParameterLimits.h"
#include "host/HostTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace MEP::Electrical {

// One panel: its object, what its parameters say of it, and the panels it feeds (filled by the
// electrical systems service only).
struct sPanel {
    MCObjectHandle handle = nullptr;
    TXString name;
    int32_t panelId = -1;
    bool limitCircuits = false;
    int32_t maxCircuits = -1;
    int32_t kind = 0; // 12 branch panel, 13 switchboard, 14 data panel, 0 none
    std::vector<MCObjectHandle> fedPanels;
};

} // namespace MEP::Electrical

namespace VWFC::VWObjects {

class VWPanelObj : public VWDeviceObj {
public:
    // The most circuits a panel may be limited to: "MaxCircuits" is typed from 1 to this.
    static constexpr int32_t kMostCircuits = 1000;
    static constexpr VWFC::PluginSupport::ParameterLimit kMaxCircuitsLimit = {"MaxCircuits", 1, kMostCircuits,
                                                                              ""};

    // Reads "PanelID", "LimitCircuits", "MaxCircuits" (raised to 1 and written back when below 1, lowered
    // to kMostCircuits, written back and reported when above) and "PanelName"; an unnumbered panel gets
    // one more than the largest panel number of the drawing.
    explicit VWPanelObj(MCObjectHandle object);

    MEP::Electrical::sPanel GetData() const;
    // Writes -1 into "PanelID": the panel is numbered again when a wrapper is next built on it.
    void RemovePanelID();
    // This panel's three phase sums, written into its first primary power connector (regenerated); a
    // panel without one computes them and writes nothing. A load weighed at 100 % because the demand factor
    // its classification names could not be read (a typo, a value out of range, the file refused whole) or
    // is missing is told in one alert naming the classification, the file, the line and the reason, once
    // while the file stays as it is (sDemandFactor::TellCountedInFullOnce).
    virtual void CalculateLoads();
    double GetLoad(size_t phase) const { return fLoads[phase]; }

    // The electrical circuits whose panel ID is the given one, by place in the panel and then by number;
    // -1 gives the circuits that no panel holds. Only the panel IDs of the other circuits are read.
    static VWFC::Definitions::TSystems GetAssignedCircuits(int32_t panelId);
    // Every electrical circuit, read once, by panel ID, each panel's by place and then by number: what a
    // calculation over every panel reads instead of the circuits of one panel at a time.
    using TCircuitsByPanel = std::map<int32_t, VWFC::Definitions::TSystems>;
    static TCircuitsByPanel CircuitsByPanel();
    // The circuits of the panel ID in the grouping; none when it has none.
    static const VWFC::Definitions::TSystems& CircuitsOf(const TCircuitsByPanel& circuits, int32_t panelId);
    // The panels of the drawing in search order: all for family -1, all but data panels for the power
    // family (0), data panels only for any other family.
    static std::vector<MEP::Electrical::sPanel> GetPanels(uint32_t family);
    // The panels a circuit may be assigned to: all for family -1; for the power family the branch panels
    // and switchboards, none when the circuit's voltage is not defined for its number of poles; for any
    // other family the data panels.
    static std::vector<MEP::Electrical::sPanel> GetPanels(const VWFC::Definitions::sSystem& circuit);
    // The first panel, in search order, whose "PanelID" is the id, asked of the host among the panels
    // holding it: a wrapper is built on that one alone, so no other panel is numbered here. An empty record
    // (no object, no name, ID -1, maximum -1) when there is none, and for -1.
    static MEP::Electrical::sPanel GetPanel(int32_t panelId);
    // The first panel, in search order, whose "PanelID" is the number, asked of the host among the panels
    // holding it, without a wrapper; null when there is none, and for -1.
    static MCObjectHandle PanelNumbered(int32_t panelId);
    // The loads of every branch panel and switchboard, fed panels first; nothing without the electrical
    // systems service or when it finds no power panel. The circuits and the tables are read once for all
    // panels, and the rows of the demand factors' file left out that a load was weighed without are told in
    // one alert, each once while the file stays as it is.
    static void CalculatePanels();
    // Sums the power panels with the numbers anew, each from its own circuits (read once for all when there
    // are several), writes each panel's sums into its primary power connector and passes what changed up
    // through that connector to the panels feeding it, as a LoadsChange does: what a panel's regeneration
    // does, at the cost of the panel's circuits however many panels the drawing holds. Fed panels are summed
    // first, and a panel summed later counts what those below it wrote, so that each writes its connector
    // once. A feeding cycle or a
    // balanced primary connector on the way has every panel calculated instead (once for the step while a
    // PanelLoadsBatch is open). A number no panel holds is passed over, and so is a data panel.
    static void RecountPanels(const std::set<int32_t>& panelIds);
    // Passes an edit of one of the device's connectors on to the panels' sums (a LoadsChange of the
    // connector as it was before the edit and as it now stands). A panel's own connector has every panel
    // calculated instead (once for the step while a PanelLoadsBatch is open).
    static void ConnectorLoadsChanged(MCObjectHandle device, const MEP::Electrical::sConnectorData& before);
    // An edit of an electrical connector's loads, balance or load classification that went round the
    // device's pane (a script, the connector's own pane: the host's state 3): the panel of the power circuit
    // the connector is on, and the power panel whose primary connector it is, are summed anew
    // (RecountPanels; once for the step while a PanelLoadsBatch is open). A balanced connector is regenerated
    // first, so that the sums count the loads it evens out.
    static void ConnectorEdited(MCObjectHandle connector);
    // Records in the open undo event, before anything changes, the panels whose loads count the connectors:
    // the panel of each power circuit they are on, and every panel feeding it, up to the top. Undoing a
    // change of the connectors' circuits then gives the loads back as they were, whatever the panels
    // summed meanwhile. The panels are found by their numbers, without a wrapper, so none is numbered here;
    // while a PanelRecordBatch is open, from one search of the drawing, each recorded once. The connectors
    // are those of the device about to be deleted. True when a panel counts them.
    static bool RecordPanelsCounting(MCObjectHandle deleted,
                                     const std::vector<MEP::Electrical::sConnectorData>& connectors);

    class LoadsChange;

protected:
    // Every panel of the drawing, whatever its layer, in the host's traversal order: asked of the host's
    // index of plug-in objects by type, so that the cost follows the panels, not the drawing.
    static std::vector<MCObjectHandle> SearchPanels();
    // The panels of the drawing by their numbers, without a wrapper (none is numbered here); of two panels
    // with one number, the first found.
    static std::map<int32_t, MCObjectHandle> PanelsByNumber();
    // The records of every panel of the drawing, in search order; a wrapper is built on each, so an
    // unnumbered panel gets its number here.
    static std::vector<MEP::Electrical::sPanel> AllPanels();

    // The electrical tables the loads are weighed with (VWPanelLoads.cpp).
    struct LoadTables;
    // The panel's sums over its power circuits, into fLoads.
    void AddCircuitLoads(const LoadTables& tables, const VWFC::Definitions::TSystems& circuits);
    void SumLoads(const LoadTables& tables, const VWFC::Definitions::TSystems& circuits);
    // SumLoads, and what changed in the primary connector passed on to the panels feeding it, unless the
    // panel feeding it is one of `later`, which sums its circuits anew itself; false when that meets a
    // feeding cycle or a balanced primary connector (this panel's included).
    bool Recount(const LoadTables& tables, const VWFC::Definitions::TSystems& circuits,
                 const std::set<MCObjectHandle>& later);
    // Adds the change to the sums of the panel and, weighed by each primary connector's demand factor, to
    // those of the panels feeding it, each found by its number; false when it meets a feeding cycle (a panel
    // of `passed` again) or a balanced primary connector, whose sums only a calculation of every panel gives.
    static bool ShiftLoads(const LoadTables& tables, MCObjectHandle panel,
                           const std::array<double, 3>& change, std::set<MCObjectHandle> passed = {});

    TXString fPanelName;
    int32_t fPanelID = -1;
    int32_t fMaxCircuits = 1;
    bool fLimitCircuits = false;
    double fLoads[3] = {0, 0, 0};
};

// The panels' sums following a change by the change alone: what some objects, or a circuit, put on each
// panel is taken off before the change and put on again after it, and Apply adds the difference to each
// panel's sums and passes it up through the panel's primary connector, weighed by its demand factor, to the
// panels feeding it. That gives the sums a calculation of every panel gives, at the cost of the objects
// changed however many circuits the panels hold; panels feeding one another, or a balanced primary
// connector on the way, have every panel calculated instead.
class VWPanelObj::LoadsChange {
public:
    LoadsChange();
    ~LoadsChange();
    LoadsChange(const LoadsChange&) = delete;
    LoadsChange& operator=(const LoadsChange&) = delete;

    // The loads of the object's connectors on each power circuit of a panel, each weighed by its demand
    // factor: taken off the circuit's panel before a change of the object's circuits, put on it after.
    void TakeObject(MCObjectHandle object);
    void PutObject(MCObjectHandle object);
    // The same of one connector record, as it was before a change and as it stands after it.
    void TakeConnector(const MEP::Electrical::sConnectorData& connector);
    void PutConnector(const MEP::Electrical::sConnectorData& connector);
    // The weighed loads of the power circuit's connectors taken off one panel and put on another (either -1
    // for none), read from the members the circuit holds now.
    void MoveCircuit(const VWFC::Definitions::sSystem& circuit, int32_t fromPanel, int32_t toPanel);
    // Passes the difference to the panels, recorded into the open undo event; nothing when it is nil. The
    // calculation in its place runs once for the step while a PanelLoadsBatch is open.
    void Apply();

private:
    using TPhases = std::array<double, 3>;
    void AddObject(MCObjectHandle object, double sign);
    void AddConnector(const MEP::Electrical::sConnectorData& connector, double sign);
    void Add(int32_t panelId, const TPhases& loads, double sign);
    const LoadTables& Tables();

    std::unique_ptr<const LoadTables> fTables;
    std::map<int32_t, TPhases> fChange;
};

class VWBranchPanelObj : public VWPanelObj {
public:
    using VWPanelObj::VWPanelObj;
    void ManageIFCData() override {}
};

class VWSwitchBoardObj : public VWPanelObj {
public:
    using VWPanelObj::VWPanelObj;
    void ManageIFCData() override {}
};

class VWDataPanelObj : public VWPanelObj {
public:
    using VWPanelObj::VWPanelObj;
    void ManageIFCData() override {}
};

} // namespace VWFC::VWObjects
