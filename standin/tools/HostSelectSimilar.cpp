/*
 * Replaces the selection with the objects that match its first member. Candidates are first
 * narrowed by kind and, for plug-in objects, by universal name; if the type has a provider, it
 * then describes each candidate through a collecting context, and those whose description differs
 * from the first object's are dropped. The matches are gathered before the selection is touched,
 * and the deselecting and selecting then share one undo event.
 */
#include "standin/tools/HostSelectSimilar.h"

#include "host/ProviderSelectSimilar.h"
#include "standin/application/Application.h"

#include <variant>

namespace Standin {

namespace {

using VazavaZerev::Extension::ISelectSimilarContext;
using VazavaZerev::Extension::ISelectSimilarProvider;

// What the provider tells of one object: its sub-type and the record values, field by field.
struct Likeness {
    using Value = std::variant<int32_t, bool, double, TXString>;
    // Two fields are equal only if name, style and value all agree. The value's type counts too:
    // an integer 1 and a real 1.0 under the same name differ, and reals are compared exactly,
    // without tolerance.
    struct Field {
        TXString name;
        EFieldStyle style = 0;
        Value value;
        bool operator==(const Field&) const = default;
    };
    TXString subType;
    // Kept in the order the provider adds them; the comparison goes position by position, so the
    // same fields in another order make objects unlike.
    std::vector<Field> fields;
    bool operator==(const Likeness&) const = default;
};

class CollectingContext : public ISelectSimilarContext {
public:
    explicit CollectingContext(Likeness& likeness) : fLikeness(likeness) {}
    void AddLongValue(const TXString& field, int32_t value, EFieldStyle style) override {
        fLikeness.fields.push_back({field, style, value});
    }
    void AddBooleanValue(const TXString& field, bool value, EFieldStyle style) override {
        fLikeness.fields.push_back({field, style, value});
    }
    void AddRealValue(const TXString& field, double value, EFieldStyle style) override {
        fLikeness.fields.push_back({field, style, value});
    }
    void AddTextValue(const TXString& field, const TXString& value, EFieldStyle style) override {
        fLikeness.fields.push_back({field, style, value});
    }

private:
    Likeness& fLikeness;
};

Likeness LikenessOf(ISelectSimilarProvider& provider, HostObject* object) {
    Likeness likeness;
    // A failed query counts as an empty sub-type, whatever it may have written, so two objects
    // that both fail still agree here.
    if (provider.GetSubType(object, likeness.subType) != kVCOMError_NoError)
        likeness.subType.Clear();
    CollectingContext context(likeness);
    provider.ProcessObject(Document::ParametricRecord(object), &context);
    return likeness;
}

// The objects of the drawing like the first, in drawing order.
std::vector<HostObject*> ObjectsLike(Application& app, HostObject* first) {
    std::vector<HostObject*> alike;
    for (HostObject* object : app.Doc().Traverse(TraversalOptions::AllDrawing))
        if (object->kind == first->kind &&
            (first->kind != ObjectKinds::Parametric || object->universalName == first->universalName))
            alike.push_back(object);
    if (first->kind != ObjectKinds::Parametric)
        return alike;
    IExtensionParametric* extension = app.ParametricTypes().Find(first->universalName);
    IVWUnknown* sink =
        extension ? extension->QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar) : nullptr;
    if (auto* provider = dynamic_cast<ISelectSimilarProvider*>(sink)) {
        const Likeness wanted = LikenessOf(*provider, first);
        std::erase_if(alike, [&](HostObject* object) { return LikenessOf(*provider, object) != wanted; });
    }
    // Gives back the queried reference even when the cast above failed, and only after the last
    // use of the provider.
    if (sink)
        sink->Release();
    return alike;
}

} // namespace

std::vector<HostObject*> HostSelectSimilar(Application& app) {
    const std::vector<HostObject*> selected = app.Doc().Traverse(TraversalOptions::AllSelected);
    if (selected.empty())
        return {};
    const std::vector<HostObject*> alike = ObjectsLike(app, selected.front());

    Document& doc = app.Doc();
    doc.OpenUndoEvent();
    doc.NameUndoEvent("Select Similar");
    // Deselecting comes first, so an object that is in both lists ends up selected.
    for (HostObject* object : selected) {
        doc.RecordUndo(UndoRecordKind::Deselect, object);
        doc.SetSelected(object, false);
    }
    for (HostObject* object : alike) {
        doc.RecordUndo(UndoRecordKind::Select, object);
        doc.SetSelected(object, true);
    }
    doc.EndUndoEvent();
    return alike;
}

} // namespace Standin
