// Copies of symbol definitions and worksheets from a library (another document) into this document.

#include "standin/document/Document.h"

namespace Standin {

HostObject* Document::ImportDefinition(const Document& library, const HostObject* definition) {
    return ImportNamed(library, definition, ObjectKinds::SymbolDefinition, fHeader);
}

HostObject* Document::ImportWorksheet(const Document& library, const HostObject* worksheet) {
    return ImportNamed(library, worksheet, ObjectKinds::Worksheet, WorksheetList());
}

HostObject* Document::ImportResource(const Document& library, const HostObject* resource) {
    if (resource && resource->kind == ObjectKinds::Worksheet)
        return ImportWorksheet(library, resource);
    return ImportDefinition(library, resource);
}

HostObject* Document::ImportFormat(const Document& library, const HostObject* format) {
    return ImportNamed(library, format, ObjectKinds::RecordFormat, fHeader);
}

HostObject* Document::ImportNamed(const Document& library, const HostObject* source, ObjectKind kind,
                                  HostObject* container) {
    if (!source || source->kind != kind)
        return nullptr;
    if (HostObject* existing = Find(source->name))
        return existing->kind == kind ? existing : nullptr;
    HostObject* copy = ImportNode(library, source);
    Insert(copy, container);
    NoteMadeInEvent(copy);
    return copy;
}

// The names of the copies are indexed when they join the document; a name taken here is dropped then.
HostObject* Document::ImportNode(const Document& library, const HostObject* source) {
    HostObject* copy = NewNode(source->kind);
    static_cast<ObjectState&>(*copy) = *source;
    copy->taggedVersion = NewVersion();
    copy->referenceNumber = 0;
    copy->associations.clear();
    copy->pluginStyle = 0;      // a style is known by its number in the library
    copy->layerReferenceOf = 0; // and so is a layer reference's source
    const ClassEntry* sourceClass = library.Classes().Get(source->classIndex);
    copy->classIndex =
        sourceClass ? fClasses.Add(sourceClass->name).value_or(ClassList::kNone) : ClassList::kNone;
    if (source->kind == ObjectKinds::Record)
        copy->recordFormat = ImportFormat(library, source->recordFormat);
    if (source->symbolDefinition)
        copy->symbolDefinition = ImportDefinition(library, source->symbolDefinition);
    for (const HostObject* record : source->records) {
        HostObject* recordCopy = ImportNode(library, record);
        if (!recordCopy->recordFormat) {
            Free(recordCopy);
            continue;
        }
        recordCopy->container = copy;
        copy->records.push_back(recordCopy);
    }
    for (const HostObject* member = source->firstMember; member; member = member->next)
        Insert(ImportNode(library, member), copy);
    return copy;
}

} // namespace Standin
