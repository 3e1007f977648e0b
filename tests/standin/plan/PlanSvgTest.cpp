// The plan picture of a document: read back with an XML parser, its outlines stand where the objects are
// (world y negated), placed through groups, symbol instances and plug-in objects, in their classes' pens,
// with a legend of the layers drawn and the classes used.

#include "standin/plan/PlanSvg.h"
#include "PictureReading.h"
#include "standin/DocumentFixture.h"
#include "standin/plan/PictureColours.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The numbers of an attribute in picture units, in px at `pixel` units a px ("" stays "").
std::string InPixels(const char* value, double pixel) {
    std::istringstream numbers(value);
    std::string shown;
    for (double number; numbers >> number;) {
        char text[32];
        std::snprintf(text, sizeof text, "%.10g", std::round(number / pixel * 1e6) / 1e6);
        shown += (shown.empty() ? "" : " ") + std::string(text);
    }
    return shown;
}

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The points of a drawn outline as written ("x,y"): those of "points", or the path's points without its
// commands.
std::vector<std::string> PointsOf(const pugi::xml_node& element) {
    std::string text =
        element.attribute("points") ? element.attribute("points").value() : element.attribute("d").value();
    for (char& c : text)
        if (c == 'M' || c == 'L' || c == 'Z')
            c = ' ';
    std::istringstream words(text);
    std::vector<std::string> points;
    for (std::string word; words >> word;)
        points.push_back(word);
    return points;
}

class PlanSvgTest : public DocumentFixture {
protected:
    // The picture, saved and parsed again as a reader of the file would.
    pugi::xml_node Picture() { return ReadBack(Standin::BuildPlanSvg, doc, svg, text); }

    pugi::xml_node Drawn(const char* name) {
        const std::string query = std::string("//*[@id='drawing']//*[@data-name='") + name + "']";
        return Picture().select_node(query.c_str()).node();
    }

    HostObject* InClass(HostObject* object, const char* className) {
        doc.SetObjectClass(object, *doc.Classes().Add(className));
        return object;
    }

    HostObject* Rectangle(const char* name, WorldPt corner, WorldPt opposite) {
        HostObject* rectangle = sdk.CreateRectangle(corner, opposite);
        doc.SetName(rectangle, name);
        return rectangle;
    }

    pugi::xml_document svg;
    std::string text;
};

TEST_F(PlanSvgTest, ShapesAreDrawnAtTheirWorldPositionsWithYNegated) {
    Rectangle("rectangle", {0, 0}, {200, 100});

    HostObject* outer = Named(ObjectKinds::Polygon, "polygon with hole");
    outer->points = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    HostObject* hole = sdk.CreatePolygon();
    hole->points = {{25, 25, 0}, {75, 25, 0}, {75, 75, 0}};
    ASSERT_TRUE(sdk.AddHoleToPolyline(outer, hole));

    HostObject* definition = doc.CreateSymbolDefinition("Valve");
    HostObject* stem = Named(ObjectKinds::Line, "symbol line", definition);
    stem->points = {{0, 0, 0}, {100, 0, 0}};
    HostObject* instance = doc.CreateSymbolInstance(definition);
    instance->matrix = Standin::Document::PlacementMatrix({1000, 0, 0}, 90);

    HostObject* group = doc.CreateObject(ObjectKinds::Group);
    HostObject* member = Named(ObjectKinds::Polygon, "group member", group);
    member->points = {{300, 300, 0}, {400, 300, 0}, {400, 400, 0}};

    doc.DefineParametricType({"QV_Box", "Box", {}});
    HostObject* box = doc.CreateParametric("QV_Box");
    box->matrix = Standin::Document::PlacementMatrix({500, 500, 0}, 0);
    HostObject* content = Named(ObjectKinds::Rectangle, "plug-in content", box);
    content->points = {{0, 0, 0}, {10, 20, 0}};

    HostObject* rising = Named(ObjectKinds::Polygon3D, "3D polygon");
    rising->points = {{0, 0, 50}, {100, 0, 80}, {100, 100, 0}};

    sdk.CreateArc({0, 0}, {100, 100}, 0, 90);
    doc.SetName(doc.ActiveLayer()->lastMember, "arc");

    HostObject* wall = Named(ObjectKinds::Wall, "wall");
    wall->points = {{0, 0, 0}, {400, 0, 0}};
    wall->wall = {20, 2700};
    wall->matrix.offset = {0, 1000, 0};

    struct Case {
        const char* name;
        const char* tag;
        // All of them, or the first and last for curves; shapes as the host converts them, counter-clockwise
        // from the right end of the bottom edge.
        std::vector<std::string> points;
    };
    const Case cases[] = {
        {"rectangle", "polygon", {"200,0", "200,-100", "0,-100", "0,0"}},
        {"polygon with hole", "path", {"0,0", "100,0", "100,-100", "0,-100", "25,-25", "75,-25", "75,-75"}},
        {"symbol line", "polyline", {"1000,0", "1000,-100"}},
        {"group member", "polygon", {"300,-300", "400,-300", "400,-400"}},
        {"plug-in content", "polygon", {"510,-500", "510,-520", "500,-520", "500,-500"}},
        {"3D polygon", "polyline", {"0,0", "100,0", "100,-100"}},
        {"arc", "polyline", {"100,-50", "50,-100"}},
        {"wall", "polygon", {"0,-990", "400,-990", "400,-1010", "0,-1010"}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const pugi::xml_node element = Drawn(expected.name);
        ASSERT_TRUE(element);
        EXPECT_STREQ(element.name(), expected.tag);
        std::vector<std::string> points = PointsOf(element);
        if (std::string(expected.name) == "arc" && points.size() > 2)
            points = {points.front(), points.back()};
        EXPECT_THAT(points, ElementsAreArray(expected.points));
    }
    EXPECT_STREQ(Drawn("wall").attribute("data-kind").value(), "wall");
}

TEST_F(PlanSvgTest, ContainersKeepTheirContentsInsideTheirOwnElement) {
    HostObject* definition = doc.CreateSymbolDefinition("Valve");
    Named(ObjectKinds::Line, "symbol line", definition)->points = {{0, 0, 0}, {1, 0, 0}};
    doc.CreateSymbolInstance(definition);
    doc.DefineParametricType({"QV_Box", "Box", {}});
    HostObject* box = doc.CreateParametric("QV_Box");
    Named(ObjectKinds::Polygon, "content", box)->points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};

    EXPECT_EQ(std::string(Drawn("symbol line").parent().attribute("data-symbol").value()), "Valve");
    EXPECT_EQ(std::string(Drawn("content").parent().attribute("data-type").value()), "QV_Box");
}

TEST_F(PlanSvgTest, AWallShowsTheObjectsOfItsBreaksWhereTheyStand) {
    HostObject* wall = Named(ObjectKinds::Wall, "wall");
    wall->points = {{0, 0, 0}, {4000, 0, 0}};
    wall->wall = {200, 2700};
    wall->matrix.offset = {0, 1000, 0};
    doc.DefineParametricType({"QV_Box", "Box", {}});
    HostObject* box = doc.CreateParametric("QV_Box");
    Named(ObjectKinds::Rectangle, "opening", box)->points = {{-50, -100, 0}, {50, 100, 0}};
    ASSERT_TRUE(sdk.AddBreak(wall, 1000, kWallBreakKind_Object, {box, 0, 2500, 0, 0, 2, 0}));
    sdk.DeleteObject(box);

    EXPECT_THAT(PointsOf(Drawn("wall")), ElementsAre("0,-900", "4000,-900", "4000,-1100", "0,-1100"));
    const pugi::xml_node held = Picture().select_node("//*[@data-type='QV_Box']/*").node();
    ASSERT_TRUE(held) << "the copy the wall holds";
    EXPECT_THAT(PointsOf(held), ElementsAre("1050,-900", "1050,-1100", "950,-1100", "950,-900"));
}

// A host shows a plug-in object's contents, not the path and profile it keeps among its members.
TEST_F(PlanSvgTest, PlugInObjectPathIsNotDrawn) {
    doc.DefineParametricType({"QV_Duct", "Duct", {}});
    HostObject* duct = doc.CreateParametric("QV_Duct");
    HostObject* path = Named(ObjectKinds::Polyline, "path", duct);
    path->points = {{0, 0, 0}, {5000, 0, 0}};
    ASSERT_TRUE(doc.SetPath(duct, path));
    Named(ObjectKinds::Polygon, "body", duct)->points = {{0, -100, 0}, {5000, -100, 0}, {5000, 100, 0}};

    EXPECT_TRUE(Drawn("body"));
    EXPECT_FALSE(Drawn("path"));
}

// A hybrid object shows its plan graphics in plan; an object with a model only shows the model from above.
TEST_F(PlanSvgTest, PlugInObjectShowsItsModelOnlyWithoutPlanGraphics) {
    doc.DefineParametricType({"QV_Duct", "Duct", {}});
    HostObject* hybrid = doc.CreateParametric("QV_Duct");
    Named(ObjectKinds::Polygon, "plan outline", hybrid)->points = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    Named(ObjectKinds::Polygon3D, "hybrid body", hybrid)->points = {{0, 0, 5}, {10, 0, 5}};
    Named(ObjectKinds::Locus2D, "plan locus", hybrid);
    HostObject* model = doc.CreateParametric("QV_Duct");
    HostObject* bodies = Named(ObjectKinds::Group, "bodies", model);
    Named(ObjectKinds::Polygon3D, "model body", bodies)->points = {{0, 0, 5}, {10, 0, 5}};
    Named(ObjectKinds::Locus2D, "model locus", model);

    struct Case {
        const char* name;
        bool drawn;
    };
    for (const Case& expected :
         {Case{"plan outline", true}, Case{"hybrid body", false}, Case{"plan locus", true},
          Case{"model body", true}, Case{"model locus", true}})
        EXPECT_EQ(bool(Drawn(expected.name)), expected.drawn) << expected.name;
}

// A plug-in object's selection group shows while the object is selected; an extrusion shows its outline.
TEST_F(PlanSvgTest, SelectionGroupShowsWhenSelectedAndExtrusionsShowTheirOutline) {
    doc.DefineParametricType({"QV_Mark", "Mark", {}});
    HostObject* mark = doc.CreateParametric("QV_Mark");
    Named(ObjectKinds::Line, "cross", mark)->points = {{0, 0, 0}, {10, 10, 0}};
    HostObject* selection = Named(ObjectKinds::Group, "selection", mark);
    Named(ObjectKinds::Polygon3D, "axis", selection)->points = {{0, 0, 0}, {0, 0, 500}};
    ASSERT_TRUE(doc.SetSelectionGroup(mark, selection));
    HostObject* profile = sdk.CreateRectangle({0, 20}, {40, 0});
    HostObject* extrusion = sdk.CreateExtrude(profile, 0, 100);
    ASSERT_NE(extrusion, nullptr);
    doc.SetName(extrusion, "box");
    doc.SetName(profile, "box outline");

    EXPECT_TRUE(Drawn("cross"));
    EXPECT_FALSE(Drawn("axis"));
    EXPECT_THAT(PointsOf(Drawn("box outline")), ElementsAre("40,0", "40,-20", "0,-20", "0,0"));
    sdk.SetSelected(mark, true);
    EXPECT_TRUE(Drawn("axis"));
}

// A text is drawn from the baseline of its first row, which its vertical alignment places: for a text aligned
// by its top (the default) 0.8 of a row, a 12 pt row, below its origin. Turned, the baseline turns with it.
TEST_F(PlanSvgTest, RotatedTextTurnsAboutItsOrigin) {
    HostObject* text = sdk.CreateTextBlock("Riser 1", {100, 200});
    doc.SetName(text, "label");
    text->matrix = Standin::Document::PlacementMatrix({}, 90);

    const pugi::xml_node element = Drawn("label");
    ASSERT_TRUE(element);
    EXPECT_STREQ(element.name(), "text");
    EXPECT_STREQ(element.text().get(), "Riser 1");
    const double baseline = 200 - 0.8 * 12 * 25.4 / 72; // 196.613333
    EXPECT_NEAR(element.attribute("x").as_double(), -baseline, 1e-5);
    EXPECT_STREQ(element.attribute("y").value(), "-100");
    EXPECT_STREQ(element.attribute("transform").value(), "rotate(-90 -196.613333 -100)");
}

TEST_F(PlanSvgTest, ViewBoxIsWhatWasDrawnWithAMargin) {
    Rectangle("rectangle", {0, 0}, {200, 100});

    const pugi::xml_node plan = Picture().select_node("//*[@id='plan']").node();
    EXPECT_STREQ(plan.attribute("viewBox").value(), "-10 -110 220 120");
}

TEST_F(PlanSvgTest, TextIsSizedInPointsOnPaperTimesItsLayersScale) {
    for (const double scale : {1.0, 50.0, 100.0}) {
        SCOPED_TRACE(scale);
        const std::string name = "label 1:" + std::to_string(int(scale));
        HostObject* layer = doc.CreateLayer(("Layer 1:" + std::to_string(int(scale))).c_str());
        layer->layer.scale = scale;
        ASSERT_TRUE(doc.SetActiveLayer(layer));
        HostObject* text = sdk.CreateTextBlock("500x300", {0, 0});
        doc.SetName(text, name.c_str());
        const double expected = 12 * 25.4 / 72 * scale; // the host's default size of 12 points
        EXPECT_NEAR(Drawn(name.c_str()).attribute("font-size").as_double(), expected, 1e-6);
    }
}

// A text too small to read in a picture of a large drawing (a 12-point text on a 1:1 layer is 4.2 mm high,
// a fraction of a pixel when 20 m are shown) is drawn 8 px high; a readable one keeps its size.
TEST_F(PlanSvgTest, TextsStayReadableInALargeDrawing) {
    Rectangle("floor", {0, 0}, {20000, 20000});
    struct Case {
        double scale; // of the text's layer
        double pixels;
    };
    // 800 px show the 20 m floor and its margins of 1 m on either side.
    const double pixelsPerMillimetre = 800.0 / 22000;
    const Case cases[] = {{1, 8}, {10, 8}, {100, 12 * 25.4 / 72 * 100 * pixelsPerMillimetre}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        const std::string name = "label 1:" + std::to_string(int(c.scale));
        HostObject* layer = doc.CreateLayer(("Layer " + name).c_str());
        layer->layer.scale = c.scale;
        ASSERT_TRUE(doc.SetActiveLayer(layer));
        doc.SetName(sdk.CreateTextBlock("500x300", {1000, 1000}), name.c_str());
        EXPECT_NEAR(Drawn(name.c_str()).attribute("font-size").as_double() * pixelsPerMillimetre, c.pixels,
                    1e-3);
    }
}

// Far from the origin, or spanning the whole range of doubles, a drawing still gives a picture: every number
// finite and within what an SVG viewer draws, the shapes apart from each other in the view box.
TEST_F(PlanSvgTest, ExtremeCoordinatesStillGiveAPicture) {
    struct Case {
        const char* what;
        WorldPt corner;
        WorldPt opposite;
        const char* viewBox;
    };
    const Case cases[] = {
        {"far from the origin", {1e15, 1e15}, {1e15 + 200, 1e15 + 100}, "-110 -60 220 120"},
        {"across 2e15", {-1e15, -1e15}, {1e15, 1e15}, "-1100000 -1100000 2200000 2200000"},
        {"across the range of doubles",
         {-1.7e308, -1.7e308},
         {1.7e308, 1.7e308},
         "-1870000 -1870000 3740000 3740000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.Delete(doc.Find("rectangle"));
        Rectangle("rectangle", c.corner, c.opposite);
        const pugi::xml_node picture = Picture();
        EXPECT_STREQ(picture.select_node("//*[@id='plan']").node().attribute("viewBox").value(), c.viewBox);
        EXPECT_EQ(text.find("nan"), std::string::npos);
        EXPECT_EQ(text.find("inf"), std::string::npos);
        ExpectDrawableNumbers(picture, "//*[@id='plan']");
        const std::vector<std::string> points = PointsOf(Drawn("rectangle"));
        ASSERT_EQ(points.size(), 4u);
        EXPECT_NE(points[0], points[2]) << "opposite corners stay apart";
    }
}

TEST_F(PlanSvgTest, InvisibleLayersAreNeitherDrawnNorListed) {
    HostObject* hidden = doc.CreateLayer("Hidden");
    doc.CreateObject(ObjectKinds::Polygon, hidden);
    doc.SetName(hidden->lastMember, "hidden polygon");
    hidden->layer.visible = false;
    Rectangle("rectangle", {0, 0}, {1, 1});

    EXPECT_FALSE(Drawn("hidden polygon"));
    const pugi::xml_node legend = svg.child("svg").find_child_by_attribute("g", "id", "legend");
    std::vector<std::string> layers;
    for (const pugi::xpath_node& entry : legend.select_nodes("*[@data-layer]"))
        layers.push_back(entry.node().attribute("data-layer").value());
    EXPECT_THAT(layers, ElementsAre("Design Layer-1"));
}

// Objects draw in their class's pen; an object of the class "None" in its design layer's colour, so that
// layers can be told apart. The legend shows each layer drawn in its colour and each class used but "None".
TEST_F(PlanSvgTest, LegendListsTheLayersAndClassesInTheirColours) {
    InClass(Rectangle("duct", {0, 0}, {10, 10}), "Ducts");
    InClass(Rectangle("pipe", {20, 0}, {30, 10}), "Pipes");
    Rectangle("plain", {40, 0}, {50, 10});
    doc.Classes().Add("Unused");
    HostObject* heating = doc.CreateLayer("Heating");
    ASSERT_TRUE(doc.SetActiveLayer(heating));
    Rectangle("plain on Heating", {60, 0}, {70, 10});

    const pugi::xml_node picture = Picture();
    const pugi::xml_node legend = picture.find_child_by_attribute("g", "id", "legend");
    std::vector<std::string> classes;
    for (const pugi::xpath_node& entry : legend.select_nodes("g[@data-class]")) {
        const std::string name = entry.node().attribute("data-class").value();
        classes.push_back(name);
        const std::string query = "//*[@id='drawing']//*[@data-class='" + name + "']";
        const pugi::xml_node drawn = picture.select_node(query.c_str()).node();
        ASSERT_TRUE(drawn) << name;
        EXPECT_STREQ(entry.node().child("rect").attribute("fill").value(), drawn.attribute("stroke").value());
    }
    EXPECT_THAT(classes, ElementsAre("Ducts", "Pipes"));
    std::vector<std::string> layerColours;
    for (const pugi::xpath_node& entry : legend.select_nodes("g[@data-layer]"))
        layerColours.push_back(entry.node().child("rect").attribute("fill").value());
    // Each Drawn() draws the picture anew.
    const std::string ductPen = Drawn("duct").attribute("stroke").value();
    EXPECT_NE(ductPen, Drawn("pipe").attribute("stroke").value());
    ASSERT_EQ(layerColours.size(), 2u);
    EXPECT_EQ(layerColours[0], Drawn("plain").attribute("stroke").value());
    EXPECT_EQ(layerColours[1], Drawn("plain on Heating").attribute("stroke").value());
    EXPECT_NE(layerColours[0], layerColours[1]);
    EXPECT_NE(layerColours[0], "#000000") << "no longer black";
    EXPECT_NE(layerColours[0], ductPen);
}

TEST_F(PlanSvgTest, ClosedOutlinesAreFilledAndOpenOnesCarryTheirMarkers) {
    Rectangle("closed", {0, 0}, {10, 10});
    HostObject* line = Named(ObjectKinds::Line, "arrowed");
    line->points = {{0, 0, 0}, {10, 0, 0}};
    sdk.SetObjectEndMarker(line, SMarkerStyle{1, 3, 15}, true);

    Rectangle("unfilled", {20, 0}, {30, 10})->fillPattern = 0;
    Rectangle("penless", {40, 0}, {50, 10})->penPattern = 0;

    const pugi::xml_node closed = Drawn("closed");
    EXPECT_STREQ(closed.attribute("fill").value(), closed.attribute("stroke").value());
    EXPECT_STREQ(Drawn("unfilled").attribute("fill").value(), "none");
    EXPECT_STRNE(Drawn("unfilled").attribute("stroke").value(), "none");
    EXPECT_STREQ(Drawn("penless").attribute("stroke").value(), "none");
    EXPECT_STRNE(Drawn("penless").attribute("fill").value(), "none");
    const pugi::xml_node arrowed = Drawn("arrowed");
    EXPECT_STREQ(arrowed.attribute("fill").value(), "none");
    EXPECT_FALSE(arrowed.attribute("marker-start"));
    const std::string marker = arrowed.attribute("marker-end").value();
    ASSERT_EQ(marker, "url(#line-end)");
    EXPECT_TRUE(svg.select_node("//marker[@id='line-end']"));
}

// An object that follows its class in some attributes shows them; one that follows it in none still shows
// the pen of a class whose attributes were set (its colour, weight and dash), and the picture's colour of a
// class that has none of its own. Weights and dashes are in the picture's units, as every other stroke, not
// strokes that do not scale (which only browsers draw): the table gives them in px as on screen.
TEST_F(PlanSvgTest, ObjectsFollowingTheirClassAreDrawnInItsAttributes) {
    SClassAttributes supply;
    supply.fillPattern = 2;
    supply.fillColorFore = {0, 0xa0a0, 0};
    supply.penColorFore = {0, 0x6060, 0};
    supply.lineWeight = 20;
    supply.opacity = 60;
    ASSERT_TRUE(sdk.SetClassAttributes(sdk.AddClass("M-Supply air"), supply));
    SClassAttributes heating;
    heating.fillPattern = 0;
    heating.penPattern = -2;
    heating.penColorFore = {0xc0c0, 0, 0};
    heating.penColorBack = {0, 0, 0xffff};
    heating.arrowAtEnd = true;
    ASSERT_TRUE(sdk.SetClassAttributes(sdk.AddClass("H-Heating flow"), heating));

    HostObject* bar = InClass(Rectangle("bar", {0, 0}, {100, 10}), "M-Supply air");
    sdk.SetObjectAttributesByClass(bar, kClassAttribute_All);
    HostObject* line = InClass(Named(ObjectKinds::Line, "line"), "H-Heating flow");
    line->points = {{0, 20, 0}, {100, 20, 0}};
    sdk.SetObjectAttributesByClass(line, kClassAttribute_All);
    HostObject* backPen = InClass(Rectangle("back pen", {0, 40}, {10, 50}), "H-Heating flow");
    backPen->penPattern = 1;
    sdk.SetObjectAttributesByClass(backPen, kClassAttribute_PenColor);
    InClass(Rectangle("own", {0, 60}, {10, 70}), "M-Supply air");
    InClass(Rectangle("own dashed", {20, 60}, {30, 70}), "H-Heating flow");
    sdk.AddClass("Spare");
    HostObject* plain = InClass(Rectangle("plain", {0, 80}, {10, 90}), "Spare");
    const std::string generated = Standin::PlanColour(plain->classIndex);

    struct Case {
        const char* object;
        const char* attribute;
        std::string value; // empty: not written
    };
    const Case cases[] = {
        {"bar", "fill", "#00a000"},
        {"bar", "fill-opacity", ""},
        {"bar", "stroke", "#006000"},
        {"bar", "opacity", "0.6"},
        {"bar", "stroke-width", "1.92"},
        {"bar", "stroke-dasharray", ""},
        {"line", "stroke", "#c00000"},
        {"line", "stroke-dasharray", "6 3"},
        {"line", "vector-effect", ""}, // the weight is in picture units
        {"line", "marker-end", "url(#line-end)"},
        {"line", "marker-start", ""},
        {"back pen", "stroke", "#0000ff"},
        {"back pen", "fill", "#0000ff"},
        {"back pen", "stroke-dasharray", ""},
        {"own", "stroke", "#006000"},
        {"own", "fill", "#006000"},
        {"own", "fill-opacity", "0.15"},
        {"own", "stroke-width", "1.92"},
        {"own dashed", "stroke", "#c00000"},
        {"own dashed", "stroke-dasharray", "6 3"},
        {"plain", "stroke", generated},
        {"plain", "fill", generated},
        {"plain", "fill-opacity", "0.15"},
        {"plain", "stroke-width", ""},
    };
    const double pixel =
        Picture().select_node("//*[@id='drawing']").node().attribute("stroke-width").as_double();
    ASSERT_GT(pixel, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object) + " " + c.attribute);
        const std::string_view attribute = c.attribute;
        const char* value = Drawn(c.object).attribute(c.attribute).value();
        const bool sized = attribute == "stroke-width" || attribute == "stroke-dasharray";
        EXPECT_EQ(sized ? InPixels(value, pixel) : value, c.value);
    }
}

TEST_F(PlanSvgTest, EmptyDrawingGivesAValidPictureAroundTheOrigin) {
    const pugi::xml_node picture = Picture();
    ASSERT_TRUE(picture);
    EXPECT_STREQ(picture.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
    EXPECT_STREQ(picture.select_node("//*[@id='plan']").node().attribute("viewBox").value(),
                 "-500 -500 1000 1000");
    EXPECT_THAT(picture.select_nodes("//*[@id='drawing']//*[@data-kind]"), IsEmpty());
}

// Degenerate shapes from a saved drawing draw nothing.
TEST_F(PlanSvgTest, ShapesWithoutEnoughPointsDrawNothing) {
    Named(ObjectKinds::Polygon, "no vertices");
    Named(ObjectKinds::Rectangle, "one corner")->points = {{5, 5, 0}};
    Named(ObjectKinds::NurbsCurve, "invalid curve")->nurbs = {NurbsPiece{3, {{0, 0, 0}}, {1}, {0}}};

    for (const char* name : {"no vertices", "one corner", "invalid curve"})
        EXPECT_FALSE(Drawn(name)) << name;
}

TEST_F(PlanSvgTest, SavedFileIsWellFormed) {
    Rectangle("rectangle", {0, 0}, {200, 100});
    const std::filesystem::path file = std::filesystem::path(app.Filing().Root()) / "plan.svg";

    ASSERT_TRUE(Standin::SavePlanSvg(doc, file.string()));
    pugi::xml_document saved;
    ASSERT_TRUE(saved.load_file(file.c_str()));
    EXPECT_TRUE(saved.select_node("//*[@data-name='rectangle']"));
}

// Characters XML does not allow, not even as references (pugixml writes "&#1;"), become U+FFFD in the
// picture; the drawing keeps them.
TEST_F(PlanSvgTest, NamesAndTextsOfAnyCharactersGiveAWellFormedPicture) {
    const std::string odd = "a\x01<&\"'\x1f\uFFFFb";
    const std::string shown = "a\uFFFD<&\"'\uFFFD\uFFFDb";
    HostObject* layer = doc.CreateLayer(TXString(("Layer " + odd).c_str()));
    doc.SetActiveLayer(layer);
    HostObject* definition = doc.CreateSymbolDefinition(TXString(("Symbol " + odd).c_str()));
    Named(ObjectKinds::Line, "in symbol", definition)->points = {{0, 0, 0}, {1, 0, 0}};
    doc.CreateSymbolInstance(definition);
    doc.DefineParametricType({TXString(("QV_" + odd).c_str()), "Odd", {}});
    HostObject* box = doc.CreateParametric(TXString(("QV_" + odd).c_str()));
    HostObject* text = InClass(Named(ObjectKinds::Text, "label", box), ("Class " + odd).c_str());
    text->text = TXString(("Text " + odd).c_str());
    Named(ObjectKinds::Line, ("Line " + odd).c_str())->points = {{0, 0, 0}, {2, 0, 0}};
    const std::filesystem::path file = std::filesystem::path(app.Filing().Root()) / "plan.svg";
    ASSERT_TRUE(Standin::SavePlanSvg(doc, file.string()));

    std::ifstream in(file, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(in), {}};
    for (const char c : saved)
        ASSERT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n' || c == '\r') << int(c);
    const std::regex reference("&#(x?)([0-9a-fA-F]+);");
    for (auto found = std::sregex_iterator(saved.begin(), saved.end(), reference);
         found != std::sregex_iterator(); ++found) {
        const unsigned long code = std::stoul((*found)[2].str(), nullptr, (*found)[1].length() ? 16 : 10);
        EXPECT_TRUE(code >= 0x20 || code == '\t' || code == '\n' || code == '\r') << found->str();
    }
    EXPECT_EQ(saved.find("\uFFFF"), std::string::npos);
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_string(saved.c_str()));
    const auto attribute = [&](const char* name) {
        const std::string query = std::string("//*[@") + name + "]";
        std::vector<std::string> values;
        for (const pugi::xpath_node& node : parsed.select_nodes(query.c_str()))
            values.push_back(node.node().attribute(name).value());
        return values;
    };
    EXPECT_THAT(attribute("data-layer"), ::testing::Contains("Layer " + shown));
    EXPECT_THAT(attribute("data-symbol"), ElementsAre("Symbol " + shown));
    EXPECT_THAT(attribute("data-type"), ElementsAre("QV_" + shown));
    EXPECT_THAT(attribute("data-class"), ::testing::Contains("Class " + shown));
    EXPECT_THAT(attribute("data-name"), ::testing::Contains("Line " + shown));
    EXPECT_EQ(std::string(parsed.select_node("//*[@data-name='label']").node().child_value()),
              "Text " + shown);
    EXPECT_EQ(doc.Find(TXString(("Line " + odd).c_str()))->name.GetStdString(), "Line " + odd)
        << "the drawing keeps its name";
}

} // namespace
