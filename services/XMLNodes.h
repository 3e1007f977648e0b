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

} // namespace XMLNodes
