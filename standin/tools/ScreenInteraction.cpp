/*
 * Collects the shapes drawn during a drag, each stamped with the pen read from the document at
 * that moment, until a caller takes them. Begin and End bracket the collecting: both empty the
 * list and the drag points, and Draw does nothing outside them. Data bars live apart from that
 * bracket, in a map by number, so they outlast a drag and go when released.
 */
#include "standin/tools/ScreenInteraction.h"

#include "standin/document/Document.h"

#include <type_traits>
#include <utility>

namespace Standin {

namespace {

// The value passed in doubles as the default: when GetProgramVariable answers false it comes back
// unchanged, so in CurrentPen variable 251 falls back to -1 and 260 to 1. Its type also picks the
// getter.
template <class T> T Variable(const Document& document, int16_t selector, T value) {
    TVariableBlock block;
    if (document.GetProgramVariable(selector, block)) {
        if constexpr (std::is_same_v<T, int16_t>)
            block.GetInt16(value);
        else
            block.GetUInt16(value);
    }
    return value;
}

} // namespace

FeedbackPen CurrentPen(const Document& document) {
    FeedbackPen pen;
    pen.value250 = Variable(document, 250, pen.value250);
    pen.value251 = Variable(document, 251, pen.value251);
    pen.value260 = Variable(document, 260, pen.value260);
    pen.foreground = Variable(document, 262, pen.foreground);
    pen.background = Variable(document, 263, pen.background);
    return pen;
}

const char* FeedbackKindName(FeedbackKind kind) {
    switch (kind) {
    case FeedbackKind::Line2D:
        return "line";
    case FeedbackKind::Line3D:
        return "line3D";
    case FeedbackKind::Oval:
        return "oval";
    case FeedbackKind::Box:
        return "box";
    }
    return "unknown";
}

void ScreenInteraction::Begin() {
    fActive = true;
    fFeedback.clear();
    ForgetDragPoints();
}

void ScreenInteraction::End() {
    fActive = false;
    fFeedback.clear();
    ForgetDragPoints();
}

void ScreenInteraction::ForgetDragPoints() {
    fDragStart.reset();
    fDragCurrent.reset();
    fCursor3D.reset();
    fReference.reset();
}

void ScreenInteraction::SetDragPoints(const WorldPt3& start, const WorldPt3& current,
                                      const WorldPt3& cursor3D) {
    fDragStart = start;
    fDragCurrent = current;
    fCursor3D = cursor3D;
}

void ScreenInteraction::Draw(FeedbackKind kind, const WorldPt3& start, const WorldPt3& end) {
    if (fActive)
        fFeedback.push_back({kind, start, end, CurrentPen(*fDocument)});
}

std::vector<ScreenFeedbackItem> ScreenInteraction::TakeFeedback() {
    return std::exchange(fFeedback, {});
}

CustomBarRefID ScreenInteraction::CreateBar(size_t fieldCount) {
    if (fieldCount == 0)
        return 0;
    // Indexing the map makes the entry, and the resize fills it with default fields. Numbers only
    // rise, so a released bar's number is not handed out again, and 0 stays free to mean no bar.
    fBars[fNextBar].resize(fieldCount);
    return fNextBar++;
}

bool ScreenInteraction::SetBarField(CustomBarRefID bar, size_t index, const CustomBarField& field) {
    const auto found = fBars.find(bar);
    if (found == fBars.end() || index >= found->second.size())
        return false;
    found->second[index] = field;
    return true;
}

bool ScreenInteraction::InstallBar(CustomBarRefID bar) {
    if (!fBars.count(bar))
        return false;
    fInstalled = bar;
    return true;
}

bool ScreenInteraction::ReleaseBar(CustomBarRefID bar) {
    if (!fBars.erase(bar))
        return false;
    if (fInstalled == bar)
        fInstalled = 0;
    return true;
}

std::optional<std::vector<CustomBarField>> ScreenInteraction::InstalledBar() const {
    // With nothing installed the number is 0, which is no key of the map, so this one lookup
    // covers that case too. The caller gets a copy of the fields.
    const auto found = fBars.find(fInstalled);
    return found == fBars.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Standin
