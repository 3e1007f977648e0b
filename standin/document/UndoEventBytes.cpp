/*
 * Estimates the memory an undo event keeps for restoring the document. RestoreDataBytes adds up
 * the event's own containers and the snapshots in them; SnapshotBytes descends through records and
 * members and hands each kept field to a KeptBytes overload, which picks the HeldBytes overload
 * for its type. Data still shared with the live node is left out, so the figure for the same event
 * can grow when the document changes later. The result is an approximation, since container nodes
 * are counted with an assumed overhead.
 */
#include "standin/document/UndoEventBytes.h"

#include "standin/document/Document.h"

namespace Standin {

namespace {

// What a node of a map, set or hashed container takes beside its value.
constexpr size_t kEntryLinks = 32;

// A short text lies inside the string object, which its holder already counts. Only a capacity
// above that of an empty string means a separate buffer, with one more character for the
// terminator.
size_t TextBytes(const TXString& text) {
    const std::u16string& characters = text.GetU16();
    return characters.capacity() > std::u16string().capacity()
               ? (characters.capacity() + 1) * sizeof(char16_t)
               : 0;
}

// Capacity, not size, is what is allocated. What the elements themselves point to is left to the
// caller.
template <typename T> size_t VectorBytes(const std::vector<T>& values) {
    return values.capacity() * sizeof(T);
}

// Ten entries of 16 bytes count 10 * (32 + 16) = 480 bytes. Memory that the keys or values own has
// to be added separately.
template <typename Map> size_t EntryBytes(const Map& map) {
    return map.size() * (kEntryLinks + sizeof(typename Map::value_type));
}

size_t NurbsBytes(const std::vector<NurbsPiece>& pieces) {
    // The vector's buffer already includes the pieces themselves, so the loop adds only the
    // buffers they own.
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
    // Choices count one text object each, without their characters.
    for (const FieldDefinition& field : fields)
        bytes += TextBytes(field.name) + TextBytes(field.defaultValue) + TextBytes(field.localizedLabel) +
                 (field.choices.GetSize() + field.localizedChoices.GetSize()) * sizeof(TXString);
    return bytes;
}

// Formula texts and the values of subrows are added on top of the entries; operators count as
// entries alone.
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

size_t HeldBytes(const std::map<int16_t, TXString>& values) {
    size_t bytes = EntryBytes(values);
    for (const auto& [field, value] : values)
        bytes += TextBytes(value);
    return bytes;
}

// A tag's values count without the chunks that the node's values of the tag hold as well.
size_t HeldBytes(const TaggedData& tagged, const TaggedData* node = nullptr) {
    size_t bytes = EntryBytes(tagged);
    for (const auto& [tag, values] : tagged) {
        // Without a node the iterator is a placeholder that must not be compared with the end of a
        // map, which is why the next line tests `node` first.
        const auto held = node ? node->find(tag) : TaggedData::const_iterator();
        bytes += values.BytesApartFrom(node && held != node->end() ? &held->second : nullptr);
    }
    return bytes;
}

size_t HeldBytes(const TaggedEntries& entries) {
    size_t bytes = EntryBytes(entries);
    for (const auto& [key, entry] : entries)
        bytes += VectorBytes(entry.values);
    return bytes;
}

size_t HeldBytes(const LoftSections& loft) {
    size_t bytes = VectorBytes(loft.sections);
    for (const std::vector<NurbsPiece>& section : loft.sections)
        bytes += NurbsBytes(section);
    return bytes;
}

size_t HeldBytes(const TXString& text) {
    return TextBytes(text);
}
size_t HeldBytes(const std::vector<NurbsPiece>& pieces) {
    return NurbsBytes(pieces);
}
size_t HeldBytes(const std::vector<std::vector<WorldPt3>>& rings) {
    return RingsBytes(rings);
}
size_t HeldBytes(const std::map<int16_t, TVariableBlock>& variables) {
    return EntryBytes(variables);
}
size_t HeldBytes(const TriangleMesh& mesh) {
    return VectorBytes(mesh.points) + VectorBytes(mesh.triangles);
}
size_t HeldBytes(const FormatSettings& format) {
    return FieldsBytes(format.fields);
}
size_t HeldBytes(const WorksheetContent& worksheet) {
    return WorksheetBytes(worksheet);
}
// The texts of these are left out: short names.
size_t HeldBytes(const TextFieldLink&) {
    return 0;
}
size_t HeldBytes(const LayerSettings&) {
    return 0;
}
size_t HeldBytes(const IFCObjectData&) {
    return 0;
}
// Takes the vectors that have no overload of their own. The non-template overloads above win for
// nested vectors and pieces, which are counted in depth; a new element type that owns memory needs
// such an overload too, or only the outer buffer counts.
template <typename T> size_t HeldBytes(const std::vector<T>& values) {
    return VectorBytes(values);
}
// The constraint keeps the zero honest: a type that manages memory through its copy operations or
// destructor is not trivially copyable, so it cannot land here by accident.
template <typename T>
requires std::is_trivially_copyable_v<T> size_t HeldBytes(const T&) {
    return 0;
}

// What a field kept in a snapshot holds beyond its own size; a value shared with the node it was taken from
// counts once the node no longer holds it, that is when the event has changed it.
template <typename T> size_t KeptBytes(const T& value, const HostObject*, T ObjectState::*) {
    // A plain field is a full copy, so the node plays no part. The unused parameters give the
    // overloads one shape for the call in SnapshotBytes.
    return HeldBytes(value);
}
template <typename T>
size_t KeptBytes(const CopyOnWrite<T>& value, const HostObject* node, CopyOnWrite<T> ObjectState::*member) {
    // Without a node there is nothing to share with, and the value counts in full.
    return node && value.Shares(node->*member) ? 0 : HeldBytes(*value);
}
// Tagged data is compared tag by tag instead of as a whole, so changing one tag does not make the
// others count.
size_t KeptBytes(const TaggedData& value, const HostObject* node, TaggedData ObjectState::*member) {
    return HeldBytes(value, node ? &(node->*member) : nullptr);
}
template <typename T>
size_t KeptBytes(const CopyOnWriteList<T>& value, const HostObject* node,
                 CopyOnWriteList<T> ObjectState::*member) {
    return node && value.Shares(node->*member) ? 0 : HeldBytes(*value);
}

// The snapshot's state, records and members, beyond the snapshot's own size.
size_t SnapshotBytes(const NodeSnapshot& snapshot, const Document& document) {
    // These buffers hold the nested snapshots themselves, so the recursive calls below add only
    // what lies beyond them.
    size_t bytes = VectorBytes(snapshot.records) + VectorBytes(snapshot.members);
    if (snapshot.state) { // with what a shared pointer's block adds
        bytes += sizeof(CompactState) + 2 * sizeof(long) + snapshot.state->BlockBytes();
        // Ownership is asked before the pointer is used, because the node may have left the
        // document since the snapshot was taken; with null, every kept field counts in full.
        const HostObject* node = document.Owns(snapshot.origin) ? snapshot.origin : nullptr;
        // The type of the member pointer selects the KeptBytes overload for each field at compile
        // time.
        snapshot.state->ForEachKept(
            [&](auto member, const auto& value) { bytes += KeptBytes(value, node, member); });
    }
    for (const NodeSnapshot& record : snapshot.records)
        bytes += SnapshotBytes(record, document);
    for (const NodeSnapshot& member : snapshot.members)
        bytes += SnapshotBytes(member, document);
    return bytes;
}

} // namespace

size_t RestoreDataBytes(const UndoEvent& event, const Document& document) {
    // The size of an ObjectSnapshot includes the node snapshot inside it, so the loop below adds
    // only what that holds beyond itself.
    size_t bytes = event.before.size() * sizeof(ObjectSnapshot) + EntryBytes(event.beforeIndex) +
                   VectorBytes(event.created) + EntryBytes(event.createdSet) + VectorBytes(event.selections) +
                   VectorBytes(event.records);
    for (const ObjectSnapshot& snapshot : event.before)
        bytes += SnapshotBytes(snapshot.node, document);
    for (const UndoRecord& record : event.records)
        bytes += TextBytes(record.objectName);
    // The document state is optional and counts with its plain size only.
    if (event.document)
        bytes += sizeof(DocumentState);
    return bytes;
}

} // namespace Standin
