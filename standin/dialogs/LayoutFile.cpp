/*
 * Turns the JSON text of a dialog layout into a LayoutFile and makes a dialog from it through the
 * host's calls. ReadLayoutFile finds the file and hands its bytes to ParseLayoutFile, which reads
 * the items one by one and then checks the references between them. Faults in the content travel
 * as exceptions up to ParseLayoutFile, which turns them into an error text without a layout.
 * BuildLayoutDialog is a separate, later step: it creates the items, then places them, and
 * disposes of the dialog if a call fails.
 */
#include "standin/dialogs/LayoutFile.h"

#include "standin/document/Document.h"
#include "standin/drawing_files/JsonPlace.h"
#include "standin/drawing_files/JsonText.h"
#include "standin/resources/StringTables.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <sstream>

namespace Standin {

namespace {

using ItemKind = LayoutItem::Kind;
using ItemPlace = LayoutItem::Place;

// A layout is an object of items holding objects of places: nothing deeper.
constexpr size_t kMaxLayoutDepth = 4;
// ReadItem asks for ids from here up, which keeps the items clear of the ids of the OK and Cancel
// buttons.
constexpr TControlID kFirstItemId = 3;

// What an item of a kind takes besides its id, kind, place and edges.
struct KindRule {
    // The four flags say which members ReadItem accepts for the kind; a member whose flag is false
    // is refused, not ignored. defaultHeight is used when the file gives no height.
    ItemKind kind;
    const char* name;
    bool text;
    bool image;
    bool width;
    bool height;
    int16_t defaultHeight;
};

// KindOf compares these names exactly, so "Push Button" is an unknown kind. A new kind needs a row
// here and a case in CreateItem.
constexpr std::array kKindRules{
    KindRule{ItemKind::ListBrowser, "list browser", false, false, true, true, 0},
    KindRule{ItemKind::PushButton, "push button", true, false, false, false, 0},
    KindRule{ItemKind::ImageButton, "image button", false, true, false, false, 0},
    KindRule{ItemKind::StaticText, "static text", true, false, true, false, 0},
    KindRule{ItemKind::EditText, "edit text", true, false, true, true, 1},
    KindRule{ItemKind::PullDownMenu, "pull-down menu", false, false, true, false, 0},
    KindRule{ItemKind::CheckBox, "check box", true, false, false, false, 0},
    KindRule{ItemKind::GroupBox, "group box", true, false, false, false, 0},
};

constexpr std::array<std::pair<ItemPlace, const char*>, 3> kPlaceNames{
    {{ItemPlace::FirstIn, "firstIn"}, {ItemPlace::RightOf, "rightOf"}, {ItemPlace::Below, "below"}}};

// Refuses a member of the object that is not among the names, so that a misspelt member is not ignored.
void RefuseOtherMembers(const JsonPlace& object, const std::vector<std::string_view>& names,
                        const std::string& refusal) {
    // This comes first because the loop below looks at member names, which only an object has.
    if (!object.Value().is_object())
        object.Fail("expected an object");
    // The fault is raised within the offending member, not the whole object, so that the message
    // can point at it.
    for (const auto& [key, value] : object.Value().items())
        if (std::ranges::find(names, key) == names.end())
            object.Within(value).Fail(refusal);
}

TXString TextOrEmpty(const JsonPlace& object, const char* key) {
    const auto member = object.Optional(key);
    return TXString(member ? member->Text() : std::string());
}

bool FlagOrFalse(const JsonPlace& object, const char* key) {
    const auto member = object.Optional(key);
    return member && member->Boolean();
}

// The range given to Integer keeps the value within 0 to 32767, so the cast to int16_t loses
// nothing. The fallback applies only when the member is absent.
int16_t SizeOrDefault(const JsonPlace& object, const char* key, int16_t fallback) {
    const auto member = object.Optional(key);
    return member ? static_cast<int16_t>(member->Integer(0, INT16_MAX)) : fallback;
}

const KindRule& KindOf(const JsonPlace& kind) {
    const std::string name = kind.Text();
    const auto rule =
        std::ranges::find_if(kKindRules, [&](const KindRule& known) { return name == known.name; });
    // Fail must not return here, since the end iterator would be dereferenced below.
    if (rule == kKindRules.end())
        kind.Fail("unknown kind \"" + name + "\"");
    return *rule;
}

// A place is either the string "first" or an object with exactly one of the three references. The
// string form returns early and leaves the reference and distances at their defaults.
void ReadPlace(const JsonPlace& place, LayoutItem& item) {
    if (place.Value().is_string()) {
        if (place.Text() != "first")
            place.Fail("expected \"first\" or a place beside another item");
        item.place = ItemPlace::First;
        return;
    }
    RefuseOtherMembers(place, {"firstIn", "rightOf", "below", "indent", "space"}, "not a member of a place");
    // Counts the references found: none and more than one are both refused below. With {"rightOf":
    // 4, "below": 5} the loop ends with found at 2, so the item's place, overwritten by the
    // second, is never used.
    int found = 0;
    for (const auto& [how, name] : kPlaceNames)
        if (const auto reference = place.Optional(name)) {
            item.place = how;
            item.reference = reference->IntegerOf<TControlID>();
            ++found;
        }
    if (found != 1)
        place.Fail("expected one of \"firstIn\", \"rightOf\" and \"below\"");
    // The presence of a distance counts, not its value: {"firstIn": 5, "indent": 0} is refused
    // too.
    if (item.place == ItemPlace::FirstIn && (place.Optional("indent") || place.Optional("space")))
        place.Fail("the first control of a group takes no distances");
    item.indent = SizeOrDefault(place, "indent", 0);
    item.space = SizeOrDefault(place, "space", 0);
}

void ReadEdges(const JsonPlace& edges, LayoutItem& item) {
    // Maps each edge name to the item's own flag, so the loop can set it through the pointer.
    // Naming an edge twice does no harm.
    const std::map<std::string, bool*> named{
        {"left", &item.left}, {"right", &item.right}, {"top", &item.top}, {"bottom", &item.bottom}};
    for (size_t i = 0; i < edges.Size(); ++i) {
        const auto edge = named.find(edges.At(i).Text());
        if (edge == named.end())
            edges.At(i).Fail("expected \"left\", \"right\", \"top\" or \"bottom\"");
        *edge->second = true;
    }
}

LayoutItem ReadItem(const JsonPlace& object) {
    LayoutItem item;
    item.id = static_cast<TControlID>(object["id"].Integer(kFirstItemId, INT32_MAX));
    const KindRule& rule = KindOf(object["kind"]);
    item.kind = rule.kind;
    // These four are accepted for each kind, and the rule's flags add the rest. For a push button
    // the list ends up as these and "text", so a "width" there is refused.
    std::vector<std::string_view> taken{"id", "kind", "place", "edges"};
    for (const auto& [takes, name] : {std::pair{rule.text, "text"},
                                      {rule.image, "image"},
                                      {rule.width, "width"},
                                      {rule.height, "height"}})
        if (takes)
            taken.push_back(name);
    // Refusing comes before the reading below, which can then ask for text, width and height
    // whatever the kind: a member the kind does not take is known to be absent and gives its
    // default.
    RefuseOtherMembers(object, taken, "not taken by a " + std::string(rule.name));
    item.text = TextOrEmpty(object, "text");
    // Read with [] and not as an optional member, since an image button must have an image.
    if (rule.image)
        item.image = TXString(object["image"].Text());
    item.width = SizeOrDefault(object, "width", 0);
    item.height = SizeOrDefault(object, "height", rule.defaultHeight);
    ReadPlace(object["place"], item);
    if (const auto edges = object.Optional("edges"))
        ReadEdges(*edges, item);
    return item;
}

// Every id once; every place names another item, a group box for the first of a group.
void CheckReferences(const JsonPlace& items, const std::vector<LayoutItem>& read) {
    // Holds pointers into the vector, which must not change while the map is in use. Both loops
    // rely on read[i] having come from items.At(i), so that a fault is reported at the right item.
    std::map<TControlID, const LayoutItem*> byId;
    for (size_t i = 0; i < read.size(); ++i)
        if (!byId.emplace(read[i].id, &read[i]).second)
            items.At(i)["id"].Fail("the id " + std::to_string(read[i].id) + " is taken by an earlier item");
    for (size_t i = 0; i < read.size(); ++i) {
        const LayoutItem& item = read[i];
        if (item.place == ItemPlace::First)
            continue;
        const auto other = byId.find(item.reference);
        // An item that names itself is treated like one that names a missing id.
        if (other == byId.end() || other->second == &item)
            items.At(i)["place"].Fail("no other item has the id " + std::to_string(item.reference));
        if (item.place == ItemPlace::FirstIn && other->second->kind != ItemKind::GroupBox)
            items.At(i)["place"].Fail("the item " + std::to_string(item.reference) + " is no group box");
    }
}

LayoutFile ReadLayout(const JsonPlace& root) {
    RefuseOtherMembers(root, {"title", "ok", "cancel", "helpButton", "resizeWidth", "resizeHeight", "items"},
                       "not a member of a layout");
    // The values are matched to the fields of LayoutFile by position, so their order must follow
    // the declaration.
    LayoutFile layout{TextOrEmpty(root, "title"),
                      TextOrEmpty(root, "ok"),
                      TextOrEmpty(root, "cancel"),
                      FlagOrFalse(root, "helpButton"),
                      FlagOrFalse(root, "resizeWidth"),
                      FlagOrFalse(root, "resizeHeight"),
                      {}};
    const JsonPlace items = root["items"];
    for (size_t i = 0; i < items.Size(); ++i)
        layout.items.push_back(ReadItem(items.At(i)));
    // Runs only once all items are read, because a place may name an item that comes later in the
    // array.
    CheckReferences(items, layout.items);
    return layout;
}

bool CreateItem(ISDKDialogs& host, int32_t dialog, const LayoutItem& item) {
    switch (item.kind) {
    case ItemKind::ListBrowser:
        return host.CreateListBrowser(dialog, item.id, item.width, item.height);
    case ItemKind::PushButton:
        return host.CreatePushButton(dialog, item.id, item.text);
    case ItemKind::ImageButton:
        return host.CreateImageButton(dialog, item.id, item.image);
    case ItemKind::StaticText:
        return host.CreateStaticText(dialog, item.id, item.text, item.width);
    case ItemKind::EditText:
        return host.CreateEditText(dialog, item.id, item.text, item.width, item.height);
    case ItemKind::PullDownMenu:
        return host.CreatePullDownMenu(dialog, item.id, item.width);
    case ItemKind::CheckBox:
        return host.CreateCheckBox(dialog, item.id, item.text, false);
    case ItemKind::GroupBox:
        return host.CreateGroupBox(dialog, item.id, item.text, true);
    }
    return false;
}

// An item placed first goes into group 0, the others next to or into the item they refer to. Both
// must exist in the dialog by now, which is why BuildLayoutDialog creates all items beforehand.
bool PlaceItem(ISDKDialogs& host, int32_t dialog, const LayoutItem& item) {
    switch (item.place) {
    case ItemPlace::First:
        return host.SetFirstGroupItem(dialog, 0, item.id);
    case ItemPlace::FirstIn:
        return host.SetFirstGroupItem(dialog, item.reference, item.id);
    case ItemPlace::RightOf:
        return host.SetRightItem(dialog, item.reference, item.id, item.indent, item.space);
    case ItemPlace::Below:
        return host.SetBelowItem(dialog, item.reference, item.id, item.indent, item.space);
    }
    return false;
}

} // namespace

// The result holds either a layout and an empty error or no layout and the fault's text.
// Exceptions of other types pass through to the caller.
ParsedLayoutFile ParseLayoutFile(std::string_view content) {
    std::istringstream text{std::string(content)};
    try {
        const nlohmann::json document = ParseJsonText(text, kMaxLayoutDepth);
        return {ReadLayout(JsonPlace(document)), ""};
    } catch (const JsonTextError& fault) {
        return {std::nullopt, fault.what()};
    } catch (const DocumentFormatError& fault) {
        return {std::nullopt, fault.what()};
    }
}

ParsedLayoutFile ReadLayoutFile(const StringTables& resources, const TXString& layoutPath) {
    const auto path = resources.ResolveFile(layoutPath);
    // With an error code the check answers false instead of throwing, so a directory or an
    // unreadable path also ends as "no such layout file".
    std::error_code error;
    if (!path || !std::filesystem::is_regular_file(*path, error))
        return {std::nullopt, "no such layout file"};
    std::ifstream file(*path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return ParseLayoutFile(content.str());
}

// Every item is made before any is placed, so that a place may name an item further down the file.
int32_t BuildLayoutDialog(ISDKDialogs& host, const LayoutFile& layout) {
    const int32_t dialog = host.CreateLayout(layout.title, layout.okText, layout.cancelText,
                                             layout.helpButton, layout.resizeWidth, layout.resizeHeight);
    if (dialog == 0)
        return 0;
    // Both passes stop at the first call that fails, and the && skips the placing altogether when
    // an item could not be created.
    const bool made =
        std::ranges::all_of(layout.items,
                            [&](const LayoutItem& item) { return CreateItem(host, dialog, item); }) &&
        std::ranges::all_of(layout.items, [&](const LayoutItem& item) {
            return PlaceItem(host, dialog, item) &&
                   host.SetEdgeBinding(dialog, item.id, item.left, item.right, item.top, item.bottom);
        });
    if (made)
        return dialog;
    // The half-built dialog is given back to the host, so the caller has nothing to dispose of
    // when it gets 0.
    host.DisposeDialog(dialog);
    return 0;
}

} // namespace Standin
