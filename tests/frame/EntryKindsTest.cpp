// The four kinds of registration entry, each driven directly with a small class of the test's own, so that
// the reply rules hold before the module's classes of that kind exist.

#include "frame/ExtensionRegistration.h"

#include <gtest/gtest.h>

namespace {

// The values are arbitrary but must differ. The group has an identifier of its own, so that an
// entry comparing the request with the group instead of the class would fail the match rows.
const VWIID kClassIID = MakeVWIID("AAAAAAAA-0000-0000-0000-000000000001");
const VWIID kOtherIID = MakeVWIID("AAAAAAAA-0000-0000-0000-000000000002");
const VWIID kGroupIID = MakeVWIID("AAAAAAAA-0000-0000-0000-0000000000FF");

// The counts are constant, so Release never frees anything. An instance goes away only by delete,
// whether an entry or the test does it.
class Counted : public IVWUnknown {
public:
    ~Counted() override = default;
    uint32_t AddRef() override { return 1; }
    uint32_t Release() override { return 1; }
};

// Has the shape ExtensionEntry is used with: a constructor taking the callback block, and a static
// _GetIID, since that entry is given no class identifier as an argument. madeWith keeps the block
// so that a test can compare it.
class ByCallback : public Counted {
public:
    explicit ByCallback(CallBackBlock* block) : madeWith(block) {}
    static const VWIID& _GetIID() { return kClassIID; }
    CallBackBlock* madeWith;
};

// ByDefault and Stranger have the same empty content and differ only in type, so a refused
// Stranger shows that the entry looks at the type of the held object and not just for a non-null
// pointer.
class ByDefault : public Counted {};
class Stranger : public Counted {};

enum class EntryKind { Extension, SystemTest, GroupMember, Service };
enum class HeldPointer { Null, Own, Stranger };

// pointer and reply are passed by reference and carry the outcome back. The test judges those two
// and ignores the returned value.
VCOMError RunEntry(EntryKind kind, int32_t action, const VWIID& iid, IVWUnknown*& pointer, VCOMError& reply) {
    using namespace Zeruzid::Registration;
    // Null is enough here, because ByCallback only stores the block; a real block is tested
    // separately below.
    CallBackBlock* block = nullptr;
    switch (kind) {
    case EntryKind::Extension:
        return ExtensionEntry<ByCallback>(kGroupIID, action, nullptr, iid, pointer, block, reply);
    case EntryKind::SystemTest:
        return SystemTestEntry<ByDefault>(kClassIID, action, nullptr, iid, pointer, block, reply);
    case EntryKind::GroupMember:
        return GroupMemberEntry<ByDefault, MadeWith::DefaultConstructor>(kGroupIID, kClassIID, action,
                                                                         nullptr, iid, pointer, block, reply);
    case EntryKind::Service:
        return ServiceEntry<ByDefault, MadeWith::DefaultConstructor>(kClassIID, action, nullptr, iid, pointer,
                                                                     block, reply);
    }
    // Not reached for the four named kinds, as each case returns.
    return kVCOMError_NoError;
}

// made and deleted are never both true in a row. When both are false, the pointer must come back
// exactly as it went in.
struct EntryCase {
    const char* what;
    EntryKind kind;
    int32_t action;
    bool match;
    HeldPointer held;
    VCOMError replyBefore;
    VCOMError replyAfter;
    bool deleted; // the held instance is gone and the pointer cleared
    bool made;    // a new instance is in the pointer
};

// The kinds differ in two places. On -4 for another identifier with an empty pointer, members and
// services set 12 while an extension leaves 0. On -5 with its own instance, a member leaves 0
// while the other three set 12. A matching -4 makes the instance without touching the reply, so a
// 12 set before stays 12.
const EntryCase kEntryCases[] = {
    {"extension -4 match", EntryKind::Extension, -4, true, HeldPointer::Null, 0, 0, false, true},
    {"extension -4 match keeps 12", EntryKind::Extension, -4, true, HeldPointer::Null, 12, 12, false, true},
    {"extension -4 other", EntryKind::Extension, -4, false, HeldPointer::Null, 0, 0, false, false},
    {"extension -5 own", EntryKind::Extension, -5, true, HeldPointer::Own, 0, 12, true, false},
    {"extension -5 null", EntryKind::Extension, -5, true, HeldPointer::Null, 0, 12, false, false},
    {"extension -5 stranger", EntryKind::Extension, -5, true, HeldPointer::Stranger, 0, 12, false, false},
    {"extension -5 other", EntryKind::Extension, -5, false, HeldPointer::Own, 0, 0, false, false},
    {"system test -4 match", EntryKind::SystemTest, -4, true, HeldPointer::Null, 0, 0, false, true},
    {"system test -5 own", EntryKind::SystemTest, -5, true, HeldPointer::Own, 0, 12, true, false},
    {"member -4 match", EntryKind::GroupMember, -4, true, HeldPointer::Null, 0, 0, false, true},
    {"member -4 other with empty pointer", EntryKind::GroupMember, -4, false, HeldPointer::Null, 0, 12, false,
     false},
    {"member -4 other with a pointer", EntryKind::GroupMember, -4, false, HeldPointer::Stranger, 0, 0, false,
     false},
    {"member -5 own", EntryKind::GroupMember, -5, true, HeldPointer::Own, 0, 0, true, false},
    {"member -5 null", EntryKind::GroupMember, -5, true, HeldPointer::Null, 0, 12, false, false},
    {"member -5 stranger", EntryKind::GroupMember, -5, true, HeldPointer::Stranger, 0, 12, false, false},
    {"member -5 other", EntryKind::GroupMember, -5, false, HeldPointer::Null, 0, 0, false, false},
    {"service -4 match", EntryKind::Service, -4, true, HeldPointer::Null, 0, 0, false, true},
    {"service -4 match after a 12", EntryKind::Service, -4, true, HeldPointer::Null, 12, 12, false, true},
    {"service -4 other with empty pointer", EntryKind::Service, -4, false, HeldPointer::Null, 0, 12, false,
     false},
    {"service -4 other with a pointer", EntryKind::Service, -4, false, HeldPointer::Stranger, 0, 0, false,
     false},
    {"service -5 own", EntryKind::Service, -5, true, HeldPointer::Own, 0, 12, true, false},
    {"service -5 stranger", EntryKind::Service, -5, true, HeldPointer::Stranger, 0, 12, false, false},
    {"service -5 other", EntryKind::Service, -5, false, HeldPointer::Own, 0, 0, false, false},
};

TEST(EntryKinds, RepliesAndInstancesFollowTheRulesOfEachKind) {
    for (const auto& c : kEntryCases) {
        SCOPED_TRACE(c.what);
        // Lives on the stack, so an entry that deleted it would break the run; the Stranger rows
        // expect the pointer to be left alone.
        Stranger stranger;
        IVWUnknown* pointer = nullptr;
        // Own must be the very class that RunEntry names for the kind: ByCallback for extensions,
        // ByDefault for the rest. Otherwise the entry would treat it as a stranger.
        if (c.held == HeldPointer::Own)
            pointer = c.kind == EntryKind::Extension ? static_cast<IVWUnknown*>(new ByCallback(nullptr))
                                                     : new ByDefault;
        else if (c.held == HeldPointer::Stranger)
            pointer = &stranger;
        IVWUnknown* const before = pointer;
        // Starting from the row's value tells an entry that leaves the reply alone from one that
        // writes 0.
        VCOMError reply = c.replyBefore;

        RunEntry(c.kind, c.action, c.match ? kClassIID : kOtherIID, pointer, reply);

        EXPECT_EQ(reply, c.replyAfter);
        if (c.made) {
            // ASSERT leaves the test here on null, before the pointer is used and deleted.
            ASSERT_NE(pointer, nullptr);
            EXPECT_NE(pointer, before);
            delete static_cast<Counted*>(pointer);
        } else if (c.deleted) {
            EXPECT_EQ(pointer, nullptr);
        } else {
            EXPECT_EQ(pointer, before);
            // An own instance that the entry did not take, as in "extension -5 other", still
            // belongs to the test and is freed here. A stranger is on the stack and must not be.
            if (c.held == HeldPointer::Own)
                delete static_cast<Counted*>(pointer);
        }
    }
}

TEST(EntryKinds, ExtensionsAreMadeWithTheCallbackBlock) {
    CallBackBlock block;
    IVWUnknown* pointer = nullptr;
    VCOMError reply = 0;
    Zeruzid::Registration::ExtensionEntry<ByCallback>(kGroupIID, -4, nullptr, kClassIID, pointer, &block,
                                                      reply);
    // The cast gives null both for an empty pointer and for another class, so the assertion below
    // covers both.
    auto* made = dynamic_cast<ByCallback*>(pointer);
    ASSERT_NE(made, nullptr);
    // Compares addresses: the instance must get the caller's block itself and not a copy.
    EXPECT_EQ(made->madeWith, &block);
    delete made;
}

} // namespace
