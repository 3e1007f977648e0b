#pragma once
// The host's XML files and their elements (host/XMLFile.h), over pugixml. The document is shared by the
// XML file and every element handed out from it, so that an element outlives the release of its file.
// Reading replaces the document only when the whole file was well-formed; a failed read keeps why, with its
// line.

#include "host/XMLFile.h"
#include "standin/files/FilingObject.h"
#include "standin/files/XMLText.h"

#include <pugixml.hpp>

#include <memory>
#include <optional>

namespace Standin {

class XMLFileNode : public FilingObject<VazavaZerev::Filing::IXMLFileNode> {
public:
    XMLFileNode(FilingService& service, std::shared_ptr<pugi::xml_document> document, pugi::xml_node element)
        : FilingObject(service), fDocument(std::move(document)), fElement(element) {}

    VCOMError GetNodeName(TXString& name) override;
    VCOMError GetNodeValue(TXString& value) override;
    VCOMError SetNodeValue(const TXString& value) override;
    VCOMError GetNodeAttributeValue(const TXString& name, TXString& value) override;
    VCOMError SetNodeAttributeValue(const TXString& name, const TXString& value) override;
    VCOMError GetFirstChildNode(VazavaZerev::Filing::IXMLFileNode** child) override;
    VCOMError GetChildNode(const TXString& name, VazavaZerev::Filing::IXMLFileNode** child) override;
    VCOMError GetNextSiblingNode(VazavaZerev::Filing::IXMLFileNode** sibling) override;
    VCOMError CreateChildNode(const TXString& name, VazavaZerev::Filing::IXMLFileNode** child) override;

private:
    std::shared_ptr<pugi::xml_document> fDocument;
    pugi::xml_node fElement;
};

class XMLFile : public FilingObject<VazavaZerev::Filing::IXMLFile> {
public:
    explicit XMLFile(FilingService& service) : FilingObject(service) {}

    VCOMError CreateNewXMLDocument(const TXString& rootName) override;
    VCOMError ReadFile(VazavaZerev::Filing::IFileIdentifier* file) override;
    VCOMError GetReadFault(int32_t& line, TXString& reason) override;
    VCOMError WriteFile(VazavaZerev::Filing::IFileIdentifier* file,
                        VazavaZerev::Filing::EXMLEncoding encoding) override;
    VCOMError GetRootNode(VazavaZerev::Filing::IXMLFileNode** root) override;
    VCOMError GetNode(const TXString& nodePath, VazavaZerev::Filing::IXMLFileNode** node) override;

private:
    std::shared_ptr<pugi::xml_document> fDocument; // null while there is no document
    std::optional<XMLText::Fault> fReadFault;      // why the last read failed
};

} // namespace Standin
