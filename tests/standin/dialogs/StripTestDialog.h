/*
 * Draws a scrolling strip of rows in a dialog and records its input as text. The mouse, wheel and
 * key handlers each append a line to a public log, while painting logs nothing. A wheel turn takes
 * effect in two steps: its handler stores the delta and asks for a repaint, and the paint hands
 * the shifted position to the scroll area. The tooltip flag is read when the control is attached,
 * so it has to be set before the dialog runs.
 */
#pragma once
// A custom-drawn control of the tests' own, as a second module would write one, in a small dialog: a strip
// of named rows 40 pixels apart that scrolls with the wheel, repaints on every mouse move and logs every
// event that reaches it.

#include "host/ISDK.h"
#include "host/UIIcon.h"
#include "host/VCOMFunctions.h"
#include "host/VCOMImpl.h"
#include "host/VWCustomCtrl.h"
#include "host/VWDialog.h"

#include <string>
#include <vector>

namespace CustomControlTests {

inline constexpr TControlID kStrip = 5;
inline constexpr int32_t kRowSpacing = 40;
inline constexpr int32_t kStripWidth = 300;
inline constexpr int32_t kStripHeight = 100;
inline constexpr const char* kStripImage = "Vazavazerev/Images/NavOrgWindow/StoryPreview/MetricStoryD.png";

class StripCtrl : public VWFC::VWUI::VWCustomCtrl {
public:
    using VWCustomCtrl::VWCustomCtrl;

    std::vector<std::string> rows;
    std::vector<std::string> log;
    bool toolTipsOnAttach = true;
    bool scrolls = true; // keeps a scroll area

protected:
    void OnControlAttached() override {
        log.push_back("attached");
        EnableToolTips(toolTipsOnAttach);
    }

    void OnPaint(VWFC::VWUI::IDrawingContext& context) override {
        int32_t left = 0, top = 0;
        GetScrollPosition(left, top);
        // Rows move with the scroll position, so the whole surface is covered before they are
        // drawn again.
        context.CopyBlankSurface(GetWidth(), GetHeight(), {0, 0, GetWidth(), GetHeight()});
        context.SelectPen(VWFC::Tools::CRGBColor(164, 193, 204));
        context.SetFont("Arial", 14, VWFC::VWUI::kDrawingFontBold);
        int32_t y = 0;
        for (const std::string& row : rows) {
            // Advancing before drawing puts the first line at 40 and leaves y at the last line, or
            // at 0 without rows.
            y += kRowSpacing;
            context.DrawLine(5, y - top, 200, y - top);
            context.DrawText(TXString(row), 15, y - top - 3);
            // A missing icon or a failed load costs the row only its image; line and text are
            // already drawn.
            VCOMPtr<VazavaZerev::UI::IIcon> icon(VazavaZerev::UI::IID_Icon);
            if (icon && icon->LoadImageFromResource(kStripImage) == kVCOMError_NoError)
                context.DrawIcon(icon.Get(), 200, y - top - 25);
        }
        // A positive delta moves towards the top: top 30 with delta 10 passes 20. Three rows need
        // 3 * 40 + 25 = 145 pixels. The rows above were still drawn with the old top.
        if (scrolls)
            UpdateScrollArea(GetWidth(), std::max(GetHeight(), y + 25), left, top - fPendingWheel, 1, true,
                             true, true);
        // Cleared even when nothing scrolls, or a later repaint from a mouse move would apply the
        // same turn again.
        fPendingWheel = 0;
    }

    void OnMouseMoved(const SCustomControlEvent& event) override {
        log.push_back("move " + Point(event));
        Refresh();
        Refresh(); // asked twice in one event, painted once
    }
    void OnMouseDown(const SCustomControlEvent& event) override { log.push_back("down " + Point(event)); }
    void OnMouseUp(const SCustomControlEvent& event) override { log.push_back("up " + Point(event)); }
    void OnMouseDblClick(const SCustomControlEvent& event) override {
        log.push_back("double " + Point(event));
    }
    void OnMouseWheel(const SCustomControlEvent& event, int16_t deltaX, int16_t deltaY) override {
        log.push_back("wheel " + std::to_string(deltaX) + " " + std::to_string(deltaY) + " at " +
                      Point(event));
        // Assigned, not added: of two turns before one paint, the last counts.
        fPendingWheel = deltaY;
        Refresh();
    }
    void OnKeyDown(const SCustomControlEvent& event) override {
        log.push_back("key down " + std::to_string(event.key));
    }
    void OnChar(const SCustomControlEvent& event) override {
        log.push_back("char " + std::to_string(event.key));
    }
    void OnKeyUp(const SCustomControlEvent& event) override {
        log.push_back("key up " + std::to_string(event.key));
    }

private:
    static std::string Point(const SCustomControlEvent& event) {
        return std::to_string(event.x) + " " + std::to_string(event.y);
    }

    int16_t fPendingWheel = 0;
};

class StripDialog : public VWFC::VWUI::VWDialog {
public:
    explicit StripDialog(bool takesFocus = false) : strip(kStrip, takesFocus) {}

    // The order matters: the control is created in an existing dialog and then placed in it, and
    // the first failure ends the chain with false.
    bool CreateDialogLayout() override {
        return CreateDialog("Strip", "OK", "Cancel", false, false, false) &&
               strip.CreateControl(this, kStripWidth, kStripHeight) && AddFirstGroupControl(&strip);
    }

    StripCtrl strip;
};

} // namespace CustomControlTests
