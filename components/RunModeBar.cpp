/*
 * Builds the mode bar for drawing runs and reads its edit fields back. Add creates the groups in
 * the order of their host numbers, which the later calls use to address them, and finishes by
 * setting the enabled state of the offset fields. ReadNumber suits the slope, which is shown as a
 * plain number; ReadLength parses the offsets in the dimension style.
 */
#include "components/RunModeBar.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

namespace VWFC::PluginSupport::RunModeBar {

namespace {

// Centre is item 1 in both alignment groups, left/centre/right and top/centre/invert/bottom, so
// one constant serves both.
constexpr size_t kCentre = 1;

TXString Image(const char* imageSet, const char* position) {
    return TXString("Zeruzid/Images/ModeViewBar/") + imageSet + "_" + position + ".png";
}

TXString LengthText(double length) {
    return gSDK->MeasureToText(length, EMeasureKind::Dimension);
}

} // namespace

void Add(const char* imageSet, size_t horizontal, double horizontalOffset, size_t vertical,
         double verticalOffset, double slope) {
    gSDK->AddRadioModeGroup(horizontal,
                            {Image(imageSet, "Left"), Image(imageSet, "Center"), Image(imageSet, "Right")});
    gSDK->AddEditTextModeGroup(GlobalText("Modebar_HOffset"), LengthText(horizontalOffset));
    gSDK->AddRadioModeGroup(vertical, {Image(imageSet, "Top"), Image(imageSet, "Center"),
                                       Image(imageSet, "Invert"), Image(imageSet, "Bottom")});
    gSDK->AddEditTextModeGroup(GlobalText("Modebar_VOffset"), LengthText(verticalOffset));
    gSDK->AddEditTextModeGroup(GlobalText("Modebar_Slope"), gSDK->NumberToText(slope));
    gSDK->AddButtonModeGroup("Vazavazerev/ModeViewBar/Options.png");
    // This has to follow the additions, since it addresses the offset groups by number. With
    // horizontal 1 and vertical 0 the horizontal offset is disabled and the vertical one enabled.
    EnableOffsetGroups(horizontal, vertical);
}

void EnableOffsetGroups(size_t horizontal, size_t vertical) {
    gSDK->EnableModeGroup(kHOffsetGroup, horizontal != kCentre);
    gSDK->EnableModeGroup(kVOffsetGroup, vertical != kCentre);
}

std::vector<TXString> AlignmentHelpTexts() {
    // The horizontal offset's text sits between the two alignments, so the vertical items start at
    // index 4.
    return {GlobalText("Modebar_HAlignLeft_Help"),   GlobalText("Modebar_HAlignCenter_Help"),
            GlobalText("Modebar_HAlignRight_Help"),  GlobalText("Modebar_HOffset_Help"),
            GlobalText("Modebar_VAlignTop_Help"),    GlobalText("Modebar_VAlignCenter_Help"),
            GlobalText("Modebar_VAlignInvert_Help"), GlobalText("Modebar_VAlignBottom_Help")};
}

void ReadNumber(size_t group, double& value) {
    gSDK->TextToNumber(gSDK->GetModeGroupText(group), value);
}

void ReadLength(size_t group, double& length) {
    gSDK->StyledTextToNumber(gSDK->GetModeGroupText(group), kNumberStyleDimension, length);
}

} // namespace VWFC::PluginSupport::RunModeBar
