// Drawing a legend: the control points corrected and the sizes derived from them, then one row per class,
// the texts and the bars each in a group of their own, laid out by the groups' widths, and the frame.

#include "annotation/VWClassLegendObj.h"

#include "host/ISDK.h"
#include "host/VWClass.h"
#include "services/UtilityClasses.h"
#include "services/UtilityContents.h"

namespace VWFC::VWObjects {

namespace {

// A row's text starts at the row point and is centred on the row.
constexpr int16_t kJustifyLeft = 1;
constexpr int16_t kAlignCentre = 3;
constexpr int16_t kNoFill = 0;
// The texts stand right of the bars only for this position; left of them otherwise.
constexpr int32_t kTextsLeft = 0;
constexpr int32_t kTextsRight = 1;

// The width of what a group holds; 0 for a group with nothing in it.
double WidthOf(MCObjectHandle group) {
    const WorldRect bounds = gSDK->GetObjectBounds(group);
    return bounds.IsEmpty() ? 0 : bounds.right - bounds.left;
}

void MoveAlongX(MCObjectHandle object, double distance) {
    gSDK->MoveObject(object, {distance, 0, 0});
}

} // namespace

TXString VWClassLegendObj::RowText(InternalIndex classIndex, bool useDescription,
                                   const TXStringArray& filterTexts) {
    SClassAttributes attributes;
    TXString text;
    if (useDescription && gSDK->GetClassAttributes(classIndex, attributes))
        text = attributes.description;
    if (text.IsEmpty())
        text = VWClass(classIndex).GetName();
    for (const TXString& filter : filterTexts)
        text.Replace(filter, "");
    return text;
}

void VWClassLegendObj::DrawObject() {
    Utility::ClearParametricObjectContents(fObject, false, false);
    Utility::ForceClass(fObject, GetParamString("Class"), true);
    const ClassLegendPoints read = ControlPointsOf(*this);
    const ClassLegendPoints points = NormalisedLegendPoints(read);
    WriteControlPoints(read, points);
    const ClassLegendSizes sizes = LegendSizesOf(points);
    fMargin = sizes.margin;
    fRowHeight = sizes.rowHeight;
    fBarLength = sizes.barLength;
    WriteSizes();

    const MCObjectHandle texts = gSDK->CreateGroup();
    const MCObjectHandle bars = gSDK->CreateGroup();
    const double bottom = DrawRows(texts, bars);
    gSDK->ResetObject(texts);
    gSDK->ResetObject(bars);
    const double barsWidth = WidthOf(bars);
    const double textsWidth = WidthOf(texts);
    MoveAlongX(bars, -(barsWidth + fMargin));
    if (fTextPosition == kTextsLeft)
        MoveAlongX(texts, -(2 * fMargin + barsWidth + textsWidth));
    if (fShowFrame)
        DrawFrame(texts, bottom, barsWidth, textsWidth);
}

// Only the coordinates the correction changed are written.
void VWClassLegendObj::WriteControlPoints(const ClassLegendPoints& was, const ClassLegendPoints& points) {
    const struct {
        const char* parameter;
        double was;
        double now;
    } coordinates[] = {
        {"CONTROLPOINT01Y", was.first.y, points.first.y},
        {"CONTROLPOINT02Y", was.second.y, points.second.y},
        {"CONTROLPOINT01X", was.first.x, points.first.x},
        {"CONTROLPOINT02X", was.second.x, points.second.x},
    };
    for (const auto& coordinate : coordinates)
        if (coordinate.now != coordinate.was)
            SetParamReal(coordinate.parameter, coordinate.now);
}

void VWClassLegendObj::WriteSizes() {
    SetParamReal("Margin", fMargin);
    SetParamReal("RowHeight", fRowHeight);
    SetParamReal("BarLength", fBarLength);
}

// Indices that are no class take no row: the rows below move up.
double VWClassLegendObj::DrawRows(MCObjectHandle texts, MCObjectHandle bars) const {
    WorldPt row{0, -fRowHeight};
    for (const InternalIndex classIndex : fClasses) {
        if (!IsClassOfDrawing(classIndex))
            continue;
        const MCObjectHandle text =
            gSDK->CreateTextBlock(RowText(classIndex, fUseDescription, fFilterTexts), row);
        gSDK->SetTextJustification(text, kJustifyLeft);
        gSDK->SetTextVerticalAlignment(text, kAlignCentre);
        gSDK->SetFillPattern(text, kNoFill);
        gSDK->AddObjectToContainer(text, texts);
        gSDK->AddObjectToContainer(DrawBar(classIndex, row), bars);
        row.y -= fRowHeight;
    }
    return row.y;
}

// A class without fill shows as a line, one with a fill as a bar; either drawn in the class's attributes.
MCObjectHandle VWClassLegendObj::DrawBar(InternalIndex classIndex, const WorldPt& at) const {
    SClassAttributes attributes;
    gSDK->GetClassAttributes(classIndex, attributes);
    const MCObjectHandle bar = attributes.fillPattern == kNoFill
                                   ? gSDK->CreateLine(at, {at.x + fBarLength, at.y})
                                   : gSDK->CreateRectangle({at.x, at.y + fBarHeight / 2},
                                                           {at.x + fBarLength, at.y - fBarHeight / 2});
    gSDK->SetObjectClass(bar, classIndex);
    gSDK->SetObjectAttributesByClass(bar, kClassAttribute_All);
    return bar;
}

// The frame encloses margin, texts, margin, bars and margin, from the top down to one row below the last.
void VWClassLegendObj::DrawFrame(MCObjectHandle texts, double bottom, double barsWidth,
                                 double textsWidth) const {
    const MCObjectHandle frame =
        gSDK->CreateRectangle({-(3 * fMargin + barsWidth + textsWidth), 0}, {0, bottom});
    if (fTextPosition == kTextsRight)
        MoveAlongX(frame, textsWidth + fMargin);
    gSDK->InsertObjectBefore(frame, texts);
}

} // namespace VWFC::VWObjects
