#include "settings_dialogs/VWLevelsPreviewCtrl.h"

#include "host/CRGBColor.h"
#include "host/ISDK.h"
#include "host/SDKNumbers.h"
#include "host/TXResStr.h"
#include "host/UIIcon.h"
#include "host/VCOMImpl.h"

#include <algorithm>
#include <vector>

namespace VWFC::VWUI {

using VazavaZerev::UI::IIcon;
using VWFC::Definitions::CustomLevel;
using VWFC::Tools::CRGBColor;

namespace {

// x positions: the lines run from kLineLeft to kRight, where the elevation texts and images end.
constexpr int32_t kLineLeft = 5;
constexpr int32_t kBandLeft = 10;
constexpr int32_t kNameLeft = 15;
constexpr int32_t kRight = 500;
// y distances from a level's line.
constexpr int32_t kTextAboveLine = 3;
constexpr int32_t kBandAboveLine = 70;
constexpr int32_t kBandBelowLine = 6;
constexpr int32_t kBandGapBeforeImage = 3;
// y distances between the lines: a selected level gets room for its band above it.
constexpr int32_t kSpacing = 40;
constexpr int32_t kSelectedSpacing = 75;
constexpr int32_t kContentMargin = 25;

constexpr const char* kFontName = "Arial";
constexpr int16_t kFontSize = 14;

constexpr CRGBColor kLevelColor{164, 193, 204};
constexpr CRGBColor kReferenceLayerColor{255, 187, 184};
constexpr CRGBColor kSelectedColor{13, 158, 204};
constexpr CRGBColor kBandColor{239, 239, 239};

constexpr const char* kSelectedImage = "Vazavazerev/Images/NavOrgWindow/StoryPreview/MetricStory.png";
constexpr const char* kImage = "Vazavazerev/Images/NavOrgWindow/StoryPreview/MetricStoryD.png";

// The reference layer in front of the levels, then all sorted highest first. The sort is stable, so entries
// of equal elevation keep the order CustomLevel::Get gave and every paint draws them alike.
std::vector<VWFC::Definitions::sReferenceLevel> Entries() {
    std::vector<VWFC::Definitions::sReferenceLevel> entries{
        {VWLevelsPreviewCtrl::kReferenceLayerId, TXResStr("MEPSettings", "ReferenceLayer"), 0.0}};
    for (const VWFC::Definitions::sReferenceLevel& level : CustomLevel::Get())
        entries.push_back(level);
    std::ranges::stable_sort(entries, std::ranges::greater{}, &VWFC::Definitions::sReferenceLevel::offset);
    return entries;
}

} // namespace

VWLevelsPreviewCtrl::VWLevelsPreviewCtrl(TControlID controlId, bool takesFocus)
    : VWCustomCtrl(controlId, takesFocus) {}

void VWLevelsPreviewCtrl::SetSelectedLevel(int32_t levelId) {
    fSelectedLevel = levelId;
}

void VWLevelsPreviewCtrl::OnControlAttached() {
    EnableToolTips(false);
}

void VWLevelsPreviewCtrl::OnMouseMoved(const SCustomControlEvent&) {
    Refresh();
}

void VWLevelsPreviewCtrl::OnMouseWheel(const SCustomControlEvent&, int16_t, int16_t vertical) {
    fPendingWheelDelta = vertical;
    Refresh();
}

void VWLevelsPreviewCtrl::OnPaint(IDrawingContext& context) {
    const std::vector<sReferenceLevel> entries = Entries();
    int32_t left = 0, top = 0;
    GetScrollPosition(left, top);
    context.CopyBlankSurface(GetWidth(), GetHeight(), {0, 0, GetWidth(), GetHeight()});

    int32_t y = 0;
    for (const sReferenceLevel& entry : entries) {
        const bool selected = entry.id == fSelectedLevel;
        y += selected ? kSelectedSpacing : kSpacing;
        const CRGBColor color = selected                        ? kSelectedColor
                                : entry.id == kReferenceLayerId ? kReferenceLayerColor
                                                                : kLevelColor;
        context.SelectPen(color);
        context.SelectBrush(color);
        PaintEntry(context, entry, selected, y - top);
    }

    // The wheel scrolls up for a positive delta; the host keeps the top within the area.
    UpdateScrollArea(GetWidth(), std::max(GetHeight(), y + kContentMargin), left, top - fPendingWheelDelta, 1,
                     true, true, true);
    fPendingWheelDelta = 0;
}

void VWLevelsPreviewCtrl::PaintEntry(IDrawingContext& context, const sReferenceLevel& entry, bool selected,
                                     int32_t lineY) const {
    // Without an icon object the entry is drawn as if its image were empty.
    VCOMPtr<IIcon> icon(VazavaZerev::UI::IID_Icon);
    int32_t imageWidth = 0, imageHeight = 0;
    if (icon && (icon->LoadImageFromResource(selected ? kSelectedImage : kImage) != kVCOMError_NoError ||
                 icon->GetImageSize(imageWidth, imageHeight) != kVCOMError_NoError))
        imageWidth = imageHeight = 0;

    if (selected)
        context.FillRectangle({kBandLeft, lineY - kBandAboveLine, kRight - imageWidth - kBandGapBeforeImage,
                               lineY + kBandBelowLine},
                              kBandColor);
    context.DrawLine(kLineLeft, lineY, kRight, lineY);
    context.SetFont(kFontName, kFontSize, kDrawingFontBold);
    context.DrawText(entry.name, kNameLeft, lineY - kTextAboveLine);
    context.SetFont(kFontName, kFontSize, kDrawingFontBold | kDrawingFontUnderline);
    context.DrawText(gSDK->NumberToStyledText(entry.offset, kNumberStyleGeneral, 0, 0), kRight,
                     lineY - kTextAboveLine - imageHeight / 2);
    if (icon)
        context.DrawIcon(icon.Get(), kRight - imageWidth, lineY - imageHeight);
}

} // namespace VWFC::VWUI
