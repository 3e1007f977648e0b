// The host's XML files: reading a document and walking its elements, node paths, building and writing a
// document, and files that cannot be read.

#include "host/XMLFile.h"
#include "HostFilingFixture.h"

#include <string>
#include <vector>

namespace {

using namespace VazavaZerev::Filing;
using ::testing::ElementsAre;
using namespace std::string_literals;
namespace fs = std::filesystem;

using NodePtr = VCOMPtr<IXMLFileNode>;

// Documents are read from and written to the user/Settings folder, where SettingsFile gives the
// path for checking bytes directly. The free functions below turn the interface's calls with out
// parameters into values that fit in one expectation.
class StandinXMLFile : public HostFilingFixture {
protected:
    fs::path SettingsFile(const std::string& name) { return Root() / "user/Settings" / name; }

    VCOMPtr<IXMLFile> NewXML() { return Query<IXMLFile>(IID_XMLFile); }

    // The XML file read from the user's settings folder; the read must succeed.
    VCOMPtr<IXMLFile> Read(const std::string& name) {
        auto xml = NewXML();
        // A failed read is reported but the object is still returned, since ASSERT cannot be used
        // in a function that returns a value.
        EXPECT_EQ(xml->ReadFile(File(kSettings, true, TXString(name)).Get()), kVCOMError_NoError);
        return xml;
    }

    // Writes the bytes as a settings file and reads it; the read's answer.
    VCOMError ReadBytesAs(const std::string& bytes, VCOMPtr<IXMLFile>& xml) {
        WriteBytes(SettingsFile("test.xml"), bytes);
        // Every call reads with a new object, so nothing from an earlier case can show through.
        // The caller gets that object even when the read fails and can then ask it for the fault.
        xml = NewXML();
        return xml->ReadFile(File(kSettings, true, "test.xml").Get());
    }
};

// The node an operation hands out; null when it fails, which must then hand out nothing.
template <class Operation> NodePtr Take(Operation operation) {
    // The pointer starts as null, so the check below works in both directions: success must set it
    // and failure must leave it alone. A failure is no test failure here, which lets callers
    // expect a null node.
    IXMLFileNode* node = nullptr;
    const VCOMError result = operation(&node);
    EXPECT_EQ(result == kVCOMError_NoError, node != nullptr);
    return NodePtr(node);
}

NodePtr RootOf(IXMLFile& xml) {
    return Take([&](IXMLFileNode** out) { return xml.GetRootNode(out); });
}
// The error code is lost here, so tests that care which error came back call GetNode directly.
NodePtr At(IXMLFile& xml, const TXString& path) {
    return Take([&](IXMLFileNode** out) { return xml.GetNode(path, out); });
}
NodePtr Child(IXMLFileNode& node, const TXString& name) {
    return Take([&](IXMLFileNode** out) { return node.GetChildNode(name, out); });
}
NodePtr Create(IXMLFileNode& node, const TXString& name) {
    return Take([&](IXMLFileNode** out) { return node.CreateChildNode(name, out); });
}

std::string Name(IXMLFileNode& node) {
    TXString name;
    EXPECT_EQ(node.GetNodeName(name), kVCOMError_NoError);
    return name.GetStdString();
}
std::string Text(IXMLFileNode& node) {
    TXString text;
    EXPECT_EQ(node.GetNodeValue(text), kVCOMError_NoError);
    return text.GetStdString();
}
// The marker tells a missing attribute from one that is present but empty.
std::string Attribute(IXMLFileNode& node, const TXString& name) {
    TXString value;
    return node.GetNodeAttributeValue(name, value) == kVCOMError_NoError ? value.GetStdString() : "<none>";
}

// The names of the element's children, in document order.
std::vector<std::string> ChildNames(IXMLFileNode& node) {
    std::vector<std::string> names;
    // The walk ends when the call for the next sibling fails and Take returns null. The old child
    // is still held while it is asked for its sibling, because it is replaced only after the call
    // has returned.
    for (NodePtr child = Take([&](IXMLFileNode** out) { return node.GetFirstChildNode(out); }); child;
         child = Take([&](IXMLFileNode** out) { return child->GetNextSiblingNode(out); }))
        names.push_back(Name(*child));
    return names;
}

// Between its elements the sample holds loose text, a processing instruction and a comment, and it
// has elements that are empty, blank, nested and in CDATA. Several tests share it, so a change
// here shifts what they expect.
constexpr const char* kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- the user's paths -->
<Settings version="3">
  <Paths>
    text before <?note skipped?>
    <Path kind="import">first</Path>
    <!-- a comment between elements -->
    <Path kind="export"><![CDATA[second & <more>]]></Path>
    <Empty/>
    <Blank>   </Blank>
    <Nested>outer<Inner>inner</Inner></Nested>
  </Paths>
  <Name>Ünïcödé &amp; more</Name>
</Settings>
)";

// Reading is checked from the root down: names, attributes and text first, then the kinds of
// content that must not appear as nodes, and last the two ends of a walk.
TEST_F(StandinXMLFile, ReadsElementsTextsAndAttributes) {
    WriteBytes(SettingsFile("sample.xml"), kSample);
    const auto xml = Read("sample.xml");

    const NodePtr root = RootOf(*xml);
    ASSERT_TRUE(root);
    EXPECT_EQ(Name(*root), "Settings");
    EXPECT_EQ(Attribute(*root, "version"), "3");
    EXPECT_EQ(Attribute(*root, "Version"), "<none>") << "attribute names are exact";
    EXPECT_THAT(ChildNames(*root), ElementsAre("Paths", "Name"));
    // The entity in the file comes back as a plain ampersand.
    EXPECT_EQ(Text(*Child(*root, "Name")), "Ünïcödé & more");

    const NodePtr paths = Child(*root, "Paths");
    ASSERT_TRUE(paths);
    EXPECT_THAT(ChildNames(*paths), ElementsAre("Path", "Path", "Empty", "Blank", "Nested"))
        << "text, comments and processing instructions are no nodes";
    const NodePtr first = Child(*paths, "Path");
    ASSERT_TRUE(first);
    EXPECT_EQ(Text(*first), "first") << "the first child of that name";
    EXPECT_EQ(Attribute(*first, "kind"), "import");
    // A comment stands between the two Path elements in the sample, so the step to the next
    // sibling has to pass over it.
    const NodePtr second = Take([&](IXMLFileNode** out) { return first->GetNextSiblingNode(out); });
    ASSERT_TRUE(second);
    // The CDATA section is taken literally, so its ampersand and angle brackets are text and make
    // no element.
    EXPECT_EQ(Text(*second), "second & <more>");
    EXPECT_EQ(Text(*Child(*paths, "Empty")), "") << "an element without text reads as empty text";
    // Blank holds three spaces in the file, and text of nothing but white space reads as empty.
    EXPECT_EQ(Text(*Child(*paths, "Blank")), "");
    // Only the element's own text counts, so the "inner" of its child is not added.
    EXPECT_EQ(Text(*Child(*paths, "Nested")), "outer");

    EXPECT_FALSE(Child(*paths, "path")) << "element names are exact";
    // Asking past either end fails and gives no node: Empty has no children, and Name is the last
    // child of the root.
    EXPECT_FALSE(Take([&](IXMLFileNode** out) { return Child(*paths, "Empty")->GetFirstChildNode(out); }));
    EXPECT_FALSE(Take([&](IXMLFileNode** out) { return Child(*root, "Name")->GetNextSiblingNode(out); }));
}

// A path names the root element first, then one child for each step, with the first match taken.
// "Paths" alone fails because it is not the root, and "Settings/Paths/Inner" fails because Inner
// lies one level deeper, within Nested. Extra slashes at the start, in the middle or at the end
// make no difference.
TEST_F(StandinXMLFile, NodePathsStartAtTheRootElement) {
    WriteBytes(SettingsFile("sample.xml"), kSample);
    const auto xml = Read("sample.xml");
    struct Case {
        const char* path;
        const char* name; // null when no element is found
    };
    const Case cases[] = {
        {"Settings", "Settings"},          {"Settings/", "Settings"},
        {"/Settings//Paths/", "Paths"},    {"Settings/Paths/Nested/Inner", "Inner"},
        {"Settings/Paths/Path", "Path"},   {"Paths", nullptr},
        {"settings/Paths", nullptr},       {"Settings/Missing/Path", nullptr},
        {"Settings/Paths/Inner", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const NodePtr node = At(*xml, c.path);
        // This has to be an ASSERT, because the name is read from the node right after it.
        ASSERT_EQ(node.Get() != nullptr, c.name != nullptr);
        if (c.name) {
            EXPECT_EQ(Name(*node), c.name);
        }
    }
    EXPECT_EQ(Text(*At(*xml, "Settings/Paths/Path")), "first");

    // A path with no name in it is an invalid argument, not an element that was not found. Telling
    // the two apart needs the error code, so the call does not go through At.
    for (const char* empty : {"", "/", "//"}) {
        IXMLFileNode* node = nullptr;
        EXPECT_EQ(xml->GetNode(empty, &node), kVCOMError_InvalidArg) << empty;
        EXPECT_EQ(node, nullptr);
    }
}

// The document is built in one object and read back through another, so the comparison rests on
// what is in the file and not on what the first object still holds.
TEST_F(StandinXMLFile, WritesABuiltDocumentThatReadsBackTheSame) {
    auto xml = NewXML();
    ASSERT_EQ(xml->CreateNewXMLDocument("Zeruzid"), kVCOMError_NoError);
    {
        // The node pointers made in this block are gone before the file is written, so the output
        // must come from the document itself.
        const NodePtr root = RootOf(*xml);
        ASSERT_TRUE(root);
        const NodePtr records = Create(*root, "Records");
        // The second name holds characters that XML must escape in an attribute, so it comes back
        // the same only if writing and reading agree.
        for (const char* name : {"Pipes", "Ducts & <Vents>"}) {
            const NodePtr record = Create(*records, "Record");
            ASSERT_TRUE(record);
            EXPECT_EQ(record->SetNodeAttributeValue("Name", "placeholder"), kVCOMError_NoError);
            EXPECT_EQ(record->SetNodeAttributeValue("Name", name), kVCOMError_NoError)
                << "replaces the value";
            EXPECT_EQ(record->SetNodeAttributeValue("Count", "2"), kVCOMError_NoError);
        }
        const NodePtr note = Create(*root, "Note");
        EXPECT_EQ(note->SetNodeValue("old"), kVCOMError_NoError);
        EXPECT_EQ(note->SetNodeValue("\"quoted\" & Ω"), kVCOMError_NoError) << "replaces the text";
    }
    // Writing does not make a missing folder. The failure leaves the document usable, as the next
    // write from the same object succeeds.
    ASSERT_EQ(xml->WriteFile(File(kSettings, true, "Zeruzid/out.xml").Get(), eXMLEncoding_UTF8),
              kVCOMError_Failed)
        << "the folder Zeruzid does not exist";
    ASSERT_EQ(xml->WriteFile(File(kSettings, true, "out.xml").Get(), eXMLEncoding_UTF8), kVCOMError_NoError);
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(ReadBytes(SettingsFile("out.xml")).rfind("<?xml", 0), 0u) << "with the XML declaration";

    const auto back = Read("out.xml");
    const NodePtr root = RootOf(*back);
    ASSERT_TRUE(root);
    EXPECT_EQ(Name(*root), "Zeruzid");
    EXPECT_THAT(ChildNames(*root), ElementsAre("Records", "Note"));
    EXPECT_EQ(Text(*Child(*root, "Note")), "\"quoted\" & Ω");
    // Two elements share this path and the first one made is found, so creation order is kept in
    // the file.
    const NodePtr first = At(*back, "Zeruzid/Records/Record");
    ASSERT_TRUE(first);
    EXPECT_EQ(Attribute(*first, "Name"), "Pipes");
    EXPECT_EQ(Attribute(*first, "Count"), "2");
    const NodePtr second = Take([&](IXMLFileNode** out) { return first->GetNextSiblingNode(out); });
    ASSERT_TRUE(second);
    EXPECT_EQ(Attribute(*second, "Name"), "Ducts & <Vents>");
}

// Bad arguments are answered with InvalidArg, which differs from the Failed given for files that
// cannot be read or written.
TEST_F(StandinXMLFile, RefusesEmptyNamesAndUnknownEncodings) {
    auto xml = NewXML();
    // The refused call does not spoil the object, which takes a proper name on the next line.
    EXPECT_EQ(xml->CreateNewXMLDocument(""), kVCOMError_InvalidArg);
    ASSERT_EQ(xml->CreateNewXMLDocument("Root"), kVCOMError_NoError);
    const NodePtr root = RootOf(*xml);
    // A raw pointer is used here to see both the error code and that nothing was handed out.
    IXMLFileNode* child = nullptr;
    EXPECT_EQ(root->CreateChildNode("", &child), kVCOMError_InvalidArg);
    EXPECT_EQ(child, nullptr);
    EXPECT_EQ(root->SetNodeAttributeValue("", "value"), kVCOMError_InvalidArg);
    // Both bad writes must be refused before the disk is touched, so the last check looks for a
    // file left behind.
    EXPECT_EQ(xml->WriteFile(File(kSettings, true, "out.xml").Get(), EXMLEncoding(1)), kVCOMError_InvalidArg);
    EXPECT_EQ(xml->WriteFile(nullptr, eXMLEncoding_UTF8), kVCOMError_InvalidArg);
    EXPECT_FALSE(fs::exists(SettingsFile("out.xml")));
}

// The pointer to the file ends with the inner block while the node lives on. The node must
// therefore keep alive whatever its text and attributes are read from.
TEST_F(StandinXMLFile, AnElementOutlivesItsFile) {
    NodePtr node;
    {
        WriteBytes(SettingsFile("sample.xml"), kSample);
        const auto xml = Read("sample.xml");
        node = At(*xml, "Settings/Paths/Path");
    }
    ASSERT_TRUE(node);
    EXPECT_EQ(Text(*node), "first");
    EXPECT_EQ(Attribute(*node, "kind"), "import");
}

// A failed read says why and on which line (0 for none); a read that succeeds leaves nothing to ask.
TEST_F(StandinXMLFile, FilesThatCannotBeReadFailAndLeaveNoDocument) {
    const struct {
        // The bytes are a std::string because one case contains a zero byte. That case gives its
        // length of 4, as the text would otherwise end before its first byte.
        std::string bytes;
        int32_t line;
        const char* reason; // its start
    } malformed[] = {
        {"", 0, "the file is empty"},
        {"   \n", 0, "the file is empty"},
        {"<?xml version=\"1.0\"?>", 1, "the XML is not well-formed: "},
        {"<Nodes>\n<Node></Nodes>", 2, "the XML is not well-formed: "},
        {"<Nodes><Node>text</Node>", 1, "the XML is not well-formed: "},
        {"<Nodes attr=\"unterminated></Nodes>", 1, "the XML is not well-formed: "},
        {"not xml at all", 1, "the XML is not well-formed: "},
        {std::string("\0\x01\x02\xFF", 4), 0, "the XML is not well-formed: "},
        {"<Nodes>\n<Node>Geb\xE4ude</Node>\n</Nodes>", 2, "the file is not UTF-8 text"},
        {"<?xml version=\"1.0\" encoding=\"KOI8-R\"?>\n<Nodes/>", 1, "the XML declaration names an encoding"},
    };
    // The line is where the fault shows, counted from 1: the wrong closing tag and the stray 8-bit
    // byte both stand after one line break, so they give 2. Only the start of the reason is
    // compared.
    for (const auto& c : malformed) {
        SCOPED_TRACE(c.bytes);
        VCOMPtr<IXMLFile> xml;
        EXPECT_EQ(ReadBytesAs(c.bytes, xml), kVCOMError_Failed);
        // Starting from -1 makes sure that an expected line of 0 was really set by the call.
        int32_t line = -1;
        TXString reason;
        EXPECT_EQ(xml->GetReadFault(line, reason), kVCOMError_NoError);
        EXPECT_EQ(line, c.line);
        EXPECT_THAT(reason.GetStdString(), ::testing::StartsWith(c.reason));
        IXMLFileNode* node = nullptr;
        // After a failed read the object holds no document, and asking for nodes gives
        // NotInitialized instead of a plain failure.
        EXPECT_EQ(xml->GetRootNode(&node), kVCOMError_NotInitialized);
        EXPECT_EQ(xml->GetNode("Nodes", &node), kVCOMError_NotInitialized);
        EXPECT_EQ(node, nullptr);
    }

    auto xml = NewXML();
    // A null identifier is a wrong argument, while a missing file and a folder in the file's place
    // are failed reads.
    EXPECT_EQ(xml->ReadFile(nullptr), kVCOMError_InvalidArg);
    EXPECT_EQ(xml->ReadFile(File(kSettings, true, "missing.xml").Get()), kVCOMError_Failed);
    fs::create_directories(SettingsFile("folder.xml"));
    EXPECT_EQ(xml->ReadFile(File(kSettings, true, "folder.xml").Get()), kVCOMError_Failed);
    // None of the reads above left a document in this object, so there is nothing to write.
    EXPECT_EQ(xml->WriteFile(File(kSettings, true, "out.xml").Get(), eXMLEncoding_UTF8),
              kVCOMError_NotInitialized);

    // GetReadFault answers only after a failed read, so its own result is a failure both on a new
    // object and after a read that succeeded.
    int32_t line = -1;
    TXString reason;
    EXPECT_EQ(NewXML()->GetReadFault(line, reason), kVCOMError_Failed) << "no read made";
    VCOMPtr<IXMLFile> read;
    ASSERT_EQ(ReadBytesAs("<Nodes/>", read), kVCOMError_NoError);
    EXPECT_EQ(read->GetReadFault(line, reason), kVCOMError_Failed) << "the read succeeded";
}

// Files an editor saved: the text reads in the encoding the file declares or its byte-order mark tells,
// CR LF line ends read as LF, and bytes that are no text in that encoding fail the read rather than
// reaching the names.
TEST_F(StandinXMLFile, ReadsTheEncodingAFileDeclares) {
    // Every line ends in CR LF and one more stands inside the record's text, which is expected
    // below as "a\nb".
    const auto document = [](const std::string& declaration, const std::string& name) {
        return declaration + "\r\n<Records>\r\n\t<Record Name=\"" + name +
               "\">a\r\nb</Record>\r\n</Records>\r\n";
    };
    // The text starts with the byte-order mark and then gives each character as two bytes, low
    // byte first. The s suffix keeps the zero bytes, at which a plain literal would be cut off.
    const std::string utf16 =
        "\xFF\xFE<\0R\0e\0c\0o\0r\0d\0s\0>\0<\0R\0e\0c\0o\0r\0d\0 \0N\0a\0m\0e\0=\0\"\0"
        "B\0\xFC\0r\0o\0\"\0>\0a\0\r\0\n\0b\0<\0/\0R\0e\0c\0o\0r\0d\0>\0<\0/\0R\0e\0c\0o\0r\0d\0s\0>\0"s;
    struct Case {
        const char* name;
        std::string bytes;
        const char* recordName; // null: the read fails
    };
    // Whatever the file's encoding, names are expected back as UTF-8: the single byte FC becomes
    // C3 BC. Byte 80 is the euro sign in windows-1252 but not in ISO-8859-1, so that case tells
    // the two apart. The KOI8-R case holds only ASCII, so it can fail only for the encoding it
    // names.
    const Case cases[] = {
        {"UTF-8 without declaration", document("", "B\xC3\xBCro"), "B\xC3\xBCro"},
        {"UTF-8 with byte-order mark",
         "\xEF\xBB\xBF" + document("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "B\xC3\xBCro"),
         "B\xC3\xBCro"},
        {"ISO-8859-1", document("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "B\xFCro"), "B\xC3\xBCro"},
        {"windows-1252 in single quotes",
         document("<?xml version='1.0' encoding='windows-1252'?>", "\x80 B\xFCro"),
         "\xE2\x82\xAC B\xC3\xBCro"},
        {"UTF-16 with byte-order mark", utf16, "B\xC3\xBCro"},
        {"8-bit bytes without declaration", document("", "B\xFCro"), nullptr},
        {"8-bit bytes declared UTF-8", document("<?xml version=\"1.0\" encoding=\"utf-8\"?>", "B\xFCro"),
         nullptr},
        {"an encoding the host does not know", document("<?xml version=\"1.0\" encoding=\"KOI8-R\"?>", "Bro"),
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VCOMPtr<IXMLFile> xml;
        const VCOMError read = ReadBytesAs(c.bytes, xml);
        if (!c.recordName) {
            EXPECT_EQ(read, kVCOMError_Failed);
            // A failed read leaves no document, so there is no record to look at.
            continue;
        }
        ASSERT_EQ(read, kVCOMError_NoError);
        const NodePtr record = At(*xml, "Records/Record");
        ASSERT_TRUE(record);
        EXPECT_EQ(Attribute(*record, "Name"), c.recordName);
        EXPECT_EQ(Text(*record), "a\nb");
    }
}

TEST_F(StandinXMLFile, AFailedReadDropsTheDocumentReadBefore) {
    VCOMPtr<IXMLFile> xml;
    ASSERT_EQ(ReadBytesAs("<Nodes><Node/></Nodes>", xml), kVCOMError_NoError);
    // The broken text is written over the same file and read with the same object. ReadBytesAs
    // would not do here, as it makes a new object each time.
    WriteBytes(SettingsFile("test.xml"), "<Nodes><Node></Nodes>");
    EXPECT_EQ(xml->ReadFile(File(kSettings, true, "test.xml").Get()), kVCOMError_Failed);
    // The path was valid in the first document, so finding it would mean that the old document is
    // still there.
    EXPECT_FALSE(At(*xml, "Nodes"));
}

} // namespace
