/*
 * Serves the host's XML calls by turning them into pugixml operations on one in-memory document.
 * An XMLFile gets its document by creating a root element or by reading and decoding a file, and
 * until then asking it for nodes or for a write gives kVCOMError_NotInitialized. Elements are
 * reached from the root or by a path, and each one found leaves through HandOut as a new node that
 * can be walked, changed or extended. Changes made through a node land in the document it came
 * from, so WriteFile saves them with no separate commit.
 */
#include "standin/files/XMLFileService.h"

#include "standin/files/HostPaths.h"
#include "standin/files/WholeFile.h"
#include "standin/files/XMLText.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using VazavaZerev::Filing::EXMLEncoding;
using VazavaZerev::Filing::IFileIdentifier;
using VazavaZerev::Filing::IXMLFileNode;

namespace Standin {

namespace {

// The first element from `node` on at the same level, of the name when one is given.
pugi::xml_node ElementFrom(pugi::xml_node node, const std::string* name = nullptr) {
    // Text between elements is stepped over. An empty start node skips the loop, so callers can
    // pass first_child() or next_sibling() unchecked.
    for (; node; node = node.next_sibling())
        if (node.type() == pugi::node_element && (!name || *name == node.name()))
            return node;
    return {};
}

// Hands the element out as a new node holding one reference.
VCOMError HandOut(FilingService& service, const std::shared_ptr<pugi::xml_document>& document,
                  pugi::xml_node element, IXMLFileNode** out) {
    if (!out)
        return kVCOMError_InvalidArg;
    *out = nullptr;
    // An empty element means that nothing was found or added; a caller walking siblings therefore
    // meets kVCOMError_Failed at the end of the list, with *out null.
    if (!element)
        return kVCOMError_Failed;
    *out = new XMLFileNode(service, document, element);
    return kVCOMError_NoError;
}

// The operating system's path of the file, when the identifier names one.
bool FilePath(IFileIdentifier* file, fs::path& path) {
    TXString text;
    if (!file || file->GetFullPath(text) != kVCOMError_NoError)
        return false;
    path = ToPath(text);
    return true;
}

} // namespace

VCOMError XMLFileNode::GetNodeName(TXString& name) {
    name = TXString(fElement.name());
    return kVCOMError_NoError;
}

VCOMError XMLFileNode::GetNodeValue(TXString& value) {
    // Only the element's first direct text piece is read: <a>x<b/>y</a> gives "x". An element
    // without text gives an empty value and still succeeds.
    value = TXString(fElement.text().get());
    return kVCOMError_NoError;
}

VCOMError XMLFileNode::SetNodeValue(const TXString& value) {
    return fElement.text().set(value.GetStdString().c_str()) ? kVCOMError_NoError : kVCOMError_Failed;
}

VCOMError XMLFileNode::GetNodeAttributeValue(const TXString& name, TXString& value) {
    const pugi::xml_attribute attribute = fElement.attribute(name.GetStdString().c_str());
    // A missing attribute fails and leaves value untouched, which tells it apart from an attribute
    // that is present but empty.
    if (!attribute)
        return kVCOMError_Failed;
    value = TXString(attribute.value());
    return kVCOMError_NoError;
}

VCOMError XMLFileNode::SetNodeAttributeValue(const TXString& name, const TXString& value) {
    if (name.IsEmpty())
        return kVCOMError_InvalidArg;
    const std::string key = name.GetStdString();
    pugi::xml_attribute attribute = fElement.attribute(key.c_str());
    if (!attribute)
        attribute = fElement.append_attribute(key.c_str());
    return attribute.set_value(value.GetStdString().c_str()) ? kVCOMError_NoError : kVCOMError_Failed;
}

VCOMError XMLFileNode::GetFirstChildNode(IXMLFileNode** child) {
    return HandOut(fService, fDocument, ElementFrom(fElement.first_child()), child);
}

VCOMError XMLFileNode::GetChildNode(const TXString& name, IXMLFileNode** child) {
    const std::string wanted = name.GetStdString();
    return HandOut(fService, fDocument, ElementFrom(fElement.first_child(), &wanted), child);
}

VCOMError XMLFileNode::GetNextSiblingNode(IXMLFileNode** sibling) {
    return HandOut(fService, fDocument, ElementFrom(fElement.next_sibling()), sibling);
}

VCOMError XMLFileNode::CreateChildNode(const TXString& name, IXMLFileNode** child) {
    if (name.IsEmpty())
        return kVCOMError_InvalidArg;
    // The new element goes after the existing children. A name already in use is accepted, and
    // GetChildNode then still finds the earlier one.
    return HandOut(fService, fDocument, fElement.append_child(name.GetStdString().c_str()), child);
}

VCOMError XMLFile::CreateNewXMLDocument(const TXString& rootName) {
    if (rootName.IsEmpty())
        return kVCOMError_InvalidArg;
    // Built aside, so that a failure leaves the current document in place.
    auto document = std::make_shared<pugi::xml_document>();
    if (!document->append_child(rootName.GetStdString().c_str()))
        return kVCOMError_Failed;
    fDocument = std::move(document);
    return kVCOMError_NoError;
}

VCOMError XMLFile::ReadFile(IFileIdentifier* file) {
    fs::path path;
    if (!FilePath(file, path))
        return kVCOMError_InvalidArg;
    // A bad identifier has returned by now with the old state kept. From here on a failed read
    // leaves the object without a document.
    fDocument.reset();
    fReadFault.reset();
    const auto fail = [this](std::size_t line, std::string reason) {
        fReadFault = XMLText::Fault{line, std::move(reason)};
        return kVCOMError_Failed;
    };
    std::error_code error;
    if (!fs::exists(path, error))
        return fail(0, "the file does not exist");
    if (!fs::is_regular_file(path, error))
        return fail(0, "something that is no file stands under its name");
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Tested before the check for emptiness, because a file that did not open also yields no bytes
    // and would be reported as empty.
    if (!in)
        return fail(0, "the file cannot be opened");
    if (bytes.find_first_not_of(" \t\r\n") == std::string::npos)
        return fail(0, "the file is empty");
    const std::optional<XMLText::Decoded> text = XMLText::Decode(bytes);
    if (!text) {
        XMLText::Fault fault = XMLText::Undecodable(bytes);
        return fail(fault.line, std::move(fault.reason));
    }
    auto document = std::make_shared<pugi::xml_document>();
    // pugi::parse_default builds no nodes for comments, processing instructions or the XML
    // declaration, so these are absent from a later WriteFile.
    const pugi::xml_parse_result parsed =
        document->load_buffer(text->bytes.data(), text->bytes.size(), pugi::parse_default, text->encoding);
    if (!parsed) {
        // pugixml counts the offset in the buffer it was given, which is the text for every 8-bit file.
        const bool eightBit = text->encoding == pugi::encoding_utf8;
        return fail(eightBit ? XMLText::LineAt(text->bytes, std::size_t(parsed.offset)) : 0,
                    std::string("the XML is not well-formed: ") + parsed.description());
    }
    if (!document->document_element())
        return fail(0, "the file holds no root element");
    fDocument = std::move(document);
    return kVCOMError_NoError;
}

VCOMError XMLFile::GetReadFault(int32_t& line, TXString& reason) {
    // Fails when there is nothing to tell: before any read, or after one that succeeded.
    if (!fReadFault)
        return kVCOMError_Failed;
    line = int32_t(fReadFault->line);
    reason = TXString(fReadFault->reason);
    return kVCOMError_NoError;
}

VCOMError XMLFile::WriteFile(IFileIdentifier* file, EXMLEncoding encoding) {
    fs::path path;
    if (!FilePath(file, path) || encoding != VazavaZerev::Filing::eXMLEncoding_UTF8)
        return kVCOMError_InvalidArg;
    if (!fDocument)
        return kVCOMError_NotInitialized;
    // Saved as a whole: a write that fails leaves the old file as it was.
    std::ostringstream text;
    fDocument->save(text, "\t", pugi::format_default, pugi::encoding_utf8);
    if (!SaveWholeFile(path, text.str()).empty())
        return kVCOMError_Failed;
    // Recorded only once the save has succeeded.
    fService.RecordWrite(path.string());
    return kVCOMError_NoError;
}

VCOMError XMLFile::GetRootNode(IXMLFileNode** root) {
    if (!fDocument)
        return kVCOMError_NotInitialized;
    return HandOut(fService, fDocument, fDocument->document_element(), root);
}

VCOMError XMLFile::GetNode(const TXString& nodePath, IXMLFileNode** node) {
    if (!fDocument)
        return kVCOMError_NotInitialized;
    pugi::xml_node element;
    bool named = false;
    // The path starts with the root's own name, and empty parts are skipped: "/root/item" looks
    // for root in the document, then item below it. Each step takes the first match and never goes
    // back to try a later sibling. After a miss the element stays empty through the remaining
    // parts, and HandOut answers with a failure.
    for (const TXString& part : nodePath.Split(u'/')) {
        if (part.IsEmpty())
            continue;
        const std::string name = part.GetStdString();
        element = ElementFrom(named ? element.first_child() : fDocument->first_child(), &name);
        named = true;
    }
    // A path without any name, such as "" or "/", is a bad argument rather than a node not found.
    if (!named)
        return kVCOMError_InvalidArg;
    return HandOut(fService, fDocument, element, node);
}

} // namespace Standin
