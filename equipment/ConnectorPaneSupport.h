#pragma once
// What the Object-Info panes that show one current connector of an object share (the equipment pane and the
// electrical device pane): the unlabelled classification pop-up, the numbered choices of fixed pop-ups, the
// current connector of a list and its stepping, the selected objects an edit walks through, the symbol
// assignment under one undo step, and the system buttons of a connector.

#include "connectors/ConnectorRecords.h"
#include "definitions/MEPTypes.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "host/CGenericParamProvider.h"
#include "host/ProviderShapePane.h"
#include "host/TXString2TXStringSTLUnsortedMap.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace Zeruzid {

// A pop-up the pane fills from the drawing's definitions, without label and bound to no parameter of the
// object shown: its value is a connector's.
class UnlabelledPopup : public VWFC::PluginSupport::CShapePaneWidgetCustomPopup {
public:
    UnlabelledPopup(const char* name, VWFC::PluginSupport::eCustomPopup kind)
        : CShapePaneWidgetCustomPopup(name, {}, kind, true) {}

    VWFC::PluginSupport::CWidgetsEditProvider::CWidget
    OnAddWidget(VWFC::PluginSupport::CWidgetsEditProvider& rows, int indent) override;
};

// A text of the host's string file.
TXString HostText(const char* file, const char* key);

// The choices of a fixed pop-up: keys "0", "1", ... with the texts of the "Global" keys.
std::vector<sTXString2TXStringSTLUnsortedMap> NumberedChoices(std::initializer_list<const char*> keys);

// The current record of a list: the one at the index modulo the list's length; null for an empty list.
template <class Record> const Record* CurrentRecord(const std::vector<Record>& records, uint64_t index) {
    return records.empty() ? nullptr : &records[size_t(index % records.size())];
}

// Makes the first primary record current; without one the index stays.
template <class Record> void MoveToPrimary(const std::vector<Record>& records, uint64_t& index) {
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].base.primary) {
            index = i;
            return;
        }
}

// "2/3" for the second of three connectors.
TXString ConnectorCounterText(size_t position, size_t count);

// Steps the current index of a list of `count` connectors (count > 0) for the selector part pressed:
// previous wraps from the first to the last, next from the last to the first, "mark again" keeps it. False,
// with the host's own answer handed back, for any other part.
bool StepConnectorIndex(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change, uint64_t& index,
                        size_t count);
// Marks the connector's position, lifted to the active layer's elevation, with the host's marker.
void MarkConnector(VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change,
                   const VWFC::VWObjects::sConnectorBaseData& connector);

// The objects an edit of the pane applies to: the object shown, then the selected objects of its type that
// the host's walk names, after it and before it. A style's record format, and an edit naming neither
// direction, take the object alone.
std::vector<MCObjectHandle>
ObjectsOfChange(MCObjectHandle object, const VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change,
                bool recordFormat);
// Under one undo step, records each object before and after `set` changes its parameters; a plug-in object
// then gets "__ReloadConnectors" as given and is regenerated.
void ChangeSymbolParameters(const std::vector<MCObjectHandle>& objects,
                            const std::function<void(VWFC::Tools::CGenericParamProvider&)>& set,
                            bool reloadConnectors);

// Opens for editing the symbol definition that the object's parameter names; nothing when it names none.
void EditSymbolNamedBy(MCObjectHandle object, const char* parameter);

// Makes the stored system that the connector is assigned to the discipline's active system and chooses the
// discipline's system tool; nothing without the systems service, a connector or its stored system.
void EditConnectorSystem(MEP::eDiscipline discipline, const VWFC::VWObjects::sConnectorBaseData* connector);
// Takes the connector out of its system, `recorded` recorded before and after in the open undo event; false
// for a null connector or an object that is no connector.
bool RemoveConnectorFromSystem(MCObjectHandle connector, MCObjectHandle recorded);

} // namespace Zeruzid
