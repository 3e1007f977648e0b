/*
 * Computes the rectangles of a dialog's controls by recursion: a control's place follows from the
 * one it is placed against, a container's size from its members, and a place in the dialog from
 * the origins of the enclosing containers. Places inside a container are computed once per pass
 * and kept, so controls may come in any order. Controls or containers that refer to each other in
 * a circle end the recursion with a fallback place.
 */
#include "standin/dialogs/DialogLayout.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Standin {

namespace {

constexpr int32_t kCharacter = 7;
constexpr int32_t kFieldHeight = 22;
constexpr int32_t kButtonHeight = 18;
constexpr int32_t kTextHeight = 16;
constexpr int32_t kRowHeight = 18;
constexpr int32_t kHeaderHeight = 22;
constexpr int32_t kBoxWidth = 20;
constexpr int32_t kGapRight = 8;
constexpr int32_t kGapBelow = 6;
constexpr int32_t kMargin = 12;
constexpr int32_t kGroupInsetX = 10;
constexpr int32_t kGroupInsetY = 22;
constexpr int32_t kTabHeader = 24;

// These kinds get a rectangle even when never placed; it then starts at the content origin of
// their own container.
bool IsContainer(ControlKind kind) {
    return kind == ControlKind::GroupBox || kind == ControlKind::CheckGroupBox ||
           kind == ControlKind::RadioGroupBox || kind == ControlKind::TabPane ||
           kind == ControlKind::TabControl;
}

// Computes every control's place inside its container (local), then the containers' sizes from what
// they hold, then the places in the dialog.
class Layout {
public:
    explicit Layout(const Dialog& dialog) : fDialog(dialog) {}

    SLayoutRect InDialog(const DialogControl& control) {
        const SLayoutRect local = Local(control);
        const Offset origin = ContentOrigin(control.container);
        return {local.left + origin.x, local.top + origin.y, local.right + origin.x, local.bottom + origin.y};
    }

private:
    struct Offset {
        int32_t x = 0;
        int32_t y = 0;
    };

    // Where the content of the container begins in the dialog.
    Offset ContentOrigin(TControlID container) {
        // Content without a container, or whose container is unknown or already being resolved,
        // starts at the dialog's margin.
        const DialogControl* box = container ? fDialog.Find(container) : nullptr;
        if (!box || std::ranges::find(fOrigins, container) != fOrigins.end())
            return {kMargin, kMargin};
        fOrigins.push_back(container);
        const SLayoutRect rect = InDialog(*box);
        fOrigins.pop_back();
        // Panes sit flush left under the tab header, while other containers inset their content. A
        // tab control at 12, 12 puts its pane at 12, 36, and the pane's content starts at 22, 58.
        const bool tab = box->kind == ControlKind::TabControl;
        return {rect.left + (tab ? 0 : kGroupInsetX), rect.top + (tab ? kTabHeader : kGroupInsetY)};
    }

    // The control's rectangle from its container's content origin.
    SLayoutRect Local(const DialogControl& control) {
        if (const auto known = fLocal.find(control.id); known != fLocal.end())
            return known->second;
        // A control met again while it is being placed counts as an empty rectangle at 0, 0. With
        // A right of B and B right of A, both 70 wide without indent or space, asking for A puts B
        // at 8 and A at 86.
        if (std::ranges::find(fPlacing, control.id) != fPlacing.end())
            return {};
        fPlacing.push_back(control.id);
        const auto [width, height] = Size(control);
        int32_t left = 0;
        int32_t top = 0;
        const DialogControl* reference = control.reference ? fDialog.Find(control.reference) : nullptr;
        if (reference && control.placed == DialogControl::Placed::Right) {
            // Both rectangles are taken from a container's content origin, so the distance holds
            // only when the two controls share a container. After a text of 70 x 16 at 0, 0, a
            // control to its right starts at 78, 0 and one below it at 0, 22, before indent and
            // space.
            const SLayoutRect other = Local(*reference);
            left = other.right + kGapRight + control.indent + control.space;
            top = other.top;
        } else if (reference && control.placed == DialogControl::Placed::Below) {
            const SLayoutRect other = Local(*reference);
            left = other.left + control.indent;
            top = other.bottom + kGapBelow + control.space;
        }
        fPlacing.pop_back();
        return fLocal[control.id] = {left, top, left + width, top + height};
    }

    std::pair<int32_t, int32_t> Size(const DialogControl& control) {
        // A size given in pixels wins over every kind's own rule, so a container with one no
        // longer grows with its members.
        if (control.componentSize)
            return *control.componentSize;
        const int32_t characters = control.width * kCharacter;
        const int32_t label = static_cast<int32_t>(control.label.GetLength()) * kCharacter;
        switch (control.kind) {
        case ControlKind::StaticText:
        case ControlKind::RightStaticText:
        case ControlKind::CenteredStaticText:
            // Without a width the text takes its label's length: 7 characters make 49 pixels.
            return {control.width ? characters : label, kTextHeight};
        case ControlKind::EditText:
            // A height of 0 counts as one row, which gives 22 pixels like the other edit fields;
            // three rows give 58.
            return {characters, std::max<int32_t>(control.height, 1) * kRowHeight + 4};
        case ControlKind::EditReal:
        case ControlKind::EditInteger:
        case ControlKind::SearchBox:
        case ControlKind::Slider:
            return {characters, kFieldHeight};
        case ControlKind::PullDownMenu:
            return {characters + kBoxWidth, kFieldHeight};
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return {kBoxWidth + label, kButtonHeight};
        case ControlKind::DefaultButton:
        case ControlKind::CancelButton:
        case ControlKind::PushButton:
            return {label + 3 * kCharacter, kFieldHeight};
        case ControlKind::ListBox:
            return {characters, control.height * kRowHeight};
        case ControlKind::ListBrowser:
            return {characters, control.height * kRowHeight + kHeaderHeight};
        case ControlKind::ThumbnailPopup:
            return {64, 64};
        case ControlKind::CustomControl:
            return {control.custom->width, control.custom->height};
        case ControlKind::SymbolDisplay:
            return {control.symbol.width, control.symbol.height};
        case ControlKind::GroupBox:
        case ControlKind::CheckGroupBox:
        case ControlKind::RadioGroupBox:
        case ControlKind::TabPane:
        case ControlKind::TabControl:
            return ContentSize(control);
        }
        return {0, 0};
    }

    // A container is as large as what it holds, with its insets: a pane, whose content starts inside it as a
    // group box's does, holds its members (a tab control among them) within its rectangle.
    std::pair<int32_t, int32_t> ContentSize(const DialogControl& box) {
        int32_t right = 0;
        int32_t bottom = 0;
        for (const auto& member : fDialog.Controls()) {
            if (member->container != box.id || member.get() == &box)
                continue;
            const SLayoutRect rect = Local(*member);
            right = std::max(right, rect.right);
            bottom = std::max(bottom, rect.bottom);
        }
        // A tab control adds only its header, as its panes bring their own insets.
        if (box.kind == ControlKind::TabControl)
            return {right, bottom + kTabHeader};
        // The inset counts on both sides, and below the content as well as the title's room above
        // it: a single member of 70 x 16 at the origin makes a box of 90 x 48.
        return {right + 2 * kGroupInsetX, bottom + kGroupInsetY + kGroupInsetX};
    }

    const Dialog& fDialog;
    std::unordered_map<TControlID, SLayoutRect> fLocal;
    // The controls being placed and the containers whose origin is being found, innermost last: one met
    // again is a cycle.
    std::vector<TControlID> fPlacing;
    std::vector<TControlID> fOrigins;
};

} // namespace

void LayOutDialog(Dialog& dialog) {
    // Made anew for each pass, as the kept places would not follow a size changed since.
    Layout layout(dialog);
    for (const auto& control : dialog.Controls())
        if (control->placed != DialogControl::Placed::Not || IsContainer(control->kind)) {
            const SLayoutRect rect = layout.InDialog(*control);
            // The shift is added to the freshly computed place, not to the previous rectangle, so
            // repeated passes don't add it up. It stays out of the layout itself: controls placed
            // against a moved one, and the members of a moved container, don't follow it.
            control->rect = SLayoutRect{rect.left + control->movedX, rect.top + control->movedY,
                                        rect.right + control->movedX, rect.bottom + control->movedY};
        }
}

} // namespace Standin
