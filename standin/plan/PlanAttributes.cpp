/*
 * Settles how an object is drawn in plan by laying sources over one another, later ones winning.
 * It starts from the picture's colour and the object's own patterns and markers, then applies the
 * class's pen if the class has attributes of its own, and last the attributes the object takes by
 * class, each under its own flag.
 */
#include "standin/plan/PlanAttributes.h"

#include "host/SDKAttributes.h"
#include "standin/dialogs/ColorText.h"
#include "standin/plan/PictureColours.h"

namespace Standin {

namespace {

// Fills of objects that follow no class are drawn faint, so that what lies below shows through.
constexpr double kOwnFillOpacity = 0.15;
// A double, so that dividing by it keeps the fraction: 50 gives 0.5.
constexpr double kPercent = 100;
constexpr int16_t kSolidPen = 2;

} // namespace

PlanAttributes PlanAttributesOf(const Document& document, const HostObject& object, InternalIndex classIndex,
                                int layerOrdinal) {
    PlanAttributes shown;
    const std::string own = Hex(PenRgb(classIndex, layerOrdinal));
    shown.pen = own;
    shown.fill = own;
    shown.fillOpacity = kOwnFillOpacity;
    shown.penPattern = object.penPattern;
    shown.fillPattern = object.fillPattern;
    shown.arrowAtStart = object.beginMarker.visible;
    shown.arrowAtEnd = object.endMarker.visible;
    const ClassEntry* entry = document.Classes().Get(classIndex);
    // True only for a class that has an entry, so `entry` is not null inside.
    if (HasOwnAttributes(document, classIndex)) {
        // The class's pen stands for the object's own plain one, so that the picture shows what its
        // legend and the drawing's class legends show.
        if (shown.penPattern == kSolidPen)
            shown.penPattern = entry->attributes.penPattern;
        // Read after the pattern is settled, since the pattern picks the colour: an object with
        // its own pattern 1 keeps it and gets the class's back colour. The fill takes the same
        // colour but stays faint.
        shown.pen = Hex(ClassPenRgb(entry->attributes, shown.penPattern));
        shown.fill = shown.pen;
        shown.lineWeightMils = entry->attributes.lineWeight;
    }
    // `entry` can be null up to here; everything below relies on it.
    if (!entry || object.byClass == 0)
        return shown;
    const SClassAttributes& byClass = entry->attributes;
    const auto follows = [&object](EClassAttribute attribute) { return (object.byClass & attribute) != 0; };
    // Both patterns are settled before the colours, which depend on them: a class pen pattern of 1
    // taken over here makes the pen colour below the back one.
    if (follows(kClassAttribute_PenPattern))
        shown.penPattern = byClass.penPattern;
    if (follows(kClassAttribute_FillPattern))
        shown.fillPattern = byClass.fillPattern;
    if (follows(kClassAttribute_PenColor))
        shown.pen = ColorText(shown.penPattern == 1 ? byClass.penColorBack : byClass.penColorFore);
    if (follows(kClassAttribute_FillColor)) {
        shown.fill = ColorText(shown.fillPattern == 1 ? byClass.fillColorBack : byClass.fillColorFore);
        shown.fillOpacity = 1;
    }
    if (follows(kClassAttribute_Opacity))
        shown.opacity = byClass.opacity / kPercent;
    if (follows(kClassAttribute_LineWeight))
        shown.lineWeightMils = byClass.lineWeight;
    if (follows(kClassAttribute_ArrowHeads)) {
        shown.arrowAtStart = byClass.arrowAtStart;
        shown.arrowAtEnd = byClass.arrowAtEnd;
    }
    return shown;
}

} // namespace Standin
