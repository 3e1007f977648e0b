#pragma once
// Walking and building the elements of the host's XML files (host/XMLFile.h) with references that release
// themselves: each helper answers the element an operation hands out, or null when the operation fails.

#include "host/VCOMImpl.h"
#include "host/XMLFile.h"

namespace XMLNodes {

using NodePtr = VCOMPtr<VazavaZerev::Filing::IXMLFileNode>;

// The element that an operation of the host's XML interfaces hands out; null when the operation fails.
template <class Operation> NodePtr TakeNode(Operation operation) {
    VazavaZerev::Filing::IXMLFileNode* node = nullptr;
    if (operation(&node) != kVCOMError_NoError) {
        if (node)
            node->Release();
        return NodePtr();
    }
    return NodePtr(node);
}

inline NodePtr FirstChild(VazavaZerev::Filing::IXMLFileNode* parent) {
    return TakeNode([&](VazavaZerev::Filing::IXMLFileNode** out) { return parent->GetFirstChildNode(out); });
}

// The first child element of that name.
inline NodePtr Child(VazavaZerev::Filing::IXMLFileNode* parent, const TXString& name) {
    return TakeNode([&](VazavaZerev::Filing::IXMLFileNode** out) { return parent->GetChildNode(name, out); });
}

inline NodePtr NextSibling(VazavaZerev::Filing::IXMLFileNode* node) {
    return TakeNode([&](VazavaZerev::Filing::IXMLFileNode** out) { return node->GetNextSiblingNode(out); });
}

// A new child element appended to the parent's children.
inline NodePtr CreateChild(VazavaZerev::Filing::IXMLFileNode* parent, const TXString& name) {
    return TakeNode(
        [&](VazavaZerev::Filing::IXMLFileNode** out) { return parent->CreateChildNode(name, out); });
}

// The text of the first child element of that name; false when the element or its text cannot be read.
inline bool ChildText(VazavaZerev::Filing::IXMLFileNode* parent, const TXString& name, TXString& text) {
    const NodePtr child = Child(parent, name);
    return child && child->GetNodeValue(text) == kVCOMError_NoError;
}

// Calls `visit` with the first child element of that name and with every element after it at its level,
// whatever their names; nothing without a parent.
template <class Visit>
void ForEachFrom(VazavaZerev::Filing::IXMLFileNode* parent, const TXString& name, Visit visit) {
    if (!parent)
        return;
    for (NodePtr element = Child(parent, name); element; element = NextSibling(element.Get()))
        visit(*element);
}

// Why the host could not read an XML file, as it tells it: the line (from 1; 0 for none) and the reason,
// empty when the host gives none.
struct ReadFault {
    int32_t line = 0;
    TXString reason;
};

// The root element of the file's XML document; null when the file cannot be read, is no XML or has no root,
// with the host's reason in `fault` when given. The element keeps its document.
inline NodePtr ReadRoot(VazavaZerev::Filing::IFileIdentifier* file, ReadFault* fault = nullptr) {
    VCOMPtr<VazavaZerev::Filing::IXMLFile> xml(VazavaZerev::Filing::IID_XMLFile);
    if (!xml)
        return NodePtr();
    if (xml->ReadFile(file) != kVCOMError_NoError) {
        if (fault && xml->GetReadFault(fault->line, fault->reason) != kVCOMError_NoError)
            *fault = ReadFault{};
        return NodePtr();
    }
    return TakeNode([&](VazavaZerev::Filing::IXMLFileNode** out) { return xml->GetRootNode(out); });
}

// Writes a new XML document with a root element of that name to the file, replacing it, once `fill` has built
// what lies below the root (its elements released before the writing). False when no document could be made
// or the file not written.
template <class Fill>
bool WriteDocument(VazavaZerev::Filing::IFileIdentifier* file, const TXString& rootName, Fill fill) {
    VCOMPtr<VazavaZerev::Filing::IXMLFile> xml(VazavaZerev::Filing::IID_XMLFile);
    if (!xml || xml->CreateNewXMLDocument(rootName) != kVCOMError_NoError)
        return false;
    {
        const NodePtr root =
            TakeNode([&](VazavaZerev::Filing::IXMLFileNode** out) { return xml->GetRootNode(out); });
        if (!root)
            return false;
        fill(*root);
    }
    return xml->WriteFile(file, VazavaZerev::Filing::eXMLEncoding_UTF8) == kVCOMError_NoError;
}

} // namespace XMLNodes
