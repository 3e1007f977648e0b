// The registration order: the host learns of the classes in exactly this order, and every entry call is
// offered to all entries, one after another, whatever an earlier entry did. The number after each entry
// is its place in the full order of the module's classes.

#include "annotation/AnnotationIdentifiers.h"
#include "annotation/CClassLegendObj.h"
#include "annotation/CClassLegendObj_DefTool.h"
#include "annotation/CMEPLabelToolDef.h"
#include "annotation/CMenu_WorksheetManager.h"
#include "annotation/IObjUpdateSupport_Labels.h"
#include "annotation/MEPSegmentLabel.h"
#include "components/CMenu_ConvertToMEPComponent.h"
#include "components/CMenu_ConvertToMEPComponentGroup.h"
#include "components/CMenu_ManageInsulation.h"
#include "components/CableCarrierComponent.h"
#include "components/ComponentToolDefs.h"
#include "components/DuctComponent.h"
#include "components/FlexibleSegmentTools.h"
#include "components/InsulationObject.h"
#include "components/LiningObject.h"
#include "components/PipeComponent.h"
#include "connectors/CMenu_CreateSystem.h"
#include "connectors/CMenu_InsertConnector.h"
#include "connectors/ConnectorToolDefs.h"
#include "connectors/ConnectorTypes.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/IObjUpdateSupport_MEPConnector.h"
#include "connectors/SystemToolDefs.h"
#include "definitions/CMenu_DuctSizing.h"
#include "definitions/CustomUnitsSupport.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/DimensioningMethods.h"
#include "definitions/FrictionFactorMethods.h"
#include "definitions/MEPCalculationSupport.h"
#include "definitions/MEPMaterialSupport.h"
#include "definitions/MEPTransferSupport.h"
#include "definitions/ObjUpdateSupportUnits.h"
#include "electrical/CMenu_OEP.h"
#include "electrical/CircuitDiagram.h"
#include "electrical/ElectricalCircuit.h"
#include "electrical/ElectricalDeviceTypes.h"
#include "electrical/ElectricalIdentifiers.h"
#include "electrical/IElectricalSystemSupport.h"
#include "electrical/IObjUpdateSupport_ElectricalDevice.h"
#include "electrical/PanelDiagram.h"
#include "equipment/CRadiatorObj.h"
#include "equipment/CRadiatorObj_DefTool.h"
#include "equipment/EquipmentToolDefs.h"
#include "equipment/EquipmentTypes.h"
#include "frame/CMenu_SelectSimilar.h"
#include "frame/CObjUpdateSupport.h"
#include "frame/DisciplineMarkers.h"
#include "frame/ExtensionRegistration.h"
#include "frame/FrameIdentifiers.h"
#include "frame/IObjUpdateSupport_Tools.h"
#include "frame/IObjUpdateSupport_UIDComponent.h"
#include "frame/SystemTest_Zeruzid.h"
#include "frame/VWExtensionVSFunctions_Zeruzid.h"
#include "organisation/CMenu_AOE.h"
#include "organisation/CMenu_ManageOA.h"
#include "organisation/CMenu_OrganisationRecords.h"
#include "organisation/CRecordUpdateSupport.h"
#include "organisation/IRecordAttachSupport.h"
#include "organisation/OrganisationIdentifiers.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/IObjUpdateSupport_MEPPlaceholder.h"
#include "placeholders/PlaceholderToolDefs.h"
#include "placeholders/PlaceholderTypes.h"
#include "placeholders/PlaceholdersIdentifiers.h"
#include "services/CMenu_CreateWorkspace_Korvix.h"
#include "services/CMenu_Defaults.h"
#include "services/CMenu_PathManager.h"
#include "settings_dialogs/CMenu_DuctSettings.h"
#include "settings_dialogs/CMenu_ElectricalSettings.h"
#include "settings_dialogs/CMenu_PipingSettings.h"
#include "symbols/ArrayObject.h"
#include "symbols/CMenu_ConvertToArrayObject.h"
#include "symbols/CMenu_ConvertToSymbolObject.h"
#include "symbols/CMenu_ReplaceSymbol.h"
#include "symbols/Guideline.h"
#include "symbols/Guideline_DefTool.h"
#include "symbols/IObjUpdateSupport_ArrayObject.h"
#include "symbols/SymbolObject.h"
#include "symbols/SymbolObjectDefTool.h"
#include "voids/CMenu_ProvisionForVoids.h"
#include "voids/IHvan_VoidTypeDefinition_Placeholders.h"
#include "voids/VoidObject.h"
#include "voids/VoidsIdentifiers.h"

namespace Zeruzid::Registration {

// Offers one host call to the 139 entries below, in place order. There is no loop, test or early
// return here, so an entry that does not recognise the call has to leave inOutInterface and reply
// as it found them, or it would wipe out what an earlier entry answered. Nothing is returned: an
// answer reaches the caller through those two references, which this function neither resets nor
// reads between entries. A class joins the module by getting one entry here, with the headers for
// its type and identifiers included above. Listing a class twice would offer it the same call
// twice.
void OfferToEntries(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOutInterface,
                    CallBackBlock* callbackBlock, VCOMError& reply) {
    using namespace VazavaZerev::Extension;
    using namespace VazavaZerev::Math;
    using namespace VazavaZerev::Objects;
    // The two tags are passed as template arguments, so they must be compile-time constants; an
    // ordinary non-const local would not compile there. They choose how an entry makes its class.
    // In this table GroupMemberEntry and ServiceEntry take a tag, while ExtensionEntry and
    // SystemTestEntry take only the class.
    constexpr auto kDefault = MadeWith::DefaultConstructor;
    // Nine entries carry this tag: places 14, 15, 17, 28, 29, 30, 37, 49 and 50. The other twenty
    // tagged entries use kDefault. The choice belongs to the class and not to its group, so look
    // at the constructors of a class before changing its tag.
    constexpr auto kCallback = MadeWith::CallbackBlock;
    // Bundles the six parameters once, in the order in which the long form passes them, so that an
    // entry can be written with one argument in their place. The braces fill the bundle by
    // position, so the order here has to follow EntryCall. Both forms appear below and hand over
    // the same call: the short form puts call first and the identifiers after it, the long form
    // puts the identifiers first and the six parameters after them.
    const EntryCall call{action, moduleInfo, iid, inOutInterface, callbackBlock, reply};

    // An ExtensionEntry is given a class and the group for its kind: menu, tool, parametric object
    // or script functions. No identifier of the class itself is passed, unlike in the group member
    // and service entries, so the group is the one thing to get right here. A menu class listed
    // under GROUPID_ExtensionTool would be offered as the wrong kind.
    ExtensionEntry<Zeruzid::CMenu_PathManager>(GROUPID_ExtensionMenu, action, moduleInfo, iid, inOutInterface,
                                               callbackBlock, reply); // 1
    ExtensionEntry<Zeruzid::CMenu_WorksheetManager>(GROUPID_ExtensionMenu, action, moduleInfo, iid,
                                                    inOutInterface, callbackBlock, reply); // 2
    ExtensionEntry<Zeruzid::CMenu_Defaults>(GROUPID_ExtensionMenu, action, moduleInfo, iid, inOutInterface,
                                            callbackBlock, reply); // 3
    // The one SystemTestEntry in the table. It passes the identifier of the test class and no
    // group, and takes no tag. It holds place 4 in the order like any other entry, so removing it
    // would move all later entries up by one.
    SystemTestEntry<SystemTests::SystemTest_Zeruzid>(IID_SystemTest_Zeruzid, action, moduleInfo, iid,
                                                     inOutInterface, callbackBlock, reply); // 4
    // A group member needs two identifiers: first the group it is found under, then its own. In
    // the long form the requested iid follows as a third, after action and moduleInfo, so keep the
    // sequence group, own identifier, requested iid when copying an entry. This is the only member
    // of GROUPID_VoidTypeDefinitions in the table.
    GroupMemberEntry<IHvan_VoidTypeDefinition_Placeholders, kDefault>(
        call, GROUPID_VoidTypeDefinitions, IID_IHvan_VoidTypeDefinition_Placeholders); // 5
    ExtensionEntry<Zeruzid::CMenu_ProvisionForVoids>(call, GROUPID_ExtensionMenu);     // 6
    // The table has no tool entry for this object; what stands next to it is the menu entry at
    // place 6. A parametric object therefore does not need a tool beside it to be listed.
    ExtensionEntry<Zeruzid::Void>(call, GROUPID_ExtensionParametric);                  // 7
    // Three tools come first and their three objects follow in the same sequence, so a tool and
    // its object lie three places apart: 8 goes with 11, 9 with 12 and 10 with 13. Most later
    // pairs stand side by side instead. Keep both runs in step when adding a kind of placeholder.
    ExtensionEntry<Zeruzid::CDuctPlaceholderToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                     inOutInterface, callbackBlock, reply); // 8
    ExtensionEntry<Zeruzid::CPipePlaceholderToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                     inOutInterface, callbackBlock, reply); // 9
    ExtensionEntry<Zeruzid::CCableCarrierPlaceholderToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                             inOutInterface, callbackBlock, reply); // 10
    ExtensionEntry<Zeruzid::DuctPlaceholder>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                             inOutInterface, callbackBlock, reply); // 11
    ExtensionEntry<Zeruzid::PipePlaceholder>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                             inOutInterface, callbackBlock, reply); // 12
    ExtensionEntry<Zeruzid::CableCarrierPlaceholder>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                     inOutInterface, callbackBlock, reply); // 13
    // This member of GROUPID_ObjUpdateSupport stands apart from the other nine, which fill places
    // 28 to 36. Whoever changes something for the whole group has to include this entry as well,
    // as it is easy to miss among the placeholder classes.
    GroupMemberEntry<IObjUpdateSupport_MEPPlaceholder, kCallback>(
        GROUPID_ObjUpdateSupport, IID_IObjUpdateSupport_MEPPlaceholder, action, moduleInfo, iid,
        inOutInterface, callbackBlock,
        reply); // 14
    // A ServiceEntry passes the identifier of the class and no group, so within this table the
    // class is known by that identifier alone. Pairing a class with the identifier of another
    // would still look right at a glance, so check that both names match after copying an entry.
    ServiceEntry<IMEPPlaceholderSupport, kCallback>(IID_IMEPPlaceholderSupport, action, moduleInfo, iid,
                                                    inOutInterface, callbackBlock, reply); // 15
    ExtensionEntry<Zeruzid::CMenu_OrganisationRecords>(call, GROUPID_ExtensionMenu);       // 16
    // The short form of a service entry: call first, then the identifier of the class. It carries
    // the same information as the long form just above at place 15, so an entry can be rewritten
    // from one form to the other without changing its place, tag or identifier.
    ServiceEntry<IRecordAttachSupport, kCallback>(call, IID_IRecordAttachSupport);         // 17
    ExtensionEntry<Zeruzid::CMenu_DuctSizing>(GROUPID_ExtensionMenu, action, moduleInfo, iid, inOutInterface,
                                              callbackBlock, reply); // 18
    ExtensionEntry<Zeruzid::CMenu_CreateWorkspace_Korvix>(GROUPID_ExtensionMenu, action, moduleInfo, iid,
                                                          inOutInterface, callbackBlock, reply); // 19
    ExtensionEntry<Zeruzid::CMenu_SelectSimilar>(GROUPID_ExtensionMenu, action, moduleInfo, iid,
                                                 inOutInterface, callbackBlock, reply); // 20
    ExtensionEntry<Zeruzid::CMenu_ManageInsulation>(GROUPID_ExtensionMenu, action, moduleInfo, iid,
                                                    inOutInterface, callbackBlock, reply); // 21
    ExtensionEntry<Zeruzid::CMenu_CreateSystem>(GROUPID_ExtensionMenu, action, moduleInfo, iid,
                                                inOutInterface, callbackBlock, reply); // 22
    ExtensionEntry<Zeruzid::CMenu_InsertConnector>(GROUPID_ExtensionMenu, action, moduleInfo, iid,
                                                   inOutInterface, callbackBlock, reply); // 23
    // These three system tools, places 24 to 26, have no parametric entry of their own anywhere in
    // the table, unlike the placeholder tools at 8 to 10. Do not take the next entries for their
    // objects: place 27 already belongs to a group member of another kind.
    ExtensionEntry<Zeruzid::CPipeSystemToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                inOutInterface, callbackBlock, reply); // 24
    ExtensionEntry<Zeruzid::CDuctSystemToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                inOutInterface, callbackBlock, reply); // 25
    ExtensionEntry<Zeruzid::CElectricalSystemToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                      inOutInterface, callbackBlock, reply); // 26
    // The only entry under GROUPID_TransferSupport. It is a group member and not a service, so it
    // passes both the group and its own identifier even though the group has a single member here.
    GroupMemberEntry<IMEPTransferSupport, kDefault>(GROUPID_TransferSupport, IID_IMEPTransferSupport, action,
                                                    moduleInfo, iid, inOutInterface, callbackBlock,
                                                    reply); // 27
    // Places 28 to 36 are nine members of GROUPID_ObjUpdateSupport in a row. Because the host
    // learns of classes in table order, swapping two of them changes the order in which it learns
    // of the members of this group. Each has its own identifier next to the shared group, and that
    // second identifier is what tells them apart.
    GroupMemberEntry<CObjUpdateSupport, kCallback>(GROUPID_ObjUpdateSupport, IID_CObjUpdateSupport, action,
                                                   moduleInfo, iid, inOutInterface, callbackBlock,
                                                   reply); // 28
    GroupMemberEntry<CRecordUpdateSupport, kCallback>(call, GROUPID_ObjUpdateSupport,
                                                      IID_CRecordUpdateSupport); // 29
    GroupMemberEntry<IObjUpdateSupport_Tools, kCallback>(GROUPID_ObjUpdateSupport,
                                                         IID_IObjUpdateSupport_Tools, action, moduleInfo, iid,
                                                         inOutInterface, callbackBlock,
                                                         reply); // 30
    // The tag changes here in the middle of the group: 28 to 30 use kCallback and 31 to 36 use
    // kDefault. An entry copied from the wrong half of the run would bring the wrong tag along,
    // although group and layout look the same.
    GroupMemberEntry<IObjUpdateSupport_Units, kDefault>(GROUPID_ObjUpdateSupport, IID_IObjUpdateSupport_Units,
                                                        action, moduleInfo, iid, inOutInterface,
                                                        callbackBlock,
                                                        reply); // 31
    GroupMemberEntry<IObjUpdateSupport_UIDComponent, kDefault>(GROUPID_ObjUpdateSupport,
                                                               IID_IObjUpdateSupport_UIDComponent, action,
                                                               moduleInfo, iid, inOutInterface, callbackBlock,
                                                               reply); // 32
    // The identifier is written with Zeruzid:: here and at places 34 and 36, while the neighbours
    // leave it out. Unqualified names are looked up in Zeruzid::Registration and Zeruzid first,
    // and only then among the names brought in by the using directives at the top of the function.
    // A name declared in Zeruzid therefore hides one of the same spelling from those other
    // namespaces.
    GroupMemberEntry<IObjUpdateSupport_Labels, kDefault>(call, GROUPID_ObjUpdateSupport,
                                                         Zeruzid::IID_IObjUpdateSupport_Labels); // 33
    GroupMemberEntry<IObjUpdateSupport_ElectricalDevice, kDefault>(
        GROUPID_ObjUpdateSupport, Zeruzid::IID_IObjUpdateSupport_ElectricalDevice, action, moduleInfo, iid,
        inOutInterface, callbackBlock, reply); // 34
    GroupMemberEntry<IObjUpdateSupport_MEPConnector, kDefault>(GROUPID_ObjUpdateSupport,
                                                               IID_IObjUpdateSupport_MEPConnector, action,
                                                               moduleInfo, iid, inOutInterface, callbackBlock,
                                                               reply); // 35
    GroupMemberEntry<IObjUpdateSupport_ArrayObject, kDefault>(
        call, GROUPID_ObjUpdateSupport,
        Zeruzid::IID_IObjUpdateSupport_ArrayObject); // 36
    // Places 37 and 38 are both services written in the same way, yet they differ in their tag:
    // kCallback for the first and kDefault for the second. As in the update support group, the tag
    // has to be checked class by class and cannot be taken from the line above.
    ServiceEntry<IMEPMaterialSupport, kCallback>(IID_IMEPMaterialSupport, action, moduleInfo, iid,
                                                 inOutInterface, callbackBlock, reply); // 37
    ServiceEntry<IMEPSystemSupport, kDefault>(IID_IMEPSystemSupport, action, moduleInfo, iid, inOutInterface,
                                              callbackBlock, reply); // 38
    // Places 39 to 43 are the five members of GROUPID_CalculationMethods, one for ducts and four
    // for pipes. They share one group, so the group alone does not separate duct methods from pipe
    // methods; the identifier of each class does. A further method joins by another entry with the
    // same group and an identifier of its own.
    GroupMemberEntry<IDuctSizingSupport_AltshulTsal, kDefault>(GROUPID_CalculationMethods,
                                                               IID_IDuctSizingSupport_AltshulTsal, action,
                                                               moduleInfo, iid, inOutInterface, callbackBlock,
                                                               reply); // 39
    GroupMemberEntry<IPipeSizingSupport_Zigrang, kDefault>(GROUPID_CalculationMethods,
                                                           IID_IPipeSizingSupport_Zigrang, action, moduleInfo,
                                                           iid, inOutInterface, callbackBlock, reply); // 40
    // The class without a suffix is a full member of the group with its own identifier, on the
    // same footing as 40, 42 and 43. Its entry does not cover the suffixed classes, and theirs do
    // not cover it: each must be listed to be offered the call.
    GroupMemberEntry<IPipeSizingSupport, kDefault>(GROUPID_CalculationMethods, IID_IPipeSizingSupport, action,
                                                   moduleInfo, iid, inOutInterface, callbackBlock,
                                                   reply); // 41
    GroupMemberEntry<IPipeSizingSupport_Haaland, kDefault>(GROUPID_CalculationMethods,
                                                           IID_IPipeSizingSupport_Haaland, action, moduleInfo,
                                                           iid, inOutInterface, callbackBlock, reply); // 42
    GroupMemberEntry<IPipeSizingSupport_Serghide, kDefault>(GROUPID_CalculationMethods,
                                                            IID_IPipeSizingSupport_Serghide, action,
                                                            moduleInfo, iid, inOutInterface, callbackBlock,
                                                            reply); // 43
    // Electrical, ducting and piping each get a service entry, places 44 to 46. No group is
    // passed, so this table gives no group under which the three could be found together; each is
    // reached by its own identifier. That sets them apart from the calculation methods before them
    // and the sizing methods after them.
    ServiceEntry<IHvan_Electrical_Base, kDefault>(IID_IHvan_Electrical_Base, action, moduleInfo, iid,
                                                  inOutInterface, callbackBlock, reply); // 44
    ServiceEntry<IHvan_Ducting_Base, kDefault>(IID_IHvan_Ducting_Base, action, moduleInfo, iid,
                                               inOutInterface, callbackBlock, reply); // 45
    ServiceEntry<IHvan_Piping_Base, kDefault>(IID_IHvan_Piping_Base, action, moduleInfo, iid, inOutInterface,
                                              callbackBlock, reply); // 46
    // Velocity and friction are the two members of GROUPID_SizingMethods. This is a different
    // group from GROUPID_CalculationMethods at 39 to 43, although the class names there also speak
    // of sizing. A new class has to be put under the group whose interface it serves, not under
    // the one that merely sounds closer.
    GroupMemberEntry<IHvan_Dimensioning_Velocity, kDefault>(GROUPID_SizingMethods,
                                                            IID_IHvan_Dimensioning_Velocity, action,
                                                            moduleInfo, iid, inOutInterface, callbackBlock,
                                                            reply); // 47
    GroupMemberEntry<IHvan_Dimensioning_Friction, kDefault>(GROUPID_SizingMethods,
                                                            IID_IHvan_Dimensioning_Friction, action,
                                                            moduleInfo, iid, inOutInterface, callbackBlock,
                                                            reply); // 48
    // Both this service and the next, places 49 and 50, use kCallback. They end the run of
    // services and group members that began at place 27; from 51 to 138 there are only
    // ExtensionEntry lines, which take no tag.
    ServiceEntry<ICustomUnitsSupport, kCallback>(IID_ICustomUnitsSupport, action, moduleInfo, iid,
                                                 inOutInterface, callbackBlock, reply); // 49
    ServiceEntry<IMEPCalculationSupport, kCallback>(IID_IMEPCalculationSupport, action, moduleInfo, iid,
                                                    inOutInterface, callbackBlock, reply); // 50
    // The only entry under GROUPID_ExtensionVSFunctions. It uses the same template as menus, tools
    // and objects, and only the group marks it as a different kind of extension.
    ExtensionEntry<Zeruzid::VWExtensionVSFunctions_Zeruzid>(GROUPID_ExtensionVSFunctions, action, moduleInfo,
                                                            iid, inOutInterface, callbackBlock, reply); // 51
    // From here on a tool is often followed directly by its object, as with 52 and 53, 54 and 55,
    // or 56 and 57. The pairing is one of position only: neither entry names the other, so nothing
    // in this function notices if one half is moved or left out.
    ExtensionEntry<Zeruzid::Guideline_DefTool>(call, GROUPID_ExtensionTool);                            // 52
    ExtensionEntry<Zeruzid::Guideline>(call, GROUPID_ExtensionParametric);                              // 53
    ExtensionEntry<Zeruzid::CRadiatorObj_DefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                  inOutInterface, callbackBlock, reply); // 54
    ExtensionEntry<Zeruzid::CRadiatorObj>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                          inOutInterface, callbackBlock, reply);       // 55
    ExtensionEntry<Zeruzid::SymbolObjectDefTool>(call, GROUPID_ExtensionTool);         // 56
    ExtensionEntry<Zeruzid::SymbolObject>(call, GROUPID_ExtensionParametric);          // 57
    ExtensionEntry<Zeruzid::CMenu_ConvertToSymbolObject>(call, GROUPID_ExtensionMenu); // 58
    // No tool is listed for this object. The menu entry at place 60 follows it, just as the menu
    // entry at 58 follows the tool and object at 56 and 57. The two groups of entries look alike
    // but are not the same size, three places against two.
    ExtensionEntry<Zeruzid::ArrayObject>(call, GROUPID_ExtensionParametric);           // 59
    ExtensionEntry<Zeruzid::CMenu_ConvertToArrayObject>(call, GROUPID_ExtensionMenu);  // 60
    ExtensionEntry<Zeruzid::CClassLegendObj_DefTool>(call, GROUPID_ExtensionTool);     // 61
    ExtensionEntry<Zeruzid::CClassLegendObj>(call, GROUPID_ExtensionParametric);       // 62
    ExtensionEntry<Zeruzid::CMenu_AOE>(call, GROUPID_ExtensionMenu);                   // 63
    ExtensionEntry<Zeruzid::CMenu_ReplaceSymbol>(call, GROUPID_ExtensionMenu);         // 64
    // Places 65 to 72 are four tool and object pairs, with the tool on the odd place and the
    // object on the even one: 65 and 66, 67 and 68, 69 and 70, 71 and 72. The electrical run from
    // 100 on has it the other way round, so the parity of a place does not tell the kind of a
    // class.
    ExtensionEntry<Zeruzid::DuctAccessoryDefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                  inOutInterface, callbackBlock,
                                                  reply); // 65
    ExtensionEntry<Zeruzid::DuctAccessory>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                           inOutInterface, callbackBlock,
                                           reply); // 66
    ExtensionEntry<Zeruzid::PipeAccessoryDefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                  inOutInterface, callbackBlock,
                                                  reply); // 67
    ExtensionEntry<Zeruzid::PipeAccessory>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                           inOutInterface, callbackBlock,
                                           reply); // 68
    ExtensionEntry<Zeruzid::PlumbingFixtureDefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                    inOutInterface, callbackBlock,
                                                    reply); // 69
    ExtensionEntry<Zeruzid::PlumbingFixture>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                             inOutInterface, callbackBlock,
                                             reply); // 70
    ExtensionEntry<Zeruzid::MechanicalEquipmentDefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                        inOutInterface, callbackBlock,
                                                        reply); // 71
    ExtensionEntry<Zeruzid::MechanicalEquipment>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                 inOutInterface, callbackBlock,
                                                 reply); // 72
    // This tool and the one at place 77 have no parametric entry of their own in the table. Three
    // settings menus, 74 to 76, stand between the two, so the flexible segment tools are not
    // adjacent and need to be looked up separately.
    ExtensionEntry<Zeruzid::DuctFlexSegment_DefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                     inOutInterface, callbackBlock, reply); // 73
    ExtensionEntry<Zeruzid::CMenu_DuctSettings>(call, GROUPID_ExtensionMenu);               // 74
    ExtensionEntry<Zeruzid::CMenu_PipingSettings>(call, GROUPID_ExtensionMenu);             // 75
    ExtensionEntry<Zeruzid::CMenu_ElectricalSettings>(call, GROUPID_ExtensionMenu);         // 76
    ExtensionEntry<Zeruzid::PipeFlexibleSegment_DefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                         inOutInterface, callbackBlock, reply); // 77
    // Unlike the pipe and duct tools at 92 and 93, this tool is followed at once by its object at
    // place 79. The cable carrier classes are therefore not found among the other component
    // entries from 92 to 97.
    ExtensionEntry<Zeruzid::CCableCarrierToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                  inOutInterface, callbackBlock, reply); // 78
    ExtensionEntry<Zeruzid::CableCarrierComponent>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                   inOutInterface, callbackBlock, reply); // 79
    ExtensionEntry<Zeruzid::CMEPLabelToolDef>(call, GROUPID_ExtensionTool);               // 80
    ExtensionEntry<Zeruzid::MEPSegmentLabel>(call, GROUPID_ExtensionParametric);          // 81
    // The two conversion menus, 82 and 83, come before DuctComponent and PipeComponent at 96 and
    // 97, while the symbol and array conversion menus come after their objects. The table has no
    // general rule that an object is listed before a menu that names it.
    ExtensionEntry<Zeruzid::CMenu_ConvertToMEPComponent>(GROUPID_ExtensionMenu, action, moduleInfo, iid,
                                                         inOutInterface, callbackBlock, reply); // 82
    ExtensionEntry<Zeruzid::CMenu_ConvertToMEPComponentGroup>(GROUPID_ExtensionMenu, action, moduleInfo, iid,
                                                              inOutInterface, callbackBlock, reply); // 83
    // Four connector pairs fill places 84 to 91, tool on the even place and object on the odd one.
    // With 84 as the start, the pair numbered n from zero takes 84 + 2n and 85 + 2n: the
    // electrical connector, n = 2, has its tool at 88 and its object at 89.
    ExtensionEntry<Zeruzid::DuctConnector_ToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                   inOutInterface, callbackBlock, reply); // 84
    ExtensionEntry<Zeruzid::DuctConnector>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                           inOutInterface, callbackBlock, reply); // 85
    ExtensionEntry<Zeruzid::PipeConnector_ToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                   inOutInterface, callbackBlock, reply); // 86
    ExtensionEntry<Zeruzid::PipeConnector>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                           inOutInterface, callbackBlock, reply); // 87
    ExtensionEntry<Zeruzid::ElectricalConnector_ToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                         inOutInterface, callbackBlock, reply); // 88
    ExtensionEntry<Zeruzid::ElectricalConnector>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                 inOutInterface, callbackBlock, reply); // 89
    ExtensionEntry<Zeruzid::CableCarrierConnector_ToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                           inOutInterface, callbackBlock, reply); // 90
    ExtensionEntry<Zeruzid::CableCarrierConnector>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                   inOutInterface, callbackBlock, reply); // 91
    // The component tools run pipe then duct, but their objects further down run duct then pipe,
    // with two other objects in between. So tool 92 goes with object 97, and tool 93 with object
    // 96. Lining the two runs up by position would pair the wrong classes.
    ExtensionEntry<Zeruzid::CPipeComponentToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                   inOutInterface, callbackBlock, reply); // 92
    ExtensionEntry<Zeruzid::CDuctComponentToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                   inOutInterface, callbackBlock, reply); // 93
    // Insulation and lining, places 94 and 95, are parametric objects without a tool entry in this
    // table. They separate the component tools from the component objects, so the usual step from
    // a tool to the next line does not work here.
    ExtensionEntry<Zeruzid::InsulationObject>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                              inOutInterface, callbackBlock, reply); // 94
    ExtensionEntry<Zeruzid::LiningObject>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                          inOutInterface, callbackBlock, reply); // 95
    ExtensionEntry<Zeruzid::DuctComponent>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                           inOutInterface, callbackBlock, reply); // 96
    ExtensionEntry<Zeruzid::PipeComponent>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                           inOutInterface, callbackBlock, reply);           // 97
    ExtensionEntry<Zeruzid::CMenu_ManageOA>(call, GROUPID_ExtensionMenu);                   // 98
    ExtensionEntry<Zeruzid::CMenu_OEP>(call, GROUPID_ExtensionMenu);                        // 99
    // Places 100 to 135 are eighteen pairs, each with the tool on the even place and the object on
    // the next odd one. This first pair comes from MEP::Electrical while the others are named in
    // Zeruzid, so copying these two lines for a new Zeruzid class also means changing the
    // namespace.
    ExtensionEntry<MEP::Electrical::ElectricalDevice_ToolDef>(call, GROUPID_ExtensionTool); // 100
    ExtensionEntry<MEP::Electrical::ElectricalDevice>(call, GROUPID_ExtensionParametric);   // 101
    ExtensionEntry<Zeruzid::ElectricalFixture_ToolDef>(call, GROUPID_ExtensionTool);        // 102
    ExtensionEntry<Zeruzid::ElectricalFixture>(call, GROUPID_ExtensionParametric);          // 103
    ExtensionEntry<Zeruzid::ElectricalSwitch_ToolDef>(call, GROUPID_ExtensionTool);         // 104
    ExtensionEntry<Zeruzid::ElectricalSwitch>(call, GROUPID_ExtensionParametric);           // 105
    ExtensionEntry<Zeruzid::LightingFixture_ToolDef>(call, GROUPID_ExtensionTool);          // 106
    ExtensionEntry<Zeruzid::LightingFixture>(call, GROUPID_ExtensionParametric);            // 107
    ExtensionEntry<Zeruzid::CommunicationDevice_ToolDef>(call, GROUPID_ExtensionTool);      // 108
    ExtensionEntry<Zeruzid::CommunicationDevice>(call, GROUPID_ExtensionParametric);        // 109
    ExtensionEntry<Zeruzid::DataDevice_ToolDef>(call, GROUPID_ExtensionTool);               // 110
    ExtensionEntry<Zeruzid::DataDevice>(call, GROUPID_ExtensionParametric);                 // 111
    ExtensionEntry<Zeruzid::FireAlarmDevice_ToolDef>(call, GROUPID_ExtensionTool);          // 112
    ExtensionEntry<Zeruzid::FireAlarmDevice>(call, GROUPID_ExtensionParametric);            // 113
    ExtensionEntry<Zeruzid::NurseCallDevice_ToolDef>(call, GROUPID_ExtensionTool);          // 114
    ExtensionEntry<Zeruzid::NurseCallDevice>(call, GROUPID_ExtensionParametric);            // 115
    ExtensionEntry<Zeruzid::SecurityDevice_ToolDef>(call, GROUPID_ExtensionTool);           // 116
    ExtensionEntry<Zeruzid::SecurityDevice>(call, GROUPID_ExtensionParametric);             // 117
    ExtensionEntry<Zeruzid::TelephoneDevice_ToolDef>(call, GROUPID_ExtensionTool);          // 118
    ExtensionEntry<Zeruzid::TelephoneDevice>(call, GROUPID_ExtensionParametric);            // 119
    ExtensionEntry<Zeruzid::OtherElectricalDevice_ToolDef>(call, GROUPID_ExtensionTool);    // 120
    ExtensionEntry<Zeruzid::OtherElectricalDevice>(call, GROUPID_ExtensionParametric);      // 121
    // The pairs go on without a break from devices to panels and boards, all in the same two
    // groups. Inserting a pair here would move every later entry by two: this tool would go from
    // 122 to 124 and the last entry from 139 to 141. The place numbers are only comments, so the
    // compiler does not renumber them or notice a gap.
    ExtensionEntry<Zeruzid::BranchPanel_ToolDef>(call, GROUPID_ExtensionTool);              // 122
    ExtensionEntry<Zeruzid::BranchPanel>(call, GROUPID_ExtensionParametric);                // 123
    ExtensionEntry<Zeruzid::SwitchBoard_ToolDef>(call, GROUPID_ExtensionTool);              // 124
    ExtensionEntry<Zeruzid::SwitchBoard>(call, GROUPID_ExtensionParametric);                // 125
    ExtensionEntry<Zeruzid::DataPanel_ToolDef>(call, GROUPID_ExtensionTool);                // 126
    ExtensionEntry<Zeruzid::DataPanel>(call, GROUPID_ExtensionParametric);                  // 127
    ExtensionEntry<Zeruzid::JunctionBox_ToolDef>(call, GROUPID_ExtensionTool);              // 128
    ExtensionEntry<Zeruzid::JunctionBox>(call, GROUPID_ExtensionParametric);                // 129
    ExtensionEntry<Zeruzid::DataSwitch_ToolDef>(call, GROUPID_ExtensionTool);               // 130
    ExtensionEntry<Zeruzid::DataSwitch>(call, GROUPID_ExtensionParametric);                 // 131
    ExtensionEntry<Zeruzid::PanelDiagram_ToolDef>(call, GROUPID_ExtensionTool);             // 132
    ExtensionEntry<Zeruzid::PanelDiagram>(call, GROUPID_ExtensionParametric);               // 133
    ExtensionEntry<Zeruzid::CircuitDiagram_ToolDef>(call, GROUPID_ExtensionTool);           // 134
    ExtensionEntry<Zeruzid::CircuitDiagram>(call, GROUPID_ExtensionParametric);             // 135
    // The air terminal pair stands here and not with the accessories, fixtures and equipment at 65
    // to 72, whose tool and object layout it follows. Moving it there would shift the entries from
    // its new position up to 135 by two places and so change the order in which the host learns of
    // them.
    ExtensionEntry<Zeruzid::DuctAirTerminalDefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                    inOutInterface, callbackBlock,
                                                    reply); // 136
    ExtensionEntry<Zeruzid::DuctAirTerminal>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                             inOutInterface, callbackBlock,
                                             reply);                               // 137
    // A parametric object with no tool of its own in the table, like the array object at 59. It is
    // the last ExtensionEntry.
    ExtensionEntry<Zeruzid::ElectricalCircuit>(call, GROUPID_ExtensionParametric); // 138
    // The last place equals kRegistrationPlaces in frame/RegistrationPlaces.h. Both numbers are
    // written by hand and nothing in this function compares them, so an entry added after this one
    // takes place 140 and the constant has to be raised with it. This service stands far from the
    // others, which end at place 50, and uses kDefault, unlike its nearest fellow services at 49
    // and 50.
    ServiceEntry<IElectricalSystemSupport, kDefault>(IID_IElectricalSystemSupport, action, moduleInfo, iid,
                                                     inOutInterface, callbackBlock, reply); // 139
}

} // namespace Zeruzid::Registration
