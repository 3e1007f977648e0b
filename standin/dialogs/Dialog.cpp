/*
 * Keeps the controls of a dialog and turns them into text records. AddControl enters each control
 * twice: in a list that owns it and keeps the order of creation, and in an index of plain pointers
 * by id that Find reads, so the two must change together. ControlRecords walks the list, takes
 * each control's value text and adds detail lines for the parts the control has. WindowPlacement
 * converts window bounds to a string and back, which lets a placement be kept between runs.
 */
#include "standin/dialogs/Dialog.h"

#include <sstream>

namespace Standin {

const char* DialogRecordKindName(DialogRecord::Kind kind) {
    switch (kind) {
    case DialogRecord::Kind::Dialog:
        return "dialog";
    case DialogRecord::Kind::FolderChooser:
        return "folder chooser";
    case DialogRecord::Kind::FileChooser:
        return "file chooser";
    case DialogRecord::Kind::Question:
        return "question";
    }
    return "dialog";
}

std::string WindowPlacement::Text() const {
    return std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(width) + " " +
           std::to_string(height);
}

// Reads what Text writes: "100 100 400 300" gives left 100, top 100, width 400 and height 300.
// Fewer than four numbers or a size that is not positive gives none, so "10 20 0 300" is refused;
// left and top may be negative, and text after the fourth number is ignored.
std::optional<WindowPlacement> WindowPlacement::Parse(const std::string& text) {
    std::istringstream in(text);
    WindowPlacement placement;
    if (!(in >> placement.left >> placement.top >> placement.width >> placement.height) ||
        placement.width <= 0 || placement.height <= 0)
        return std::nullopt;
    return placement;
}

DialogControl* Dialog::AddControl(ControlKind kind, TControlID id, const TXString& label) {
    if (id <= 0 || Find(id))
        return nullptr;
    auto control = std::make_unique<DialogControl>();
    control->kind = kind;
    control->id = id;
    control->label = label;
    // These two kinds get their own part here because ValueText follows the pointer by kind alone,
    // without a null check.
    if (kind == ControlKind::ListBrowser)
        control->listBrowser = std::make_unique<ListBrowser>();
    if (kind == ControlKind::CustomControl)
        control->custom = std::make_unique<CustomControl>();
    // The index takes the pointer before the move empties the local one. It stays valid when the
    // list grows, since only the owning pointers move, not the controls.
    fById.emplace(id, control.get());
    fControls.push_back(std::move(control));
    return fControls.back().get();
}

DialogControl* Dialog::Find(TControlID id) const {
    const auto found = fById.find(id);
    return found == fById.end() ? nullptr : found->second;
}

// Container 0 is the dialog itself, so radio buttons placed directly in the dialog count as one
// group.
std::vector<DialogControl*> Dialog::RadioSiblings(const DialogControl& control) const {
    std::vector<DialogControl*> siblings;
    for (const auto& other : fControls)
        if (other.get() != &control &&
            (other->kind == ControlKind::RadioButton || other->kind == ControlKind::RadioGroupBox) &&
            other->container == control.container)
            siblings.push_back(other.get());
    return siblings;
}

std::string Dialog::Describe(const DialogControl& control) const {
    return Name() + ": control " + std::to_string(control.id) + " (" + ControlKindName(control.kind) + ")";
}

namespace {

std::string RectText(const std::optional<SLayoutRect>& rect) {
    if (!rect)
        return {};
    return std::to_string(rect->left) + " " + std::to_string(rect->top) + " " + std::to_string(rect->right) +
           " " + std::to_string(rect->bottom);
}

// "symbol update \"Rise-1\": 400 x 200, margin -1, render mode 2, fit, view 2, no frame"
std::string SymbolUpdateText(const DialogControl::SymbolUpdate& update) {
    const SSymbolDisplayValues& values = update.values;
    return "symbol update \"" + update.name.GetStdString() + "\": " + std::to_string(values.width) + " x " +
           std::to_string(values.height) + ", margin " + std::to_string(values.margin) + ", render mode " +
           std::to_string(values.renderMode) + (values.fitToControl ? ", fit" : ", not fit") + ", view " +
           std::to_string(values.view) + (values.showFrame ? ", frame" : ", no frame");
}

} // namespace

std::vector<DialogControlRecord> Dialog::ControlRecords() const {
    std::vector<DialogControlRecord> records;
    for (const auto& control : fControls) {
        // Filled by position, so the order here must match the members of DialogControlRecord. The
        // last, empty element is the detail list that the steps below extend.
        DialogControlRecord record{control->id,
                                   ControlKindName(control->kind),
                                   control->label.GetStdString(),
                                   control->ValueText(),
                                   control->enabled,
                                   control->visible,
                                   control->helpText.GetStdString(),
                                   control->placement,
                                   control->edges,
                                   control->aligned,
                                   RectText(control->rect),
                                   control->classOption,
                                   {}};
        if (control->listBrowser) {
            record.details.push_back(control->listBrowser->OptionsLine());
            for (const std::string& line : control->listBrowser->ColumnLines())
                record.details.push_back("column " + line);
            for (const std::string& line : control->listBrowser->RowLines())
                record.details.push_back("row " + line);
            for (const std::string& line : control->listBrowser->TextColorLines())
                record.details.push_back("text colour of row " + line);
            for (const std::string& line : control->listBrowser->HeaderJustificationLines())
                record.details.push_back("header justification of column " + line);
            for (const std::string& line : control->listBrowser->CellFormatLines())
                record.details.push_back("cells of row " + line);
        }
        if (control->componentSize)
            record.details.push_back("size " + std::to_string(control->componentSize->first) + " x " +
                                     std::to_string(control->componentSize->second) + " pixels");
        if (control->symbolUpdate)
            record.details.push_back(SymbolUpdateText(*control->symbolUpdate));
        // These are the lines of the last Paint; a control not painted yet adds none.
        if (control->custom)
            record.details.insert(record.details.end(), control->custom->painting.begin(),
                                  control->custom->painting.end());
        // Lists the choices whether selected or not; the value text above names just the selected
        // ones.
        for (const TXString& choice : control->choices)
            record.details.push_back("item " + choice.GetStdString());
        records.push_back(record);
    }
    return records;
}

} // namespace Standin
