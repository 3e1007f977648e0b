#pragma once
// The wrapper of one class legend ("QV_ClassLegend") for one host event. A legend draws one row for each
// class of its class list: a sample bar in the class's own attributes and the class's name (or
// description), with an optional frame around them. The class list holds host class indices, kept under
// the tag 'QVCL' (one value group, value i the class of row i); older legends kept it in the attached
// record "ClassLegend_Classes", which the document upgrade converts.
//
// Construction reads the parameters and the class list; a legend without a stored list shows the None
// class. A handle that is no plug-in object reads no parameters (numbers 0, flags off, no filter texts),
// only the class list. Indices that are no class (a class deleted since) stay stored and take no row.

#include "annotation/ClassLegendLayout.h"
#include "frame/StyleParameter.h"
#include "host/TXStringArray.h"
#include "host/VWParametricObj.h"

#include <vector>

namespace VWFC::VWObjects {

class VWClassLegendObj : public VWParametricObj {
public:
    static constexpr const char* kUniversalName = "QV_ClassLegend";
    // The record older legends kept their class list in, and its record format.
    static constexpr const char* kOldClassRecord = "ClassLegend_Classes";
    static constexpr OSType kClassListTag = MakeOSType("QVCL");
    static constexpr uint32_t kClassListGroup = 0xFFFF0001;

    using ClassList = std::vector<InternalIndex>;

    explicit VWClassLegendObj(MCObjectHandle legend);
    VWClassLegendObj(const VWClassLegendObj&) = delete;
    VWClassLegendObj& operator=(const VWClassLegendObj&) = delete;

    static bool IsClassLegendObj(MCObjectHandle object);
    // The parameters a plug-in style of legends sets (kind 1) and those set per legend (kind 2), in order.
    static std::vector<VWFC::PluginSupport::sStyleParameter> GetStyleMap();

    // The stored list in its order, up to the first index that holds no 32-bit integer; empty without one.
    ClassList GetClasses() const;
    // Stores the list in place of the stored one, the legend recorded before and after in the open event.
    void SetClasses(const ClassList& classes);
    // The class indices of the old record in field order, up to a field holding -1; values that are no
    // class are left out. Empty without the record.
    ClassList deprecated_GetClassList() const;

    // The list the legend draws: the stored one, or the None class when none is stored.
    const ClassList& GetDrawnClasses() const { return fClasses; }
    const TXStringArray& GetFilterTexts() const { return fFilterTexts; }

    // Puts the legend into its "Class", corrects its control points, writes "Margin", "RowHeight" and
    // "BarLength" from them and draws the rows; meant to run while the host regenerates the legend.
    void DrawObject();

    // Moves the control points of the legend, its style's record or its type's defaults so that they make
    // the size ("Margin", "BarLength" or "RowHeight") the parameter now holds, and every other of the three
    // sizes held within its limits that they do not make yet (one step may give several): the margin moves
    // both points sideways, the bar length point 2 alone, the row height both points down; a legend is
    // regenerated unless a size outside its limits waits for its refusal. False, nothing moved, for another
    // parameter. Points that make the sizes already stay.
    static bool MoveControlPointsForSize(MCObjectHandle object, const TXString& size);
    // The control points as the legend, its style's record or its type's defaults hold them.
    static ClassLegendPoints ControlPointsOf(const VWParamAccess& values);
    // Whether the drawing has a class of the index; the None class counts.
    static bool IsClassOfDrawing(InternalIndex classIndex);
    // A row's text: the class's description when asked for and not empty, else its name, with every
    // occurrence of each filter text taken out (letter case counts).
    static TXString RowText(InternalIndex classIndex, bool useDescription, const TXStringArray& filterTexts);

private:
    void WriteControlPoints(const ClassLegendPoints& was, const ClassLegendPoints& points);
    void WriteSizes();
    // Draws the rows into the two groups; answers the y of the row point after the last row.
    double DrawRows(MCObjectHandle texts, MCObjectHandle bars) const;
    MCObjectHandle DrawBar(InternalIndex classIndex, const WorldPt& at) const;
    void DrawFrame(MCObjectHandle texts, double bottom, double barsWidth, double textsWidth) const;

    double fBarLength = 0;
    double fMargin = 0;
    double fRowHeight = 0;
    double fBarHeight = 0;
    TXStringArray fFilterTexts;
    bool fShowFrame = false;
    bool fUseDescription = false;
    ClassList fClasses;
    int32_t fTextPosition = 0;
};

} // namespace VWFC::VWObjects
