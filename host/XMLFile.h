#pragma once
// The host's XML files: an XML document read from or written to a file that an IFileIdentifier names, and
// its elements. Both are host interface objects; every query of IID_XMLFile makes a new, empty XML file.
// An element stays usable for as long as a reference to it is held, also after its XML file was released.
// Element and attribute names are compared exactly (letter case counts). Operations answer
// kVCOMError_NoError on success and hand out new elements with one reference for the caller.

#include "host/Filing.h"

namespace VazavaZerev::Filing {

inline constexpr VWIID IID_XMLFile = MakeVWIID("82760EBF-F9B8-4F18-A766-56E418AC824B");

// How a document is written: 0 is the host's default, UTF-8 with an XML declaration.
enum EXMLEncoding : int32_t {
    eXMLEncoding_UTF8 = 0,
};

// One element of an XML document. Only elements count as nodes: text, comments and processing
// instructions between them are skipped by the child and sibling operations.
class IXMLFileNode : public IVWUnknown {
public:
    virtual VCOMError GetNodeName(TXString& name) = 0;
    // The element's text: its first text or character-data content, empty when it has none.
    virtual VCOMError GetNodeValue(TXString& value) = 0;
    // Replaces the element's first text content, or adds one when it has none.
    virtual VCOMError SetNodeValue(const TXString& value) = 0;
    // kVCOMError_Failed when the element has no attribute of that name.
    virtual VCOMError GetNodeAttributeValue(const TXString& name, TXString& value) = 0;
    // Sets the attribute, adding it after the others when missing; kVCOMError_InvalidArg for an empty name.
    virtual VCOMError SetNodeAttributeValue(const TXString& name, const TXString& value) = 0;
    // The first child element; kVCOMError_Failed when there is none.
    virtual VCOMError GetFirstChildNode(IXMLFileNode** child) = 0;
    // The first child element of that name; kVCOMError_Failed when there is none.
    virtual VCOMError GetChildNode(const TXString& name, IXMLFileNode** child) = 0;
    // The next element at the same level, whatever its name; kVCOMError_Failed after the last one.
    virtual VCOMError GetNextSiblingNode(IXMLFileNode** sibling) = 0;
    // Appends a new empty element after the existing children; kVCOMError_InvalidArg for an empty name.
    virtual VCOMError CreateChildNode(const TXString& name, IXMLFileNode** child) = 0;
};

// An XML document in memory. Until a document was made or read successfully there is none, and the
// node operations answer kVCOMError_NotInitialized.
class IXMLFile : public IVWUnknown {
public:
    // A new document holding only the root element of that name; kVCOMError_InvalidArg for an empty name.
    virtual VCOMError CreateNewXMLDocument(const TXString& rootName) = 0;
    // Reads the file as the document. kVCOMError_InvalidArg without a file identifier; kVCOMError_Failed
    // when the file does not exist, cannot be read, is not well-formed XML or has no root element. A
    // failed read leaves no document.
    virtual VCOMError ReadFile(IFileIdentifier* file) = 0;
    // Why the last ReadFile failed, in the host's words ("the file is empty", "the XML is not well-formed:
    // ...") and the line it lies on, from 1; 0 when it lies on none (a missing or empty file).
    // kVCOMError_Failed when no read was made or the last one succeeded.
    virtual VCOMError GetReadFault(int32_t& line, TXString& reason) = 0;
    // Writes the document to the file, replacing it. kVCOMError_InvalidArg without a file identifier or
    // for an unknown encoding, kVCOMError_Failed when the file cannot be written.
    virtual VCOMError WriteFile(IFileIdentifier* file, EXMLEncoding encoding) = 0;
    virtual VCOMError GetRootNode(IXMLFileNode** root) = 0;
    // The element at a node path: element names separated by "/", starting with the root element's name,
    // each further name the first child element of that name ("Nodes/", "Settings/Paths/Path"). Empty
    // parts are skipped. kVCOMError_InvalidArg for a path without names, kVCOMError_Failed when no element
    // is found.
    virtual VCOMError GetNode(const TXString& nodePath, IXMLFileNode** node) = 0;
};

} // namespace VazavaZerev::Filing
