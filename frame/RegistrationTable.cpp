// The registration order: the host learns of the classes in exactly this order, and every entry call is
// offered to all entries, one after another, whatever an earlier entry did. The number after each entry
// is its place in the full order of the module's classes.

#include "frame/DisciplineMarkers.h"
#include "frame/ExtensionRegistration.h"
#include "frame/FrameIdentifiers.h"

namespace Zeruzid::Registration {

void OfferToEntries(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOutInterface,
                    CallBackBlock* callbackBlock, VCOMError& reply) {
    using namespace VazavaZerev::Extension;
    constexpr auto kDefault = MadeWith::DefaultConstructor;

    ServiceEntry<IHvan_Electrical_Base, kDefault>(IID_IHvan_Electrical_Base, action, moduleInfo, iid,
                                                  inOutInterface, callbackBlock, reply); // 44
    ServiceEntry<IHvan_Ducting_Base, kDefault>(IID_IHvan_Ducting_Base, action, moduleInfo, iid,
                                               inOutInterface, callbackBlock, reply); // 45
    ServiceEntry<IHvan_Piping_Base, kDefault>(IID_IHvan_Piping_Base, action, moduleInfo, iid, inOutInterface,
                                              callbackBlock, reply); // 46
}

} // namespace Zeruzid::Registration
