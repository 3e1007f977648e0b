#include "voids/VoidsExchangeFile.h"

#include "host/VCOMImpl.h"
#include "host/XMLFile.h"
#include "services/XMLNodes.h"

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

namespace {

constexpr const char* kRoot = "Zeruzid";

// The void with its own pair among its identifiers.
std::vector<sVoidIdentifier> IdentifiersWithOwnPair(const sVoid& opening) {
    std::vector<sVoidIdentifier> identifiers = opening.identifiers;
    if (std::ranges::find(identifiers, opening.documentIdentifier, &sVoidIdentifier::documentIdentifier) ==
        identifiers.end())
        identifiers.push_back({opening.documentIdentifier, opening.id});
    return identifiers;
}

// --- writing

void SetOwnerAttributes(IXMLFileNode& element, const TXString& identifier, const TXString& name,
                        const TXString& company) {
    element.SetNodeAttributeValue("SerialNumber", identifier);
    element.SetNodeAttributeValue("Name", name);
    element.SetNodeAttributeValue("Company", company);
}

void WriteText(IXMLFileNode* parent, const TXString& name, const TXString& text) {
    if (const NodePtr element = CreateChild(parent, name))
        element->SetNodeValue(text);
}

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
    element->SetNodeAttributeValue("Date", TXString::ToStringInt(comment.date));
    if (const NodePtr owner = CreateChild(element.Get(), "Owner"))
        SetOwnerAttributes(*owner, comment.ownerIdentifier, comment.ownerName, comment.ownerCompany);
    WriteText(element.Get(), "Description", comment.text);
    if (const NodePtr change = CreateChild(element.Get(), "IsStatusChanged")) {
        change->SetNodeAttributeValue("Changed", comment.statusChanged ? "1" : "0");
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
    const int64_t value = text.atoi64();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value);
}

// Reads the attribute into the text; a missing one leaves it.
void ReadAttribute(IXMLFileNode& element, const TXString& name, TXString& text) {
    TXString value;
    if (element.GetNodeAttributeValue(name, value) == kVCOMError_NoError)
        text = value;
}

// Reads the attribute's number; a missing attribute or one that is no number leaves it.
void ReadNumberAttribute(IXMLFileNode& element, const TXString& name, int32_t& number) {
    TXString text;
    if (element.GetNodeAttributeValue(name, text) != kVCOMError_NoError)
        return;
    if (const std::optional<int32_t> value = Number(text))
        number = *value;
}

// Reads the number of the child element's text; a missing element or a text that is no number leaves it.
void ReadNumberText(IXMLFileNode& parent, const TXString& name, int32_t& number) {
    TXString text;
    if (!XMLNodes::ChildText(&parent, name, text))
        return;
    if (const std::optional<int32_t> value = Number(text))
        number = *value;
}

sOwner ReadOwner(IXMLFileNode& element) {
    sOwner owner;
    ReadAttribute(element, "SerialNumber", owner.identifier);
    ReadAttribute(element, "Name", owner.name);
    ReadAttribute(element, "Company", owner.company);
    return owner;
}

bool IsStatus(int32_t status) {
    return status == MEP::kPending || status == MEP::kAccepted || status == MEP::kRejected;
}

sVoidComment ReadComment(IXMLFileNode& element) {
    sVoidComment comment;
    ReadNumberAttribute(element, "Date", comment.date);
    if (const NodePtr owner = Child(&element, "Owner")) {
        const sOwner signature = ReadOwner(*owner);
        comment.ownerIdentifier = signature.identifier;
        comment.ownerName = signature.name;
        comment.ownerCompany = signature.company;
    }
    XMLNodes::ChildText(&element, "Description", comment.text);
    if (const NodePtr change = Child(&element, "IsStatusChanged")) {
        TXString changed;
        ReadAttribute(*change, "Changed", changed);
        int32_t status = sVoidComment::kNoStatus;
        ReadNumberAttribute(*change, "Status", status);
        // A comment records a status only with its change, as it is written.
        if (changed == "1" && IsStatus(status)) {
            comment.status = int16_t(status);
            comment.statusChanged = true;
        }
    }
    return comment;
}

// The first identifier when it has both its document identifier and a number.
std::vector<sVoidIdentifier> ReadIdentification(IXMLFileNode& element) {
    const NodePtr identification = Child(&element, "Identification");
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

sExchangedVoid ReadVoid(IXMLFileNode& element) {
    sExchangedVoid opening;
    opening.identifiers = ReadIdentification(element);
    ReadNumberText(element, "Status", opening.status);
    XMLNodes::ChildText(&element, "Classname", opening.className);
    ReadNumberText(element, "Discipline", opening.discipline);
    const NodePtr comments = Child(&element, "Comments");
    ForEachFrom(comments.Get(), "Comment",
                [&](IXMLFileNode& comment) { opening.comments.push_back(ReadComment(comment)); });
    return opening;
}

} // namespace

sVoidsExchange CVoidsExchangeFile::Of(const std::vector<sOwner>& owners, const std::vector<sVoid>& voids) {
    sVoidsExchange exchange{owners, {}};
    for (const sVoid& opening : voids) {
        if (!opening.referenced)
            continue;
        exchange.voids.push_back({IdentifiersWithOwnPair(opening), opening.status, opening.className,
                                  opening.discipline, CVoidSettings::GetComments(opening.object)});
    }
    return exchange;
}

bool CVoidsExchangeFile::Write(IFileIdentifier* file, const sVoidsExchange& exchange) {
    return XMLNodes::WriteDocument(file, kRoot, [&](IXMLFileNode& root) {
        WriteOwners(&root, exchange.owners);
        if (const NodePtr voids = CreateChild(&root, "Voids"))
            for (const sExchangedVoid& opening : exchange.voids)
                WriteVoid(voids.Get(), opening);
    });
}

std::optional<sVoidsExchange> CVoidsExchangeFile::Read(IFileIdentifier* file) {
    const NodePtr root = XMLNodes::ReadRoot(file);
    if (!root)
        return std::nullopt;
    sVoidsExchange exchange;
    const NodePtr owners = Child(root.Get(), "Owners");
    ForEachFrom(owners.Get(), "Owner",
                [&](IXMLFileNode& owner) { exchange.owners.push_back(ReadOwner(owner)); });
    const NodePtr voids = Child(root.Get(), "Voids");
    ForEachFrom(voids.Get(), "Void",
                [&](IXMLFileNode& opening) { exchange.voids.push_back(ReadVoid(opening)); });
    return exchange;
}

} // namespace VWFC::Definitions
