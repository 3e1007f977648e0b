/*
 * Turns the document's owners and referenced voids into an exchange, writes that as XML, and reads
 * such XML back. Writing goes top down through one helper per element, and each helper skips its
 * own subtree when an element cannot be made. Reading mirrors it with one helper per element;
 * these leave defaults where something is missing and append what they cannot take to one list of
 * refusals passed down by reference. Element and attribute names are spelled out separately on
 * both sides, so a name changed in a writer has to change in its reader too.
 */
#include "voids/VoidsExchangeFile.h"

#include "host/VCOMImpl.h"
#include "host/XMLFile.h"
#include "services/XMLNodes.h"
#include "voids/VoidsExchangeRefusals.h"

#include <algorithm>
#include <limits>

namespace VWFC::Definitions {

using namespace VazavaZerev::Filing;
using VWFC::VWObjects::sVoid;
using VWFC::VWObjects::sVoidIdentifier;
using XMLNodes::Child;
using XMLNodes::CreateChild;
using XMLNodes::ForEachFrom;
using XMLNodes::NodePtr;
namespace Refusals = VoidsExchangeRefusals;

namespace {

constexpr const char* kRoot = "Zeruzid";

// The void with its own pair among its identifiers.
std::vector<sVoidIdentifier> IdentifiersWithOwnPair(const sVoid& opening) {
    // Works on a copy, so the void keeps its own list. The own pair goes last, which matters
    // because reading takes only the first identifier: void 7 of document B that already carries
    // {A, 3} is sent as {A, 3}, {B, 7} and comes back as {A, 3}.
    std::vector<sVoidIdentifier> identifiers = opening.identifiers;
    if (std::ranges::find(identifiers, opening.documentIdentifier, &sVoidIdentifier::documentIdentifier) ==
        identifiers.end())
        identifiers.push_back({opening.documentIdentifier, opening.id});
    return identifiers;
}

// --- writing

void SetOwnerAttributes(IXMLFileNode& element, const TXString& identifier, const TXString& name,
                        const TXString& company) {
    // Shared by the owner list and the signature of a comment, just as ReadOwner serves both when
    // reading.
    element.SetNodeAttributeValue("SerialNumber", identifier);
    element.SetNodeAttributeValue("Name", name);
    element.SetNodeAttributeValue("Company", company);
}

void WriteText(IXMLFileNode* parent, const TXString& name, const TXString& text) {
    if (const NodePtr element = CreateChild(parent, name))
        element->SetNodeValue(text);
}

// The list element is made even for no owners, so a file with nothing to send still has the
// content that Read looks for under the root.
void WriteOwners(IXMLFileNode* root, const std::vector<sOwner>& owners) {
    const NodePtr list = CreateChild(root, "Owners");
    if (!list)
        return;
    for (const sOwner& owner : owners)
        if (const NodePtr element = CreateChild(list.Get(), "Owner"))
            SetOwnerAttributes(*element, owner.identifier, owner.name, owner.company);
}

void WriteComment(IXMLFileNode* list, const sVoidComment& comment) {
    const NodePtr element = CreateChild(list, "Comment");
    if (!element)
        return;
    // A comment without a date is written too, with the number of kNoDate, which ReadDate then
    // refuses as a bad date.
    element->SetNodeAttributeValue("Date", TXString::ToStringInt(comment.date));
    if (const NodePtr owner = CreateChild(element.Get(), "Owner"))
        SetOwnerAttributes(*owner, comment.ownerIdentifier, comment.ownerName, comment.ownerCompany);
    WriteText(element.Get(), "Description", comment.text);
    if (const NodePtr change = CreateChild(element.Get(), "IsStatusChanged")) {
        change->SetNodeAttributeValue("Changed", comment.statusChanged ? "1" : "0");
        // Without a change the stored status is not sent: a comment with status 1 but
        // statusChanged false goes out as "0" and 3. This keeps the pair to the two forms
        // ReadStatusChange accepts.
        change->SetNodeAttributeValue(
            "Status",
            TXString::ToStringInt(comment.statusChanged ? comment.status : sVoidComment::kNoStatus));
    }
}

void WriteVoid(IXMLFileNode* list, const sExchangedVoid& opening) {
    const NodePtr element = CreateChild(list, "Void");
    if (!element)
        return;
    if (const NodePtr identification = CreateChild(element.Get(), "Identification"))
        for (const sVoidIdentifier& identifier : opening.identifiers)
            if (const NodePtr entry = CreateChild(identification.Get(), "Identifier")) {
                entry->SetNodeAttributeValue("UUID", identifier.documentIdentifier);
                entry->SetNodeAttributeValue("UID", TXString::ToStringInt(identifier.number));
            }
    WriteText(element.Get(), "Status", TXString::ToStringInt(opening.status));
    WriteText(element.Get(), "Classname", opening.className);
    WriteText(element.Get(), "Discipline", TXString::ToStringInt(opening.discipline));
    if (const NodePtr comments = CreateChild(element.Get(), "Comments"))
        for (const sVoidComment& comment : opening.comments)
            WriteComment(comments.Get(), comment);
}

// --- reading

// The whole integer of the text, within 32 bits; none for anything else.
std::optional<int32_t> Number(const TXString& text) {
    if (!text.IsInteger())
        return std::nullopt;
    // Parsed in 64 bits so that the range check sees the real value: "3000000000" exceeds
    // 2147483647 and gives none, where a direct 32-bit conversion would give a wrong number.
    const int64_t value = text.atoi64();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value);
}

// Reads the attribute into the text; a missing one leaves it.
void ReadAttribute(IXMLFileNode& element, const TXString& name, TXString& text) {
    // Read into a local first, so the caller's text changes only when the call succeeded.
    TXString value;
    if (element.GetNodeAttributeValue(name, value) == kVCOMError_NoError)
        text = value;
}

// Reads the number of the child element's text; a missing element or a text that is no number leaves it.
void ReadNumberText(IXMLFileNode& parent, const TXString& name, int32_t& number) {
    TXString text;
    if (!XMLNodes::ChildText(&parent, name, text))
        return;
    if (const std::optional<int32_t> value = Number(text))
        number = *value;
}

// A missing attribute leaves its field at the default and is not told as a refusal.
sOwner ReadOwner(IXMLFileNode& element) {
    sOwner owner;
    ReadAttribute(element, "SerialNumber", owner.identifier);
    ReadAttribute(element, "Name", owner.name);
    ReadAttribute(element, "Company", owner.company);
    return owner;
}

bool IsStatus(int32_t status) {
    // kNoStatus is not among these, so a comment that claims a change ("1") with status 3 is
    // refused instead of recorded.
    return status == MEP::kPending || status == MEP::kAccepted || status == MEP::kRejected;
}

// The elements of the parent before the first of that name, which reading skips, each told with its place.
void RefuseBefore(IXMLFileNode* parent, const TXString& name, const TXString& parentPlace,
                  ExchangeRefusals& refused) {
    if (!parent)
        return;
    // Places count from 1 over all the children: in "Owners" holding Note, Owner, the Note is told
    // as "Owners, Note 1". When no child has the name, the walk reaches the end and every child is
    // told.
    std::size_t position = 1;
    for (NodePtr element = XMLNodes::FirstChild(parent); element;
         element = XMLNodes::NextSibling(element.Get()), ++position) {
        TXString elementName;
        element->GetNodeName(elementName);
        if (elementName == name)
            return;
        refused.push_back({parentPlace + ", " + elementName + " " + TXString::ToStringInt(int64_t(position)),
                           Refusals::Reason("Exchange_Before", name)});
    }
}

// The comment's date; a missing one, or one that is no time, leaves none, which no merge takes.
void ReadDate(IXMLFileNode& element, const TXString& place, sVoidComment& comment,
              ExchangeRefusals& refused) {
    TXString text;
    if (element.GetNodeAttributeValue("Date", text) != kVCOMError_NoError) {
        refused.push_back({place, Refusals::Reason("Exchange_NoDate")});
        return;
    }
    const std::optional<int32_t> date = Number(text);
    // A text spelling the kNoDate number is refused like one that is no number; otherwise the
    // comment would lose its date with nothing told.
    if (!date || *date == sVoidComment::kNoDate) {
        refused.push_back({place, Refusals::Reason("Exchange_BadDate", text)});
        return;
    }
    comment.date = *date;
}

// A comment records a status only with its change, as it is written: "Changed" "1" and a status of 0 to 2,
// or no change, "Changed" "0" or missing with "Status" 3 or missing. Anything between is told and records no
// change.
void ReadStatusChange(IXMLFileNode& change, const TXString& place, sVoidComment& comment,
                      ExchangeRefusals& refused) {
    TXString changed;
    TXString statusText;
    // Presence is kept apart from the text, because a missing attribute can mean no change while
    // one present with an unexpected text is told.
    const bool hasChanged = change.GetNodeAttributeValue("Changed", changed) == kVCOMError_NoError;
    const bool hasStatus = change.GetNodeAttributeValue("Status", statusText) == kVCOMError_NoError;
    const std::optional<int32_t> status = Number(statusText);
    if (changed == "1" && status && IsStatus(*status)) {
        // The narrowing loses nothing, since IsStatus has already limited the value to the three
        // known ones.
        comment.status = int16_t(*status);
        comment.statusChanged = true;
        return;
    }
    // An unreadable "Status" yields an empty optional, which equals no number, so it counts as
    // bad. "0" with "3" passes silently; "0" with "1" is told, and the comment keeps its defaults.
    const bool noChange =
        (!hasChanged || changed == "0") && (!hasStatus || status == int32_t(sVoidComment::kNoStatus));
    if (!noChange)
        refused.push_back({place, Refusals::Reason("Exchange_BadStatus", changed, statusText)});
}

// The comment is returned even when its date or status was refused. Dropping it would shift the
// indexes of later comments, from which both reading and Merge name places.
sVoidComment ReadComment(IXMLFileNode& element, const TXString& place, ExchangeRefusals& refused) {
    sVoidComment comment;
    ReadDate(element, place, comment, refused);
    if (const NodePtr owner = Child(&element, "Owner")) {
        const sOwner signature = ReadOwner(*owner);
        comment.ownerIdentifier = signature.identifier;
        comment.ownerName = signature.name;
        comment.ownerCompany = signature.company;
    }
    XMLNodes::ChildText(&element, "Description", comment.text);
    if (const NodePtr change = Child(&element, "IsStatusChanged"))
        ReadStatusChange(*change, place, comment, refused);
    return comment;
}

// The first identifier when it has both its document identifier and a number.
std::vector<sVoidIdentifier> ReadIdentification(IXMLFileNode& element) {
    const NodePtr identification = Child(&element, "Identification");
    // Only the first "Identifier" is tried: if it lacks its number, a complete second one is not
    // used and the void ends up without identifiers.
    const NodePtr first = identification ? Child(identification.Get(), "Identifier") : NodePtr();
    if (!first)
        return {};
    sVoidIdentifier identifier;
    TXString number;
    if (first->GetNodeAttributeValue("UUID", identifier.documentIdentifier) != kVCOMError_NoError ||
        first->GetNodeAttributeValue("UID", number) != kVCOMError_NoError)
        return {};
    const std::optional<int32_t> value = Number(number);
    if (!value)
        return {};
    identifier.number = *value;
    return {identifier};
}

sExchangedVoid ReadVoid(IXMLFileNode& element, std::size_t index, ExchangeRefusals& refused) {
    sExchangedVoid opening;
    // Read before everything else, because the place under which all the void's refusals are told
    // is built from the identifiers.
    opening.identifiers = ReadIdentification(element);
    const TXString place = Refusals::VoidPlace(index, opening.identifiers);
    if (opening.identifiers.empty())
        refused.push_back({place, Refusals::Reason("Exchange_NoIdentifier")});
    ReadNumberText(element, "Status", opening.status);
    XMLNodes::ChildText(&element, "Classname", opening.className);
    ReadNumberText(element, "Discipline", opening.discipline);
    const NodePtr comments = Child(&element, "Comments");
    RefuseBefore(comments.Get(), "Comment", place + ", Comments", refused);
    ForEachFrom(comments.Get(), "Comment", [&](IXMLFileNode& comment) {
        // The size before the append is the zero-based index of the comment being read, the same
        // index Merge later uses for its place.
        opening.comments.push_back(
            ReadComment(comment, Refusals::CommentPlace(place, opening.comments.size()), refused));
    });
    return opening;
}

} // namespace

sVoidsExchange CVoidsExchangeFile::Of(const std::vector<sOwner>& owners, const std::vector<sVoid>& voids) {
    sVoidsExchange exchange{owners, {}};
    for (const sVoid& opening : voids) {
        if (!opening.referenced)
            continue;
        // The comments are fetched from the object at this moment, not from the description passed
        // in, so the object handle must still be valid.
        exchange.voids.push_back({IdentifiersWithOwnPair(opening), opening.status, opening.className,
                                  opening.discipline, CVoidSettings::GetComments(opening.object)});
    }
    return exchange;
}

bool CVoidsExchangeFile::Write(IFileIdentifier* file, const sVoidsExchange& exchange) {
    // The callback returns nothing, so an element left out inside it does not by itself make the
    // result false.
    return XMLNodes::WriteDocument(file, kRoot, [&](IXMLFileNode& root) {
        WriteOwners(&root, exchange.owners);
        if (const NodePtr voids = CreateChild(&root, "Voids"))
            for (const sExchangedVoid& opening : exchange.voids)
                WriteVoid(voids.Get(), opening);
    });
}

std::optional<sVoidsExchange> CVoidsExchangeFile::Read(IFileIdentifier* file, ExchangeRefusals* refused) {
    // Takes the refusals when the caller wants none, so the helpers can append without testing for
    // null.
    ExchangeRefusals unasked;
    ExchangeRefusals& told = refused ? *refused : unasked;
    const NodePtr root = XMLNodes::ReadRoot(file);
    if (!root)
        return std::nullopt;
    sVoidsExchange exchange;
    const NodePtr owners = Child(root.Get(), "Owners");
    const NodePtr voids = Child(root.Get(), "Voids");
    // Either list alone is enough. With neither, the refusal is told but an empty exchange is
    // still returned, not none.
    if (!owners && !voids) {
        TXString rootName;
        root->GetNodeName(rootName);
        told.push_back({rootName, Refusals::Reason("Exchange_NoContent")});
    }
    RefuseBefore(owners.Get(), "Owner", "Owners", told);
    ForEachFrom(owners.Get(), "Owner",
                [&](IXMLFileNode& owner) { exchange.owners.push_back(ReadOwner(owner)); });
    RefuseBefore(voids.Get(), "Void", "Voids", told);
    ForEachFrom(voids.Get(), "Void", [&](IXMLFileNode& opening) {
        // The void is appended even without identifiers, so its index stays its position in the
        // file and Merge names the same place.
        exchange.voids.push_back(ReadVoid(opening, exchange.voids.size(), told));
    });
    return exchange;
}

} // namespace VWFC::Definitions
