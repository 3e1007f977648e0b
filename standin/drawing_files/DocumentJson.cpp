// The JSON form of a document, written by Save and read back by Load (DocumentReader).
//
// {"format": "standin-drawing", "version": 1, "file": path or null, "drawingHeader": true,
//  "currentView": 1, "lengthUnit": "cm" ("mm", "cm", "m", "in", "ft"; mm when left out), "lengthPrecision": 4
//  (decimals of the length unit; the unit's default when left out), "identifierDraws": 12 (the values the
//  host's identifier source gave for the drawing; 0 when left out), "userOrigin": [x, y] (the user origin;
//  (0, 0) when left out), "activeLayer": "Design Layer-1",
//  "classes": [{"name", "marker", and the attributes of ClassJson.h}],
//  "programVariables": [{"selector", "value"}], "definitions": [nodes], "layers": [nodes], "worksheets":
//  [nodes] (named kind-18 nodes, each with its "worksheet" of WorksheetJson.h; left out when there are none),
//  "ifcMappings" (the IFC data mappings: IFCMappingJson.h)}
// A node: {"kind", "name", "class", "selected", "locked", "matrix", "points", "variables", "tagged",
//  "taggedEntries" ([{"tag", "id", "valueType", "count", "values" (null for a value not written)}]), "text"
//  ({"justification", "verticalAlignment", "characters", "link": {"format", "field"}} of a text block, the
//  link to the record field it shows in a symbol), "markers", "layer", "format", "definition" (a symbol
//  instance's definition by name, null when it was deleted), "universalName", "closed", "fill" and "pen"
//  (patterns, 0 none), "byClass" (the attributes it takes from its class, EClassAttribute bits), the shape
//  data of ShapeJson.h ("arc", "cornerDiameters", "holes", "nurbs", "loft", "extrusion", "wall"), "role"
//  ("pathOwner", "profileGroup" or "selectionGroup"), "wallBreak" (of a wall's member: WallBreakJson.h),
//  "referenceNumber", "associations"
//  ([{"kind", "other"}], the other object by its reference number), "pluginStyle" (of a plug-in object: the
//  reference number of the style it follows), "layerReferenceOf" (of a plug-in object that is a layer
//  reference: its source's reference number), "styleSettings" (of a symbol definition that is a plug-in
//  style: [{"parameter", "setting"}]), "symbolType" and "pageBased" (of a symbol definition), "ifc" (what the
//  IFC service keeps of it: IFCJson.h), "records", "objects"}; members that hold their default value are left
//  out. The document's "nextReferenceNumber" is the number the next object made gets.

#include "standin/document/Document.h"
#include "standin/drawing_files/ClassJson.h"
#include "standin/drawing_files/DocumentReader.h"
#include "standin/drawing_files/IFCJson.h"
#include "standin/drawing_files/IFCMappingJson.h"
#include "standin/drawing_files/JsonObject.h"
#include "standin/drawing_files/JsonText.h"
#include "standin/drawing_files/JsonValues.h"
#include "standin/drawing_files/ShapeJson.h"
#include "standin/drawing_files/WallBreakJson.h"
#include "standin/drawing_files/WorksheetJson.h"
#include "standin/files/WholeFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace Standin {

namespace {

bool IsIdentity(const TransformMatrix& matrix) {
    return matrix == TransformMatrix{};
}

// A new object's state, whose values the text leaves out.
const ObjectState& NewState() {
    static const ObjectState state;
    return state;
}

nlohmann::json Texts(const TXStringArray& texts) {
    nlohmann::json list(nlohmann::json::value_t::array);
    auto& written = list.get_ref<nlohmann::json::array_t&>();
    written.reserve(texts.GetSize());
    for (const TXString& text : texts)
        written.emplace_back(text.GetStdString());
    return list;
}

// Written for every field of every format at every save: its members are put in the order of their keys.
nlohmann::json FieldToJson(const FieldDefinition& field) {
    nlohmann::json saved(nlohmann::json::value_t::object);
    if (!field.choices.IsEmpty())
        Put(saved, "choices", Texts(field.choices));
    Put(saved, "default", field.defaultValue.GetStdString());
    if (!field.localizedChoices.IsEmpty())
        Put(saved, "localizedChoices", Texts(field.localizedChoices));
    if (!field.localizedLabel.IsEmpty())
        Put(saved, "localizedLabel", field.localizedLabel.GetStdString());
    Put(saved, "name", field.name.GetStdString());
    Put(saved, "style", field.style);
    return saved;
}

nlohmann::json LineEndToJson(const LineEndMarker& marker) {
    nlohmann::json saved = MarkerToJson(marker.style);
    Put(saved, "visible", marker.visible);
    return saved;
}

// Selectors and their values: an object's variables and the document's program variables.
nlohmann::json SelectorsToJson(const std::map<int16_t, TVariableBlock>& variables) {
    return ListToJson(variables, [](const auto& variable) {
        return ObjectOf("selector", variable.first, "value", BlockToJson(variable.second));
    });
}

// A text block's layout and characters, with the record field it shows in a symbol.
nlohmann::json TextToJson(const HostObject& node) {
    nlohmann::json saved(nlohmann::json::value_t::object);
    if (!node.text.IsEmpty())
        Put(saved, "characters", node.text.GetStdString());
    Put(saved, "justification", node.textJustification);
    if (node.fieldLink.IsSet())
        Put(saved, "link",
            ObjectOf("field", node.fieldLink.field.GetStdString(), "format",
                     node.fieldLink.format.GetStdString()));
    Put(saved, "verticalAlignment", node.textVerticalAlignment);
    return saved;
}

nlohmann::json LayerToJson(const LayerSettings& layer) {
    nlohmann::json saved(nlohmann::json::value_t::object);
    if (!layer.description.IsEmpty())
        Put(saved, "description", layer.description.GetStdString());
    PutEach(saved, "elevation", layer.elevation, "projection", layer.projection, "renderMode",
            layer.renderMode, "scale", layer.scale, "thickness", layer.thickness, "type", layer.type,
            "viewMatrix", MatrixToJson(layer.viewMatrix), "visible", layer.visible);
    return saved;
}

class Writer {
public:
    // Counts the meshes of every object the writer is to write, so that a mesh held more than once is
    // written once.
    Writer(const Document& document, const std::vector<const HostObject*>& containers) : fDocument(document) {
        for (const HostObject* container : containers)
            CountMeshes(container);
    }

    // The container's members with their own members, and theirs: built with a list of the member lists
    // being written rather than by recursion, so that no depth overflows the machine stack.
    nlohmann::json Nodes(const HostObject* container) {
        struct Open {
            const HostObject* next;  // the next member to write
            nlohmann::json* objects; // the array it goes into
        };
        nlohmann::json nodes = ArrayFor(container->firstMember);
        std::vector<Open> open{{container->firstMember, &nodes}};
        while (!open.empty()) {
            const HostObject* member = open.back().next;
            if (!member) {
                open.pop_back();
                continue;
            }
            open.back().next = member->next;
            // The array's elements may move as it grows; the members of an element's object do not.
            nlohmann::json& saved = open.back().objects->emplace_back(Node(*member));
            if (member->firstMember) {
                nlohmann::json& objects = Put(saved, "objects", ArrayFor(member->firstMember));
                open.push_back({member->firstMember, &objects});
            }
        }
        return nodes;
    }

private:
    // An empty array with room for the member and those after it.
    static nlohmann::json ArrayFor(const HostObject* first) {
        size_t count = 0;
        for (const HostObject* member = first; member; member = member->next)
            ++count;
        nlohmann::json list(nlohmann::json::value_t::array);
        list.get_ref<nlohmann::json::array_t&>().reserve(count);
        return list;
    }

    // The meshes of the container's members and of theirs, with a list of the member lists being walked.
    void CountMeshes(const HostObject* container) {
        std::vector<const HostObject*> open{container->firstMember};
        while (!open.empty()) {
            const HostObject* member = open.back();
            if (!member) {
                open.pop_back();
                continue;
            }
            open.back() = member->next;
            fMeshes.Count(*member);
            open.push_back(member->firstMember);
        }
    }

    nlohmann::json Node(const HostObject& node) {
        nlohmann::json saved(nlohmann::json::value_t::object);
        Put(saved, "kind", node.kind);
        if (!node.name.IsEmpty())
            Put(saved, "name", node.name.GetStdString());
        if (node.classIndex != ClassList::kNone)
            Put(saved, "class", ClassName(node.classIndex));
        if (node.selected)
            Put(saved, "selected", true);
        if (node.locked)
            Put(saved, "locked", true);
        if (!IsIdentity(node.matrix))
            Put(saved, "matrix", MatrixToJson(node.matrix));
        if (!node.points.empty())
            Put(saved, "points", PointsToJson(node.points));
        if (!node.variables.empty())
            Put(saved, "variables", SelectorsToJson(node.variables));
        if (!node.tagged.empty()) {
            auto& tagged = Put(saved, "tagged", nlohmann::json::array());
            size_t count = 0;
            for (const auto& [tag, values] : node.tagged)
                count += values.size();
            tagged.get_ref<nlohmann::json::array_t&>().reserve(count);
            for (const auto& [tag, values] : node.tagged)
                for (const auto& [key, value] : values)
                    tagged.push_back(ObjectOf("group", key.first, "index", key.second, "tag", TagToText(tag),
                                              "value", BlockToJson(value)));
        }
        if (!node.taggedEntries.empty()) {
            auto& entries = Put(saved, "taggedEntries", nlohmann::json::array());
            entries.get_ref<nlohmann::json::array_t&>().reserve(node.taggedEntries.size());
            for (const auto& [key, entry] : node.taggedEntries) {
                nlohmann::json& saved =
                    entries.emplace_back(ObjectOf("count", entry.count, "id", key.second, "tag",
                                                  TagToText(key.first), "valueType", entry.valueType));
                if (!entry.values.empty())
                    Put(saved, "values", ListToJson(entry.values, [](const TVariableBlock& value) {
                            return value.GetType() == TVariableBlock::kEmpty ? nlohmann::json()
                                                                             : BlockToJson(value);
                        }));
            }
        }
        if (node.kind == ObjectKinds::Text)
            Put(saved, "text", TextToJson(node));
        if (node.beginMarker != LineEndMarker{} || node.endMarker != LineEndMarker{})
            Put(saved, "markers",
                ObjectOf("begin", LineEndToJson(node.beginMarker), "end", LineEndToJson(node.endMarker)));
        if (node.kind == ObjectKinds::Layer)
            Put(saved, "layer", LayerToJson(node.layer));
        if (node.kind == ObjectKinds::RecordFormat) {
            nlohmann::json fields(nlohmann::json::value_t::array);
            auto& written = fields.get_ref<nlohmann::json::array_t&>();
            written.reserve(node.format.fields.size());
            for (const FieldDefinition& field : node.format.fields)
                written.push_back(FieldToJson(field));
            Put(saved, "format",
                ObjectOf("fields", std::move(fields), "localizedName",
                         node.format.localizedName.GetStdString(), "parametric", node.format.parametric,
                         "wrapMode", node.format.wrapMode));
        }
        if (node.kind == ObjectKinds::SymbolInstance)
            Put(saved, "definition",
                node.symbolDefinition ? nlohmann::json(node.symbolDefinition->name.GetStdString()) : nullptr);
        if (node.kind == ObjectKinds::Parametric)
            Put(saved, "universalName", node.universalName.GetStdString());
        if (node.closed)
            Put(saved, "closed", true);
        if (node.fillPattern != NewState().fillPattern)
            Put(saved, "fill", node.fillPattern);
        if (node.penPattern != NewState().penPattern)
            Put(saved, "pen", node.penPattern);
        if (node.byClass != 0)
            Put(saved, "byClass", node.byClass);
        WriteShape(node, saved, fMeshes);
        if (node.role != MemberRole::None)
            Put(saved, "role", RoleName(node.role));
        WriteWallBreak(node, saved);
        WriteIFC(node, saved);
        if (node.referenceNumber != 0)
            Put(saved, "referenceNumber", node.referenceNumber);
        if (!node.associations.empty()) {
            nlohmann::json associations(nlohmann::json::value_t::array);
            associations.get_ref<nlohmann::json::array_t&>().reserve(node.associations.size());
            for (const Association& association : node.associations)
                if (fDocument.Contains(association.other))
                    associations.push_back(
                        ObjectOf("kind", association.kind, "other", association.other->referenceNumber));
            if (!associations.empty())
                Put(saved, "associations", std::move(associations));
        }
        if (const HostObject* style = fDocument.PluginStyleOf(&node))
            Put(saved, "pluginStyle", style->referenceNumber);
        if (const HostObject* source = fDocument.LayerReferenceSource(&node))
            Put(saved, "layerReferenceOf", source->referenceNumber);
        if (!node.styleSettings.empty())
            Put(saved, "styleSettings", ListToJson(node.styleSettings, [](const StyleSetting& kept) {
                    return ObjectOf("parameter", kept.parameter.GetStdString(), "setting", kept.setting);
                }));
        if (node.symbolType != 0)
            Put(saved, "symbolType", node.symbolType);
        if (node.pageBased)
            Put(saved, "pageBased", true);
        if (node.kind == ObjectKinds::Worksheet)
            Put(saved, "worksheet", WorksheetToJson(node.worksheet));
        if (!node.records.empty())
            Put(saved, "records",
                ListToJson(node.records, [this](const HostObject* record) { return Record(*record); }));
        return saved;
    }

    // Values are keyed by field name; a field that shares its name with an earlier field of the format is
    // keyed by "#" and its position, so that neither value is lost. They are put into the object in the
    // order of their keys, each after the last, rather than each searched for among those put before.
    nlohmann::json Record(const HostObject& record) {
        const FormatKeys& keys = KeysOf(*record.recordFormat);
        fValues.assign(keys.fields.size(), nullptr);
        for (const auto& [index, value] : *record.recordValues)
            if (index >= 0 && static_cast<size_t>(index) < keys.fields.size())
                fValues[static_cast<size_t>(index)] = &value;
        nlohmann::json values(nlohmann::json::value_t::object);
        auto& object = values.get_ref<nlohmann::json::object_t&>();
        for (const size_t index : keys.order) {
            if (!fValues[index])
                continue;
            const std::string& key = keys.fields[index];
            // A key met twice (a field named like another's "#" key) takes the value of the later field.
            if (!object.empty() && std::prev(object.end())->first == key)
                std::prev(object.end())->second = fValues[index]->GetStdString();
            else
                object.emplace_hint(object.end(), key, fValues[index]->GetStdString());
        }
        return ObjectOf("format", keys.name, "values", std::move(values));
    }

    // A format's name and the keys of its fields' values, as the text writes them, with the fields' indexes
    // in the order of their keys (of fields with equal keys, the earlier first).
    struct FormatKeys {
        std::string name;
        std::vector<std::string> fields;
        std::vector<size_t> order;
    };

    // Made once a format, for all its records: the look-up of each field's name, letter case ignored, the
    // texts converted to UTF-8 and their order would otherwise be made anew for every value of every record.
    const FormatKeys& KeysOf(const HostObject& format) {
        const auto [found, made] = fFormatKeys.try_emplace(&format);
        FormatKeys& keys = found->second;
        if (!made)
            return keys;
        keys.name = format.name.GetStdString();
        const std::vector<FieldDefinition>& fields = format.format.fields;
        keys.fields.reserve(fields.size());
        for (size_t index = 0; index < fields.size(); ++index) {
            const bool first =
                Document::FieldIndex(&format, fields[index].name) == static_cast<int16_t>(index);
            keys.fields.push_back(first ? fields[index].name.GetStdString() : "#" + std::to_string(index));
        }
        keys.order.resize(fields.size());
        std::iota(keys.order.begin(), keys.order.end(), size_t{0});
        std::ranges::stable_sort(keys.order, std::less<>(),
                                 [&keys](size_t index) -> const std::string& { return keys.fields[index]; });
        return keys;
    }

    // A class's name, converted to UTF-8 once a class.
    const std::string& ClassName(InternalIndex index) {
        const auto [found, made] = fClassNames.try_emplace(index);
        if (made)
            found->second = fDocument.Classes().Get(index)->name.GetStdString();
        return found->second;
    }

    const Document& fDocument;
    MeshWriter fMeshes;
    std::unordered_map<const HostObject*, FormatKeys> fFormatKeys;
    std::vector<const TXString*> fValues; // of the record being written, by field
    std::unordered_map<InternalIndex, std::string> fClassNames;
};

} // namespace

nlohmann::json Document::Save() const {
    Writer writer(*this, {fHeader, fLayerRoot, fWorksheetList});
    // Written in this order, in which a mesh held more than once is first met, and so gets its id.
    nlohmann::json definitions = writer.Nodes(fHeader);
    nlohmann::json layers = writer.Nodes(fLayerRoot);
    nlohmann::json worksheets = fWorksheetList->firstMember ? writer.Nodes(fWorksheetList) : nlohmann::json();
    nlohmann::json classes = ListToJson(fClasses.Entries(), ClassToJson);
    nlohmann::json programVariables = SelectorsToJson(fProgramVariables);
    nlohmann::json saved = ObjectOf(
        "activeLayer", fActiveLayer->name.GetStdString(), "classes", std::move(classes), "currentView",
        fCurrentView, "definitions", std::move(definitions), "drawingHeader", fHeaderPresent, "file",
        fFile ? nlohmann::json(*fFile) : nlohmann::json(nullptr), "format", "standin-drawing");
    if (fIdentifierDraws != 0)
        Put(saved, "identifierDraws", fIdentifierDraws);
    if (nlohmann::json mappings = IFCMappingsToJson(fIFCMappings); !mappings.is_null())
        Put(saved, "ifcMappings", std::move(mappings));
    Put(saved, "layers", std::move(layers));
    // Left out at their defaults, so that a millimetre drawing saves as it did before documents had a unit.
    if (fLengthPrecision != InfoOf(fLengthUnit).defaultPrecision)
        Put(saved, "lengthPrecision", fLengthPrecision);
    if (fLengthUnit != LengthUnit::Millimetre)
        Put(saved, "lengthUnit", InfoOf(fLengthUnit).mark);
    PutEach(saved, "nextReferenceNumber", fNextReferenceNumber, "programVariables",
            std::move(programVariables));
    if (fUserOrigin != WorldPt{})
        Put(saved, "userOrigin", PlanPointToJson(fUserOrigin));
    Put(saved, "version", 1);
    // Left out without worksheets, so that drawings without them save as they did before worksheets.
    if (!worksheets.is_null())
        Put(saved, "worksheets", std::move(worksheets));
    return saved;
}

void Document::Load(const nlohmann::json& saved) {
    Document loaded;
    loaded.fParametricTypes = fParametricTypes;
    DocumentReader(loaded).Read(JsonPlace(saved));
    loaded.fOnFree = std::move(fOnFree);
    *this = std::move(loaded);
}

std::string Document::SaveText() const {
    return SavedText(Save());
}

std::string Document::SavedText(const nlohmann::json& saved) {
    return JsonText(saved, kIndentedLevels, JsonLayout::NumbersOnOneLine) + "\n";
}

void Document::SaveFile(const std::string& path) const {
    std::string text;
    try {
        text = SaveText();
    } catch (const std::exception& error) {
        throw std::runtime_error("cannot save the drawing " + path + ": " + error.what());
    }
    if (const std::string failure = SaveWholeFile(path, text); !failure.empty())
        throw std::runtime_error("cannot save the drawing: " + failure);
}

void Document::LoadFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw DocumentFormatError(path + ": not a file");
    std::ifstream file(path);
    if (!file)
        throw DocumentFormatError(path + ": cannot be read");
    // Read whole, then parsed from memory.
    std::ostringstream text;
    text << file.rdbuf();
    nlohmann::json saved;
    try {
        saved = ParseJsonText(text.view(), kMaxFileDepth);
    } catch (const JsonTextError& error) {
        throw DocumentFormatError(path + ": " + error.what());
    }
    try {
        Load(saved);
    } catch (const DocumentFormatError& error) {
        throw DocumentFormatError(path + ": " + error.what());
    }
}

} // namespace Standin
