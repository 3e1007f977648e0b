#include "standin/document/UndoEventBytes.h"

namespace Standin {

namespace {

// What a node of a map, set or hashed container takes beside its value.
constexpr size_t kEntryLinks = 32;

size_t TextBytes(const TXString& text) {
    const std::u16string& characters = text.GetU16();
    return characters.capacity() > std::u16string().capacity()
               ? (characters.capacity() + 1) * sizeof(char16_t)
               : 0;
}

template <typename T> size_t VectorBytes(const std::vector<T>& values) {
    return values.capacity() * sizeof(T);
}

template <typename Map> size_t EntryBytes(const Map& map) {
    return map.size() * (kEntryLinks + sizeof(typename Map::value_type));
}

size_t NurbsBytes(const std::vector<NurbsPiece>& pieces) {
    size_t bytes = VectorBytes(pieces);
    for (const NurbsPiece& piece : pieces)
        bytes += VectorBytes(piece.points) + VectorBytes(piece.weights) + VectorBytes(piece.knots);
    return bytes;
}

size_t RingsBytes(const std::vector<std::vector<WorldPt3>>& rings) {
    size_t bytes = VectorBytes(rings);
    for (const std::vector<WorldPt3>& ring : rings)
        bytes += VectorBytes(ring);
    return bytes;
}

size_t FieldsBytes(const std::vector<FieldDefinition>& fields) {
    size_t bytes = VectorBytes(fields);
    for (const FieldDefinition& field : fields)
        bytes += TextBytes(field.name) + TextBytes(field.defaultValue) + TextBytes(field.localizedLabel) +
                 (field.choices.GetSize() + field.localizedChoices.GetSize()) * sizeof(TXString);
    return bytes;
}

size_t WorksheetBytes(const WorksheetContent& worksheet) {
    size_t bytes =
        EntryBytes(worksheet.cells) + EntryBytes(worksheet.operators) + EntryBytes(worksheet.subrows);
    for (const auto& [cell, formula] : worksheet.cells)
        bytes += TextBytes(formula);
    for (const auto& [row, subrows] : worksheet.subrows)
        for (const std::vector<WorksheetCellValue>& values : subrows)
            bytes += VectorBytes(values);
    return bytes;
}

// What the state holds beyond its own size.
size_t HeldBytes(const ObjectState& state) {
    size_t bytes =
        TextBytes(state.name) + TextBytes(state.text) + TextBytes(state.universalName) +
        VectorBytes(state.points) + EntryBytes(state.variables) + EntryBytes(state.tagged) +
        EntryBytes(state.taggedEntries) + EntryBytes(state.recordValues) + NurbsBytes(state.nurbs) +
        RingsBytes(state.holes) + VectorBytes(state.arcRadii) + VectorBytes(state.vertexTypes) +
        VectorBytes(state.mesh.points) + VectorBytes(state.mesh.triangles) + RingsBytes(state.roofFaces) +
        VectorBytes(state.associations) + VectorBytes(state.styleSettings) +
        FieldsBytes(state.format.fields) + WorksheetBytes(state.worksheet) + VectorBytes(state.loft.sections);
    for (const auto& [tag, values] : state.tagged)
        bytes += EntryBytes(values);
    for (const auto& [key, entry] : state.taggedEntries)
        bytes += VectorBytes(entry.values);
    for (const auto& [field, value] : state.recordValues)
        bytes += TextBytes(value);
    for (const std::vector<NurbsPiece>& section : state.loft.sections)
        bytes += NurbsBytes(section);
    return bytes;
}

// The snapshot's state, records and members, beyond the snapshot's own size.
size_t SnapshotBytes(const NodeSnapshot& snapshot) {
    size_t bytes = VectorBytes(snapshot.records) + VectorBytes(snapshot.members);
    if (snapshot.state) // with what a shared pointer's block adds
        bytes += sizeof(ObjectState) + 2 * sizeof(long) + HeldBytes(*snapshot.state);
    for (const NodeSnapshot& record : snapshot.records)
        bytes += SnapshotBytes(record);
    for (const NodeSnapshot& member : snapshot.members)
        bytes += SnapshotBytes(member);
    return bytes;
}

} // namespace

size_t RestoreDataBytes(const UndoEvent& event) {
    size_t bytes = event.before.size() * sizeof(ObjectSnapshot) + EntryBytes(event.beforeIndex) +
                   VectorBytes(event.created) + EntryBytes(event.createdSet) + VectorBytes(event.selections) +
                   VectorBytes(event.numbered) + VectorBytes(event.records);
    for (const ObjectSnapshot& snapshot : event.before)
        bytes += SnapshotBytes(snapshot.node);
    for (const UndoRecord& record : event.records)
        bytes += TextBytes(record.objectName);
    if (event.document)
        bytes += sizeof(DocumentState);
    return bytes;
}

} // namespace Standin
