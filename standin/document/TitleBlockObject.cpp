/*
 * Draws a sheet frame and its tables of empty rows as polygons and lines inside the title block
 * object. Regenerate draws the page edge and the inner border, then works leftwards from the
 * border's right side: the left edge answered for the revision block becomes the right edge of the
 * issue block. The settings are read as texts from the object's parametric record, and one without
 * a value counts as off or as no rows.
 */
#include "standin/document/TitleBlockObject.h"

#include "standin/document/Document.h"

#include <algorithm>

namespace Standin {

namespace TitleBlockObject {

namespace {

constexpr double kPageWidth = 420;
constexpr double kPageHeight = 297;
constexpr double kMargin = 10;
constexpr double kRowHeight = 5;
constexpr double kBlockWidth = 120;
constexpr double kZoneWidth = 15;
constexpr int32_t kMostRows = 50;

TXString Parameter(const HostObject* titleBlock, const char* name) {
    const HostObject* record = Document::ParametricRecord(titleBlock);
    return Document::FieldValue(record, Document::FieldIndex(record, name)).value_or(TXString());
}

// On is "True" in any case or a number other than zero, so "true" and "1" are on, and "False" and
// "0" are off.
bool Flag(const HostObject* titleBlock, const char* name) {
    const TXString value = Parameter(titleBlock, name);
    return value.EqualNoCase("True") || (value.IsNumber() && value.atof() != 0);
}

// A count of rows between 0 and 50; a text that is no number counts none.
int32_t Rows(const HostObject* titleBlock, const char* name) {
    // The limits keep a mistyped count from flooding the sheet: "-3" gives 0 rows and "80" gives
    // 50.
    return std::clamp(Parameter(titleBlock, name).atoi(), 0, kMostRows);
}

void Rectangle(Document& document, HostObject* titleBlock, double left, double bottom, double right,
               double top) {
    HostObject* rectangle = document.CreateObject(ObjectKinds::Polygon, titleBlock);
    if (!rectangle)
        return;
    // Four corners are enough, anticlockwise from the lower left, since the closed flag adds the
    // side back to the first.
    rectangle->points = {{left, bottom, 0}, {right, bottom, 0}, {right, top, 0}, {left, top, 0}};
    rectangle->closed = true;
}

void Line(Document& document, HostObject* titleBlock, double x, double bottom, double top) {
    HostObject* line = document.CreateObject(ObjectKinds::Line, titleBlock);
    if (line)
        line->points = {{x, bottom, 0}, {x, top, 0}};
}

// A block of rows standing on the inner border, its right edge at `right`; answers its left edge.
double Block(Document& document, HostObject* titleBlock, double right, int32_t rows) {
    // With `right` at 410 the block spans x 290 to 410, its first row y 10 to 15 and its second 15
    // to 20. Without rows nothing is drawn, yet the left edge is still 290.
    const double left = right - kBlockWidth;
    for (int32_t row = 0; row < rows; ++row)
        Rectangle(document, titleBlock, left, kMargin + row * kRowHeight, right,
                  kMargin + (row + 1) * kRowHeight);
    return left;
}

} // namespace

ParametricTypeDefinition Definition() {
    return HostTypeDefinition(kUniversalName, "Drawing Border",
                              {{"insertRevBlock", 2, "True", "Revision block"},
                               {"showZone", 2, "False", "Show zone"},
                               {"__useNumForRev", 2, "True", "Revisions numbered"},
                               {"__useNumForIssue", 2, "True", "Issues numbered"},
                               {"__numRevsToShow", 1, "0", "Revisions shown"},
                               {"__numIssuesToShow", 1, "0", "Issues shown"}});
}

void Regenerate(Document& document, HostObject* titleBlock) {
    Rectangle(document, titleBlock, 0, 0, kPageWidth, kPageHeight);
    Rectangle(document, titleBlock, kMargin, kMargin, kPageWidth - kMargin, kPageHeight - kMargin);
    double right = kPageWidth - kMargin;
    if (Flag(titleBlock, "insertRevBlock")) {
        const int32_t revisions = Rows(titleBlock, "__numRevsToShow");
        const double left = Block(document, titleBlock, right, revisions);
        // The zone column is ruled by one line over the height of all rows, at x 395 from y 10 to
        // 25 for three revisions. Without rows it would have no length.
        if (revisions > 0 && Flag(titleBlock, "showZone"))
            Line(document, titleBlock, right - kZoneWidth, kMargin, kMargin + revisions * kRowHeight);
        // Moves the issue block over whenever the revision block is switched on, even when that
        // has no rows.
        right = left;
    }
    Block(document, titleBlock, right, Rows(titleBlock, "__numIssuesToShow"));
}

} // namespace TitleBlockObject

} // namespace Standin
