/*
 * Fills a fresh document from a parsed JSON drawing and stops at the first value it cannot accept.
 * Read runs the stages in order: classes, variables, formats and symbols, layers, worksheets, then
 * the links between objects. Objects are built by ReadNode, while links that name another object
 * are put on pending lists with their place in the JSON and resolved after the objects exist.
 * Nested lists are walked with explicit stacks instead of recursion. The code after a call to Fail
 * relies on that call not returning, since it goes on to use the value just tested.
 */
#include "standin/drawing_files/DocumentReader.h"

#include "host/SDKAttributes.h"
#include "host/SDKObjects.h"
#include "standin/document/ViewportGroups.h"
#include "standin/drawing_files/ClassJson.h"
#include "standin/drawing_files/IFCJson.h"
#include "standin/drawing_files/IFCMappingJson.h"
#include "standin/drawing_files/JsonText.h"
#include "standin/drawing_files/JsonValues.h"
#include "standin/drawing_files/ShapeJson.h"
#include "standin/drawing_files/WallBreakJson.h"
#include "standin/drawing_files/WorksheetJson.h"

#include <algorithm>

namespace Standin {

namespace {

TXString TextOf(const JsonPlace& place) {
    return TXString(place.Text());
}

// A missing list and an empty list both give an empty array, so optional field choices need no
// test at the call.
TXStringArray TextsOf(const std::optional<JsonPlace>& place) {
    TXStringArray texts;
    if (place)
        for (size_t i = 0; i < place->Size(); ++i)
            texts.Append(TextOf(place->At(i)));
    return texts;
}

// These are the kinds for which ReadOwnContents accepts an "objects" list. A symbol folder is not
// among them because its members are definitions, which ReadDefinitionList reads.
bool IsContainerKind(ObjectKind kind) {
    using namespace ObjectKinds;
    return kind == Layer || kind == Group || kind == SymbolDefinition || kind == Parametric ||
           kind == ExtrudeAlongPath || kind == Extrude || kind == Wall || kind == Viewport;
}

// A viewport holds groups only, each marked with a group kind that no earlier group of it has.
void CheckViewportMember(const HostObject* node, const JsonPlace& place) {
    // The mark is an object variable, so this check works only after ReadState has set the node's
    // variables. A kind of 0 stands for an object without a mark.
    const int16_t kind = ViewportGroupKind(node);
    if (kind == 0)
        place.Fail("a viewport holds only groups marked with a viewport group kind (object variable " +
                   std::to_string(kObjectVariable_ViewportGroup) + ", 1 to " +
                   std::to_string(kViewportGroupKind_Last) + ")");
    // The node is already in the viewport at this point, so a search for its kind has to come back
    // with the node itself. Another object as the answer means the kind was taken earlier.
    if (FindViewportGroup(node->container, kind) != node)
        place.Fail("a second group of kind " + std::to_string(kind) + " in one viewport");
}

std::string Quoted(const TXString& text) {
    std::string quoted = text.GetStdString();
    quoted.insert(quoted.begin(), '"');
    quoted.push_back('"');
    return quoted;
}

// Why a field of the style refuses the text, a record's value or a format's default.
std::string Misfit(EFieldStyle style, const TXString& field, const TXString& text) {
    return "expected " + Document::StyleHolds(style) + " for the field " + Quoted(field) + ", not " +
           Quoted(TXString(Excerpt(text.GetStdString())));
}

} // namespace

// Expects a document that still has the single layer it was created with. There is no rollback
// here: a failure part way leaves the document holding what was read up to then.
void DocumentReader::Read(const JsonPlace& root) {
    if (!root.Value().is_object())
        root.Fail("expected an object");
    if (const auto format = root.Optional("format"); format && format->Text() != "standin-drawing")
        format->Fail("expected \"standin-drawing\"");
    // The version is required, unlike the format mark above it, which is checked only when
    // present.
    if (const auto version = root["version"].IntegerOf<int32_t>(); version != 1)
        root["version"].Fail("unsupported version " + std::to_string(version));

    // The loaded layers replace the fresh document's own. The objects read take their numbers once every
    // number saved is known.
    fDocument.fNumberOnEntry = false;
    // The initial layer goes before any node is read, so its name cannot count as taken when
    // ReadNode checks a loaded layer's name. fActiveLayer gets its new value near the end, once
    // the saved layer name can be looked up, so the stages between must not depend on it.
    HostObject* initial = fDocument.fActiveLayer;
    fDocument.Unlink(initial);
    fDocument.Free(initial);

    // The order follows the lookups. ReadState finds an object's class by name, and records and
    // plug-in objects find their format by name, so classes come before every node and formats
    // before the members that use them.
    ReadClasses(root["classes"]);
    ReadProgramVariables(root["programVariables"]);
    ReadDefinitions(root["definitions"]);
    ReadLayers(root["layers"]);
    if (const auto worksheets = root.Optional("worksheets"))
        ReadWorksheets(*worksheets);
    // The mesh state is shared by all ReadShape calls, so it is checked once the last object has
    // been read.
    fMeshes.CheckCopies();
    ResolveSymbolInstances();
    // Every number read is at most kMaxReferenceNumber, so the next one fits.
    const int32_t aboveRead = fReferenceNumbers.empty() ? 1 : fReferenceNumbers.rbegin()->first + 1;
    // The next number must lie above every number read, whatever the file says. With 3 and 12 read
    // and 20 saved the result is 20; with nothing saved it is 13; with nothing read or saved it is
    // 1. A saved 10 would give 13 here too, but is refused further down.
    const auto next = root.Optional("nextReferenceNumber");
    const int32_t nextSaved =
        next ? int32_t(next->Integer(1, int64_t(Document::kMaxReferenceNumber) + 1)) : 0;
    fDocument.fNextReferenceNumber = std::max(aboveRead, nextSaved);
    fDocument.fNumberOnEntry = true;
    // Objects without a saved number get one now, in the order they were read, and so cannot take
    // a number that a later object in the file owns. They are not added to fReferenceNumbers, so
    // the resolving steps below find objects by saved numbers only.
    for (HostObject* node : fUnnumbered)
        fDocument.NumberOnEntry(node);
    ResolveAssociations();
    ResolvePluginStyles();
    ResolveLayerReferences();
    fDocument.IndexReferenceNumbers();
    if (next && nextSaved < aboveRead)
        next->Fail("must be above every reference number");

    const JsonPlace active = root["activeLayer"];
    // The lookup is by name and can return an object of another kind, such as a symbol definition,
    // so the kind is tested as well.
    HostObject* layer = fDocument.Find(TextOf(active));
    if (!layer || layer->kind != ObjectKinds::Layer)
        active.Fail("no layer " + Quoted(TextOf(active)));
    fDocument.fActiveLayer = layer;
    fDocument.fCurrentView = root["currentView"].IntegerOf<int16_t>();
    // Drawings saved before documents had a length unit are in millimetres.
    if (const auto unit = root.Optional("lengthUnit")) {
        const auto read = LengthUnitOfMark(unit->Text());
        if (!read)
            unit->Fail("expected one of " + LengthUnitMarks());
        fDocument.SetLengthUnit(*read);
    }
    if (const auto precision = root.Optional("lengthPrecision"))
        fDocument.fLengthPrecision = int(precision->Integer(0, Document::kMaxLengthPrecision));
    if (const auto draws = root.Optional("identifierDraws"))
        fDocument.fIdentifierDraws = uint64_t(draws->Integer(0, Document::kMaxIdentifierDraws));
    if (const auto origin = root.Optional("userOrigin"))
        fDocument.fUserOrigin = PlanPointFromJson(*origin);
    if (const auto mappings = root.Optional("ifcMappings"))
        ReadIFCMappings(fDocument.fIFCMappings, *mappings);
    fDocument.fHeaderPresent = root["drawingHeader"].Boolean();
    // The key must be there, but null is a valid value and means that the document has no file.
    const JsonPlace file = root["file"];
    fDocument.fFile = file.Value().is_null() ? std::nullopt : std::optional<std::string>(file.Text());
}

void DocumentReader::ReadClasses(const JsonPlace& classes) {
    // The comparison ignores case, so "none" is accepted too. An empty list fails here before its
    // first entry is touched.
    if (classes.Size() == 0 || !TextOf(classes.At(0)["name"]).EqualNoCase("None"))
        classes.Fail("expected the class \"None\" first");
    for (size_t i = 0; i < classes.Size(); ++i) {
        const JsonPlace entry = classes.At(i);
        const JsonPlace name = entry["name"];
        // The first entry is exempt because the class list may already hold "None". For later
        // entries a name already known is an error, since adding it again would let the second
        // entry's settings replace the first one's.
        if (i > 0 && fDocument.fClasses.Find(TextOf(name)))
            name.Fail("the class " + Quoted(TextOf(name)) + " is listed twice");
        const auto index = fDocument.fClasses.Add(TextOf(name));
        if (!index)
            name.Fail("a class needs a name");
        fDocument.fClasses.SetMarker(*index, MarkerFromJson(entry["marker"]));
        fDocument.fClasses.SetAttributes(*index, ClassAttributesFromJson(entry));
    }
}

void DocumentReader::ReadProgramVariables(const JsonPlace& variables) {
    for (size_t i = 0; i < variables.Size(); ++i) {
        const JsonPlace entry = variables.At(i);
        const auto selector = entry["selector"].IntegerOf<int16_t>();
        if (!fDocument.SetProgramVariable(selector, BlockFromJson(entry["value"])))
            entry["value"].Fail("a value of the wrong type for program variable " + std::to_string(selector));
    }
}

// Formats come complete in the first pass, so that records anywhere can refer to any of them; the
// contents of symbol definitions follow in a second pass.
void DocumentReader::ReadDefinitions(const JsonPlace& definitions) {
    // Each symbol is kept with its place in the JSON, so that the second pass can go back to its
    // members. By then every format and every symbol definition exists, including those inside
    // folders.
    std::vector<std::pair<HostObject*, JsonPlace>> symbols;
    ReadDefinitionList(definitions, symbols);
    for (const auto& [symbol, place] : symbols)
        ReadContents(symbol, place);
}

void DocumentReader::ReadDefinitionList(const JsonPlace& list,
                                        std::vector<std::pair<HostObject*, JsonPlace>>& symbols) {
    // The lists being read, innermost last: a folder's definitions come right after the folder.
    struct Open {
        JsonPlace list;
        HostObject* container;
        size_t next;
        int depth; // of its members
    };
    // The definitions of the outer list are at depth 0 and those in a folder at depth 1. With a
    // folder F holding a symbol S, followed by a format R, the order read is F, S, R.
    std::vector<Open> open{{list, fDocument.fHeader, 0, 0}};
    while (!open.empty()) {
        if (open.back().next >= open.back().list.Size()) {
            open.pop_back();
            continue;
        }
        // The place is copied and the position advanced before anything is pushed, because a push
        // can move the entries of the stack and would leave a reference into it dangling.
        const JsonPlace place = open.back().list.At(open.back().next++);
        CheckDepth(place, open.back().depth);
        HostObject* node = ReadNode(place, open.back().container, Role::Definition);
        // A symbol's members are not read here: they may carry records of a format that comes
        // later in the list. A folder's list is opened at once, since it holds definitions like
        // the outer one.
        if (node->kind == ObjectKinds::SymbolDefinition)
            symbols.emplace_back(node, place);
        else if (node->kind == ObjectKinds::SymbolFolder)
            if (const auto members = place.Optional("objects"))
                open.push_back({*members, node, 0, open.back().depth + 1});
    }
}

void DocumentReader::ReadLayers(const JsonPlace& layers) {
    if (layers.Size() == 0)
        layers.Fail("a document needs at least one layer");
    // A layer's whole contents are read before the next layer is created. The order in the file is
    // thus the order in which nodes enter the document.
    for (size_t i = 0; i < layers.Size(); ++i)
        ReadContents(ReadNode(layers.At(i), fDocument.fLayerRoot, Role::Layer), layers.At(i));
}

void DocumentReader::ReadWorksheets(const JsonPlace& worksheets) {
    for (size_t i = 0; i < worksheets.Size(); ++i) {
        const JsonPlace place = worksheets.At(i);
        HostObject* worksheet = ReadNode(place, fDocument.fWorksheetList, Role::Worksheet);
        // ReadNode lets a node go without a name, so a worksheet has to be checked for one
        // separately.
        if (worksheet->name.IsEmpty())
            place.Fail("a worksheet needs a name");
        worksheet->worksheet = WorksheetFromJson(place["worksheet"]);
    }
}

// Creates one object and reads everything about it except its records and members, which the
// callers handle. The role says which list the object came from and so which kinds may stand
// there. The node is inserted before its state is read because ReadGeometry looks at its
// container.
HostObject* DocumentReader::ReadNode(const JsonPlace& place, HostObject* container, Role role) {
    const JsonPlace kindPlace = place["kind"];
    const auto kind = kindPlace.IntegerOf<ObjectKind>();
    using namespace ObjectKinds;
    switch (role) {
    case Role::Layer:
        if (kind != Layer)
            kindPlace.Fail("expected a layer (31)");
        break;
    case Role::Definition:
        if (kind != RecordFormat && kind != SymbolDefinition && kind != SymbolFolder)
            kindPlace.Fail("expected a record format (47), a symbol definition (16) or a symbol folder (92)");
        break;
    case Role::Worksheet:
        if (kind != Worksheet)
            kindPlace.Fail("expected a worksheet (18)");
        break;
    // Layers, formats and symbols have lists of their own, and records are read from "records", so
    // none of them can appear among members. Zero and negative kinds are refused as well.
    case Role::Member:
        if (kind == Layer || kind == RecordFormat || kind == Record || kind == SymbolDefinition ||
            kind == SymbolFolder || kind <= 0)
            kindPlace.Fail("a kind " + std::to_string(kind) + " object cannot be a member");
        break;
    }
    HostObject* node = fDocument.NewNode(kind);
    // A missing name is fine, but a name that is given must not be empty. The search runs before
    // the node has its name or is in the document, so it cannot find the node itself.
    if (const auto name = place.Optional("name")) {
        const TXString text = TextOf(*name);
        if (text.IsEmpty() || fDocument.Find(text))
            name->Fail("the name " + Quoted(text) + " is empty or taken");
        node->name = text;
    }
    fDocument.Insert(node, container);
    if (kind == RecordFormat)
        ReadFormat(node, place["format"]);
    ReadState(node, place);
    // Saved numbers start at 1, so 0 means that ReadReferences found none. Read numbers these
    // nodes later.
    if (node->referenceNumber == 0)
        fUnnumbered.push_back(node);
    if (container->kind == Viewport)
        CheckViewportMember(node, place);
    return node;
}

// An optional key that is missing leaves the node with the value it was created with. Keys read
// with square brackets have to be there once the part that holds them is present.
void DocumentReader::ReadState(HostObject* node, const JsonPlace& place) {
    if (const auto className = place.Optional("class")) {
        const auto index = fDocument.fClasses.Find(TextOf(*className));
        if (!index)
            className->Fail("unknown class " + Quoted(TextOf(*className)));
        node->classIndex = *index;
    }
    if (const auto selected = place.Optional("selected"))
        fDocument.SetSelected(node, selected->Boolean());
    if (const auto locked = place.Optional("locked"))
        node->locked = locked->Boolean();
    if (const auto matrix = place.Optional("matrix"))
        node->matrix = MatrixFromJson(*matrix);
    if (const auto points = place.Optional("points"))
        node->points = PointsFromJson(*points);
    // Variables are applied in file order through the document's own setter, which can refuse a
    // value depending on the object, so the kind and the container have to be settled before this.
    if (const auto variables = place.Optional("variables"))
        for (size_t i = 0; i < variables->Size(); ++i) {
            const JsonPlace entry = variables->At(i);
            const auto selector = entry["selector"].IntegerOf<int16_t>();
            if (!fDocument.SetObjectVariable(node, selector, BlockFromJson(entry["value"])))
                entry["value"].Fail("not a value of object variable " + std::to_string(selector) + " here");
        }
    if (const auto tagged = place.Optional("tagged"))
        for (size_t i = 0; i < tagged->Size(); ++i) {
            const JsonPlace entry = tagged->At(i);
            node->tagged[TagFromJson(entry["tag"])]
                        [{entry["group"].IntegerOf<int32_t>(), entry["index"].IntegerOf<int32_t>()}] =
                BlockFromJson(entry["value"]);
        }
    if (const auto entries = place.Optional("taggedEntries"))
        for (size_t i = 0; i < entries->Size(); ++i) {
            const JsonPlace entry = entries->At(i);
            TaggedEntry& read =
                node->taggedEntries[{TagFromJson(entry["tag"]), entry["id"].IntegerOf<int32_t>()}];
            read.valueType = entry["valueType"].IntegerOf<int16_t>();
            read.count = static_cast<int32_t>(entry["count"].Integer(0, TaggedEntry::kMaxCount));
            if (const auto values = entry.Optional("values")) {
                // The list may be shorter than the count but not longer: with a count of 4, two
                // values are accepted and five are refused. A null stands for an empty block and
                // keeps the values after it at their positions.
                if (values->Size() > size_t(read.count))
                    values->Fail("more values than the count");
                for (size_t k = 0; k < values->Size(); ++k)
                    read.values.push_back(values->At(k).Value().is_null() ? TVariableBlock()
                                                                          : BlockFromJson(values->At(k)));
            }
        }
    node->taggedVersion = NewVersion();
    node->formatVersion = NewVersion();
    if (const auto text = place.Optional("text")) {
        node->textJustification = (*text)["justification"].IntegerOf<int16_t>();
        node->textVerticalAlignment = (*text)["verticalAlignment"].IntegerOf<int16_t>();
        if (const auto characters = text->Optional("characters"))
            node->text = TextOf(*characters);
        if (const auto link = text->Optional("link"))
            node->fieldLink = {TextOf((*link)["format"]), TextOf((*link)["field"])};
    }
    if (const auto markers = place.Optional("markers")) {
        for (auto [key, marker] :
             {std::pair{"begin", &node->beginMarker}, std::pair{"end", &node->endMarker}}) {
            const JsonPlace end = (*markers)[key];
            marker->style = MarkerFromJson(end);
            marker->visible = end["visible"].Boolean();
        }
    }
    if (node->kind == ObjectKinds::Layer) {
        const JsonPlace layer = place["layer"];
        node->layer = LayerSettings{layer["elevation"].Number(),
                                    layer["thickness"].Number(),
                                    layer["projection"].IntegerOf<int16_t>(),
                                    layer["renderMode"].IntegerOf<int16_t>(),
                                    MatrixFromJson(layer["viewMatrix"]),
                                    layer["visible"].Boolean()};
        if (const auto type = layer.Optional("type")) {
            node->layer.type = type->IntegerOf<int16_t>();
            if (node->layer.type != eLayerType_Design && node->layer.type != eLayerType_Sheet)
                type->Fail("expected 1 (a design layer) or 2 (a sheet layer)");
        }
        if (const auto scale = layer.Optional("scale")) {
            node->layer.scale = scale->Number();
            // Written as a negation, the test refuses zero, negative values and also a NaN, for
            // which every comparison is false.
            if (!(node->layer.scale > 0))
                scale->Fail("expected a scale above 0");
        }
        if (const auto description = layer.Optional("description"))
            node->layer.description = TXString(description->Text());
    }
    if (node->kind == ObjectKinds::SymbolInstance) {
        // An instance whose definition was deleted is saved with null.
        const JsonPlace definition = place["definition"];
        // Only the name is noted here. ResolveSymbolInstances turns it into a pointer, and
        // CheckSymbolNesting goes through the same list. An instance with null is not put on it
        // and so takes no part in either.
        if (!definition.Value().is_null())
            fPendingInstances.push_back({node, definition.Text(), definition});
    }
    if (node->kind == ObjectKinds::Parametric) {
        const JsonPlace universalName = place["universalName"];
        // The format can be looked up at once because ReadDefinitions completes all formats before
        // any member is read. A format that is not marked parametric cannot give a plug-in object
        // its type.
        const HostObject* format = fDocument.Find(TextOf(universalName));
        if (!format || format->kind != ObjectKinds::RecordFormat || !format->format.parametric)
            universalName.Fail("no parametric format " + Quoted(TextOf(universalName)));
        node->universalName = TextOf(universalName);
    }
    ReadGeometry(node, place);
    ReadIFC(*node, place);
    ReadReferences(node, place);
}

// Reads the drawing attributes, the shape, the role in a plug-in object and the wall break. The
// role test needs the node's container, which ReadNode has set by now.
void DocumentReader::ReadGeometry(HostObject* node, const JsonPlace& place) {
    if (const auto closed = place.Optional("closed"))
        node->closed = closed->Boolean();
    if (const auto fill = place.Optional("fill"))
        node->fillPattern = fill->IntegerOf<int16_t>();
    if (const auto pen = place.Optional("pen"))
        node->penPattern = pen->IntegerOf<int16_t>();
    if (const auto byClass = place.Optional("byClass"))
        node->byClass = uint16_t(byClass->Integer(0, kClassAttribute_All));
    ReadShape(*node, place, fMeshes);
    if (const auto role = place.Optional("role")) {
        const std::string text = role->Text();
        const MemberRole wanted = RoleOfName(text);
        if (wanted == MemberRole::None)
            role->Fail(
                "expected \"pathOwner\", \"profileGroup\", \"selectionGroup\" or \"wallHoleGeometry\"");
        // Wall hole geometry may be an object of any kind, while the other three roles need a
        // group. Either way the container has to be a plug-in object that has no member with this
        // role yet. The node's own role is set after the test, so the node is not mistaken for an
        // earlier holder.
        const bool fits = wanted == MemberRole::WallHoleGeometry || node->kind == ObjectKinds::Group;
        if (!fits || node->container->kind != ObjectKinds::Parametric ||
            Document::RoleMember(node->container, wanted))
            role->Fail(std::string("only one ") + (wanted == MemberRole::WallHoleGeometry ? "" : "group ") +
                       "member of a plug-in object can be its " + text);
        node->role = wanted;
    }
    ReadWallBreak(*node, place);
}

void DocumentReader::ReadReferences(HostObject* node, const JsonPlace& place) {
    if (const auto number = place.Optional("referenceNumber")) {
        node->referenceNumber = static_cast<int32_t>(number->Integer(1, Document::kMaxReferenceNumber));
        // The map refuses a number it already holds, which is how duplicates are found. It also
        // gives Read the highest number and the resolving steps their objects.
        if (!fReferenceNumbers.emplace(node->referenceNumber, node).second)
            number->Fail("the reference number " + std::to_string(node->referenceNumber) + " is taken");
    }
    // The other object may come later in the file, so the pair is kept until every node is read.
    // The same holds for the style and the layer reference below.
    if (const auto associations = place.Optional("associations"))
        for (size_t i = 0; i < associations->Size(); ++i) {
            const JsonPlace entry = associations->At(i);
            fPendingAssociations.push_back(
                {node, entry["kind"].IntegerOf<int16_t>(), entry["other"].IntegerOf<int32_t>(), entry});
        }
    if (const auto style = place.Optional("pluginStyle")) {
        if (node->kind != ObjectKinds::Parametric)
            style->Fail("only a plug-in object follows a plug-in style");
        fPendingStyles.push_back({node, style->IntegerOf<int32_t>(), *style});
    }
    if (const auto source = place.Optional("layerReferenceOf")) {
        if (node->kind != ObjectKinds::Parametric)
            source->Fail("only a plug-in object is a layer reference");
        fPendingLayerReferences.push_back({node, source->IntegerOf<int32_t>(), *source});
    }
    if (const auto settings = place.Optional("styleSettings"))
        ReadStyleSettings(node, *settings);
    if (const auto type = place.Optional("symbolType")) {
        if (node->kind != ObjectKinds::SymbolDefinition)
            type->Fail("only a symbol definition has a symbol type");
        node->symbolType = type->IntegerOf<int16_t>();
    }
    if (const auto pageBased = place.Optional("pageBased")) {
        if (node->kind != ObjectKinds::SymbolDefinition)
            pageBased->Fail("only a symbol definition is page-based");
        node->pageBased = pageBased->Boolean();
    }
}

void DocumentReader::ReadStyleSettings(HostObject* node, const JsonPlace& settings) {
    if (node->kind != ObjectKinds::SymbolDefinition)
        settings.Fail("only a symbol definition is a plug-in style");
    for (size_t i = 0; i < settings.Size(); ++i) {
        const JsonPlace entry = settings.At(i);
        const JsonPlace parameter = entry["parameter"];
        // An earlier setting for the same parameter would otherwise be replaced without notice, as
        // both entries go to the same name.
        if (TextOf(parameter).IsEmpty() || Document::StyleSettingOf(node, TextOf(parameter)))
            parameter.Fail("the parameter " + Quoted(TextOf(parameter)) + " is empty or listed twice");
        Document::SetStyleSetting(node, TextOf(parameter), entry["setting"].IntegerOf<int16_t>());
    }
}

// A style is a symbol definition of the definition list or of a symbol folder, found by its reference number.
void DocumentReader::ResolvePluginStyles() {
    // The style is stored as a reference number and not as a pointer. A number that belongs to
    // another kind of object fails with the same message as one that nobody has.
    for (const PendingNumber& pending : fPendingStyles) {
        const auto style = fReferenceNumbers.find(pending.number);
        const HostObject* container = style == fReferenceNumbers.end() ? nullptr : style->second->container;
        if (!container || style->second->kind != ObjectKinds::SymbolDefinition ||
            (container != fDocument.fHeader && container->kind != ObjectKinds::SymbolFolder))
            pending.place.Fail("no symbol definition has the reference number " +
                               std::to_string(pending.number));
        pending.object->pluginStyle = pending.number;
    }
}

// A layer reference's source is a plug-in object of its type that is no layer reference itself.
void DocumentReader::ResolveLayerReferences() {
    // All sources are stored before any is checked, so the result does not depend on the order in
    // the file. If object 5 refers to 7 and 7 refers to 9, object 5 is refused even when 7 comes
    // later in the list. An object that names its own number is refused by the same test.
    for (const PendingNumber& pending : fPendingLayerReferences)
        pending.object->layerReferenceOf = pending.number;
    for (const PendingNumber& pending : fPendingLayerReferences) {
        const auto source = fReferenceNumbers.find(pending.number);
        const HostObject* found = source == fReferenceNumbers.end() ? nullptr : source->second;
        if (!found || found->kind != ObjectKinds::Parametric || found->layerReferenceOf != 0 ||
            found->universalName != pending.object->universalName)
            pending.place.Fail("no plug-in object " + Quoted(pending.object->universalName) +
                               " that is no layer reference has the reference number " +
                               std::to_string(pending.number));
    }
}

void DocumentReader::ResolveAssociations() {
    for (const PendingAssociation& pending : fPendingAssociations) {
        const auto other = fReferenceNumbers.find(pending.other);
        if (other == fReferenceNumbers.end())
            pending.place.Fail("no object has the reference number " + std::to_string(pending.other));
        // Both ends exist by now, but the document can still refuse the pair, and then the whole
        // read fails instead of dropping the association.
        if (!fDocument.AddAssociation(pending.first, pending.kind, other->second))
            pending.place.Fail("not an association the host keeps");
    }
}

// Runs inside ReadNode, so a format has all its fields before the next definition is read. Fields
// may share a name; FieldIndexOfKey tells them apart by position.
void DocumentReader::ReadFormat(HostObject* format, const JsonPlace& place) {
    format->format.wrapMode = place["wrapMode"].IntegerOf<int16_t>();
    format->format.parametric = place["parametric"].Boolean();
    format->format.localizedName = TextOf(place["localizedName"]);
    const JsonPlace fields = place["fields"];
    for (size_t i = 0; i < fields.Size(); ++i) {
        const JsonPlace field = fields.At(i);
        const auto label = field.Optional("localizedLabel");
        FieldDefinition definition{TextOf(field["name"]),
                                   field["style"].IntegerOf<EFieldStyle>(),
                                   TextOf(field["default"]),
                                   TextsOf(field.Optional("choices")),
                                   TextsOf(field.Optional("localizedChoices")),
                                   label ? TextOf(*label) : TXString()};
        if (definition.name.IsEmpty())
            field["name"].Fail("a field without a name");
        // Checked as a record's value is: a default the field cannot hold would be written into the
        // records of the objects the format's type regenerates.
        if (!Document::FitsStyle(definition.style, definition.defaultValue))
            field["default"].Fail(Misfit(definition.style, definition.name, definition.defaultValue));
        // The definition is moved into the format, so the checks and messages that use its name
        // and default have to come before this.
        fDocument.AddField(format, std::move(definition));
    }
}

void DocumentReader::CheckDepth(const JsonPlace& place, int depth) {
    // A depth equal to the limit is still allowed; the first one above it fails.
    if (depth > Document::kMaxNestingDepth)
        place.Fail("an object nested in more than " + std::to_string(Document::kMaxNestingDepth) +
                   " containers (the most the host allows)");
}

// Attaches the records and hands the member list back instead of reading it, so that ReadContents
// can put it on its stack. An "objects" key on a kind that holds none is refused even if its list
// is empty.
std::optional<JsonPlace> DocumentReader::ReadOwnContents(HostObject* node, const JsonPlace& place) {
    if (const auto records = place.Optional("records"))
        ReadRecords(node, *records);
    const auto objects = place.Optional("objects");
    if (objects && !IsContainerKind(node->kind))
        objects->Fail("a kind " + std::to_string(node->kind) + " object holds no objects");
    if (objects)
        objects->Size(); // an array
    return objects;
}

// Reads everything below one layer or symbol definition. A group G with members a and b, followed
// by c, is read as G, a, b, c. The nesting depth is checked before a member is created, so the
// tree does not grow past the limit.
void DocumentReader::ReadContents(HostObject* node, const JsonPlace& place) {
    // The member lists being read, innermost last: a member's own contents come right after it.
    struct Open {
        JsonPlace objects;
        HostObject* container;
        size_t next;
        int depth; // of its members
    };
    std::vector<Open> open;
    if (const auto objects = ReadOwnContents(node, place))
        open.push_back({*objects, node, 0, Document::MembersDepth(node)});
    while (!open.empty()) {
        if (open.back().next >= open.back().objects.Size()) {
            open.pop_back();
            continue;
        }
        const JsonPlace member = open.back().objects.At(open.back().next++);
        CheckDepth(member, open.back().depth);
        HostObject* read = ReadNode(member, open.back().container, Role::Member);
        if (const auto objects = ReadOwnContents(read, member))
            open.push_back({*objects, read, 0, open.back().depth + 1});
    }
}

namespace {

// A record value's key: the field's name, or "#" and the position of a field that shares its name with an
// earlier one. -1 when the format has no such field.
int16_t FieldIndexOfKey(const HostObject* format, const std::string& key) {
    // "#3" means the field at position 3, counted from 0. A lone "#" or a key such as "#a" is
    // looked up as an ordinary name, while "#" followed by digits alone is taken as a position and
    // not tried as a name.
    if (key.size() < 2 || key[0] != '#' || key.find_first_not_of("0123456789", 1) != std::string::npos)
        return Document::FieldIndex(format, TXString(key));
    // At most five digits get through, so the number is no larger than 99999 and std::stoi cannot
    // overflow. "#100000" has seven characters and counts as no field.
    if (key.size() > 6)
        return -1;
    const int index = std::stoi(key.substr(1));
    return index < int(format->format.fields.size()) ? int16_t(index) : int16_t(-1);
}

} // namespace

void DocumentReader::ReadRecords(HostObject* node, const JsonPlace& records) {
    for (size_t i = 0; i < records.Size(); ++i) {
        const JsonPlace entry = records.At(i);
        const JsonPlace formatName = entry["format"];
        HostObject* format = fDocument.Find(TextOf(formatName));
        if (!format || format->kind != ObjectKinds::RecordFormat)
            formatName.Fail("unknown format " + Quoted(TextOf(formatName)));
        // An object holds one record per format, and the format is the key by which a record is
        // found again.
        if (Document::RecordByName(node, format->name))
            formatName.Fail("a second record of " + Quoted(format->name));
        HostObject* record = fDocument.AttachRecord(node, format);
        const JsonPlace values = entry["values"];
        if (!values.Value().is_object())
            values.Fail("expected an object");
        // A field that is not listed keeps the value it got when the record was attached. Each
        // value is checked against its field's style before it is stored, as ReadFormat does for
        // defaults.
        for (const auto& [field, value] : values.Value().items()) {
            const JsonPlace valuePlace = values.Within(value);
            const int16_t index = FieldIndexOfKey(format, field);
            if (index < 0)
                valuePlace.Fail("the format " + Quoted(format->name) + " has no field \"" + field + "\"");
            const TXString text = TextOf(valuePlace);
            const EFieldStyle style = Document::Field(format, index)->style;
            if (!Document::FitsStyle(style, text))
                valuePlace.Fail(Misfit(style, TXString(field), text));
            Document::SetFieldValue(record, index, text);
        }
    }
}

void DocumentReader::ResolveSymbolInstances() {
    // All instances get their definition before the nesting check starts, because that check
    // follows these pointers from one definition into the next.
    for (const PendingInstance& pending : fPendingInstances) {
        HostObject* definition = fDocument.Find(TXString(pending.definition));
        if (!definition || definition->kind != ObjectKinds::SymbolDefinition)
            pending.place.Fail("no symbol definition \"" + pending.definition + "\"");
        pending.instance->symbolDefinition = definition;
    }
    CheckSymbolNesting();
}

// Makes sure that symbols placing other symbols form no cycle and do not nest too deeply. It first
// groups the instances by the definition that holds them, then works out heights from the
// innermost definitions outwards. Say A places B at depth 2, B places C at depth 3, and C has
// height 1: then B is at least 3 + 1 = 4 high and A at least 2 + 4 = 6.
void DocumentReader::CheckSymbolNesting() const {
    // The instances inside each definition, with their depth in it (its members at depth 1).
    struct Inside {
        const PendingInstance* pending;
        int depth;
    };
    std::map<const HostObject*, std::vector<Inside>> inside;
    std::vector<const HostObject*> placing; // in the order read, so that a fault is named alike every time
    for (const PendingInstance& pending : fPendingInstances) {
        int depth = 0;
        const HostObject* above = pending.instance;
        // The walk starts at the instance itself, so one that lies directly in a definition has
        // depth 1 and one in a group there has depth 2.
        for (; above && above->kind != ObjectKinds::SymbolDefinition; above = above->container)
            ++depth;
        // An instance outside every definition, for example on a layer, cannot be part of a cycle
        // between definitions and is left out.
        if (!above)
            continue;
        std::vector<Inside>& instances = inside[above];
        if (instances.empty())
            placing.push_back(above);
        instances.push_back({&pending, depth});
    }
    // Each definition's height: how deep its contents and the contents of the definitions it places lie.
    // Found depth first with a list of the definitions being looked into, one of which placed again is a
    // cycle; the list is as long as the depth reached, at most the most allowed.
    std::map<const HostObject*, int> heights;
    struct Open {
        const HostObject* definition;
        const std::vector<Inside>* instances;
        size_t next;
        int height;
        int reach; // the depth of the definition's contents in the first one of the list
    };
    for (const HostObject* start : placing) {
        // A height found while looking into an earlier definition is final, so no definition is
        // looked into twice, however many instances it has.
        if (heights.contains(start))
            continue;
        const auto tooDeep = [start](const PendingInstance& at) {
            at.place.Fail("the symbol " + Quoted(start->name) + " places symbols nested more than " +
                          std::to_string(Document::kMaxNestingDepth) + " levels deep");
        };
        // The height starts with the definition's own contents and can only grow as the symbols it
        // places are looked into.
        std::vector<Open> open{{start, &inside.at(start), 0, Document::NestedHeight(start), 0}};
        while (!open.empty()) {
            Open& top = open.back();
            // All instances of this definition are done, so its height is final. Reach plus height
            // is the deepest level below the first definition of the list. This also covers
            // symbols whose height was already known and which were therefore not entered.
            if (top.next == top.instances->size()) {
                if (top.reach + top.height > Document::kMaxNestingDepth)
                    tooDeep(*top.instances->front().pending);
                // The height is copied because top refers to the entry that the next line removes.
                const int height = heights[top.definition] = top.height;
                open.pop_back();
                if (!open.empty()) {
                    Open& container = open.back();
                    // The position was advanced before the inner definition was pushed, so the
                    // instance that led there is the one just before it.
                    container.height =
                        std::max(container.height, (*container.instances)[container.next - 1].depth + height);
                }
                continue;
            }
            const Inside& next = (*top.instances)[top.next++];
            const HostObject* placed = next.pending->instance->symbolDefinition;
            if (const auto known = heights.find(placed); known != heights.end()) {
                top.height = std::max(top.height, next.depth + known->second);
                continue;
            }
            // The definitions on the stack are those that lead to this instance, so finding the
            // placed one among them closes a circle. If A places B, B places C and C places A, the
            // message names A through B and C. If A places itself, the part after "itself" is
            // empty.
            const auto cycle = std::ranges::find(open, placed, &Open::definition);
            if (cycle != open.end()) {
                std::string through;
                for (auto link = cycle + 1; link != open.end(); ++link)
                    through += (through.empty() ? " through " : ", ") + Quoted(link->definition->name);
                next.pending->place.Fail("the symbol " + Quoted(placed->name) +
                                         " holds an instance of itself" + through);
            }
            // Checked before going deeper, and since an instance has a depth of at least 1, every
            // push brings the reach closer to the limit. This is what keeps the stack short.
            const int reach = top.reach + next.depth;
            if (reach > Document::kMaxNestingDepth)
                tooDeep(*next.pending);
            const auto contents = inside.find(placed);
            // The placed definition holds no instances that need following, so its height comes
            // from its own contents and no stack entry is needed.
            if (contents == inside.end()) {
                const int height = heights[placed] = Document::NestedHeight(placed);
                top.height = std::max(top.height, next.depth + height);
                continue;
            }
            // The push can move the stack's entries, so top must not be used after it; the next
            // round takes it anew. The pointer to the instances stays valid because the map is no
            // longer changed.
            open.push_back({placed, &contents->second, 0, Document::NestedHeight(placed), reach});
        }
    }
}

} // namespace Standin
