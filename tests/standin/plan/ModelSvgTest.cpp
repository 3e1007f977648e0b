// The model picture of a document: read back with an XML parser, every 3D object breaks into its faces,
// placed through groups, symbol instances and plug-in objects and raised by its layer's elevation, seen from
// the south-west (a world point (x, y, z) on the page at ((x - y) / √2, -(x + y + 2z) / √6)), drawn far to
// near and shaded by the light, with finite numbers whatever the drawing holds.

#include "standin/plan/ModelSvg.h"
#include "PictureReading.h"
#include "host/SDKMeasures.h"
#include "standin/DocumentFixture.h"
#include "standin/geometry/PointLines.h"
#include "standin/plan/ModelFaces.h"
#include "standin/plan/PicturePage.h"
#include "standin/solids/ObjectBodies.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Where the view puts a world point on the page, y down, as the picture writes it.
std::string OnPage(const WorldPt3& world) {
    return Standin::SvgNumber((world.x - world.y) / std::sqrt(2.0)) + "," +
           Standin::SvgNumber(-(world.x + world.y + 2 * world.z) / std::sqrt(6.0));
}

// The first point of a face as written.
std::string FirstPoint(const pugi::xml_node& face) {
    std::istringstream points(face.attribute("points").value());
    std::string first;
    points >> first;
    return first;
}

// The brightness of a fill "#rrggbb": the sum of its three channels.
int Brightness(const pugi::xml_node& face) {
    const std::string fill = face.attribute("fill").value();
    int sum = 0;
    for (size_t i = 1; i + 1 < fill.size(); i += 2)
        sum += std::stoi(fill.substr(i, 2), nullptr, 16);
    return sum;
}

class ModelSvgTest : public DocumentFixture {
protected:
    // The picture, saved and parsed again as a reader of the file would.
    pugi::xml_node Picture() { return ReadBack(Standin::BuildModelSvg, doc, svg, saved); }

    // The faces of the last picture (in drawing order) matching the XPath condition, e.g. "@data-name='box'".
    std::vector<pugi::xml_node> Faces(const std::string& condition = "true()") const {
        std::vector<pugi::xml_node> faces;
        const std::string query = "//*[@id='drawing']/*[" + condition + "]";
        for (const pugi::xpath_node& face : svg.select_nodes(query.c_str()))
            faces.push_back(face.node());
        return faces;
    }

    HostObject* Named(HostObject* object, const char* name) {
        EXPECT_TRUE(doc.SetName(object, name));
        return object;
    }

    // A closed 3D polygon through the vertices.
    HostObject* Polygon3D(const char* name, const std::vector<WorldPt3>& vertices, bool closed = true,
                          HostObject* container = nullptr) {
        HostObject* polygon = DocumentFixture::Named(ObjectKinds::Polygon3D, name, container);
        polygon->points = vertices;
        polygon->closed = closed;
        return polygon;
    }

    // A 100 mm cube standing on the corner.
    HostObject* Box(const char* name, const WorldPt3& corner) {
        HostObject* box =
            sdk.CreateExtrude(sdk.CreateRectangle({corner.x, corner.y + 100}, {corner.x + 100, corner.y}),
                              corner.z, corner.z + 100);
        EXPECT_NE(box, nullptr);
        return Named(box, name);
    }

    // An extrusion along the points of the profile.
    HostObject* Swept(const char* name, const std::vector<WorldPt3>& path, MCObjectHandle profile) {
        const MCObjectHandle polygon = sdk.Create3DPolygon();
        for (const WorldPt3& point : path)
            sdk.AddVertex(polygon, point);
        HostObject* extrusion = sdk.ExtrudeAlongPath(sdk.ConvertToNurbs(polygon, false), profile);
        EXPECT_NE(extrusion, nullptr);
        return Named(extrusion, name);
    }

    // A duct's wall: a rectangle 400 × 200 round its centre, its inside 10 in from it a hole.
    HostObject* DuctWall() {
        HostObject* wall = sdk.CreatePolygon();
        wall->points = {{-200, -100, 0}, {200, -100, 0}, {200, 100, 0}, {-200, 100, 0}};
        wall->closed = true;
        HostObject* inside = sdk.CreatePolygon();
        inside->points = {{-190, -90, 0}, {190, -90, 0}, {190, 90, 0}, {-190, 90, 0}};
        EXPECT_TRUE(sdk.AddHoleToPolyline(wall, inside));
        return wall;
    }

    // A loft through circles of the radius at the heights.
    HostObject* RoundLoft(const char* name, double radius, const std::vector<double>& heights, bool capped) {
        const MCObjectHandle sections = sdk.CreateGroup();
        for (const double z : heights) {
            HostObject* circle = sdk.CreateOval({-radius, radius}, {radius, -radius});
            circle->matrix.offset.z = z;
            sdk.AddObjectToContainer(sdk.ConvertToNurbs(circle, false), sections);
        }
        HostObject* loft = sdk.CreateLoftSurfaces(sections, false, capped, false);
        EXPECT_NE(loft, nullptr);
        doc.Delete(sections);
        return Named(loft, name);
    }

    pugi::xml_document svg;
    std::string saved;
};

// Each body breaks into its faces, of which the picture draws those the viewer can see: of a closed body
// those turned towards the viewer (AClosedBodyShowsTheFacesTurnedToTheViewerHoweverItIsPlaced), of an open
// surface, or of a body whose outline crosses itself, every face.
TEST_F(ModelSvgTest, EachBodyBreaksIntoItsFaces) {
    Box("extrusion of a rectangle", {0, 0, 0});
    Swept("rectangle along a straight path", {{0, 0, 1000}, {2000, 0, 1000}},
          sdk.CreateRectangle({-200, 100}, {200, -100}));
    Swept("rectangle with a hole (a duct's wall) along a straight path", {{0, 0, 2000}, {2000, 0, 2000}},
          DuctWall());
    Swept("rectangle along a path with a corner", {{0, 0, 3000}, {1000, 0, 3000}, {1000, 1000, 3000}},
          sdk.CreateRectangle({-50, 50}, {50, -50}));
    HostObject* open = sdk.CreatePolygon();
    open->kind = ObjectKinds::Polyline;
    open->points = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
    open->closed = false;
    Named(sdk.CreateExtrude(open, 0, 3000), "extrusion of an open polyline (three walls)");
    HostObject* crossing = sdk.CreatePolygon();
    crossing->points = {{5000, 0, 0}, {5100, 100, 0}, {5100, 0, 0}, {5000, 100, 0}};
    crossing->closed = true;
    Named(sdk.CreateExtrude(crossing, 0, 100), "extrusion of an outline crossing itself");
    HostObject* star = sdk.CreatePolygon(); // turning left at every corner, twice round
    for (int k = 0; k < 5; ++k)
        star->points.push_back({6000 + 100 * std::cos(0.8 * k * std::numbers::pi),
                                100 * std::sin(0.8 * k * std::numbers::pi), 0});
    star->closed = true;
    Named(sdk.CreateExtrude(star, 0, 100), "extrusion of a star crossing itself");
    RoundLoft("loft through three circles, capped", 100, {0, 500, 1000}, true);
    RoundLoft("loft through two circles, open", 100, {0, 500}, false);
    const MCObjectHandle sections = sdk.CreateGroup();
    sdk.AddObjectToContainer(sdk.ConvertToNurbs(sdk.CreateOval({-100, 100}, {100, -100}), false), sections);
    sdk.AddObjectToContainer(
        Polygon3D("square", {{-100, -100, 500}, {100, -100, 500}, {100, 100, 500}, {-100, 100, 500}}),
        sections);
    Named(sdk.CreateLoftSurfaces(sections, true, false, false), "loft from a circle to a square");
    doc.Delete(sections);
    Polygon3D("closed 3D polygon", {{0, 0, 0}, {100, 0, 50}, {100, 100, 0}});
    Polygon3D("open 3D polygon", {{0, 0, 0}, {100, 0, 50}, {100, 100, 0}}, false);
    Polygon3D("3D polygon of one vertex", {{0, 0, 0}});
    sdk.CreateRectangle({0, 0}, {10, 10}); // a plan object draws nothing in the model
    for (const auto& [name, end] :
         {std::pair{"wall", WorldPt3{3000, 0, 0}}, std::pair{"wall of no length", WorldPt3{}}}) {
        HostObject* standing = Named(doc.CreateObject(ObjectKinds::Wall), name);
        standing->points = {{0, 0, 0}, end};
        standing->wall = {200, 2700};
        standing->matrix.offset = {0, 4000, 0};
    }

    HostObject* roof = Named(doc.CreateObject(ObjectKinds::Roof), "roof of two faces");
    roof->roofFaces = {{{0, 0, 0}, {400, 0, 0}, {400, 200, 100}, {0, 200, 100}},
                       {{0, 400, 0}, {0, 200, 100}, {400, 200, 100}, {400, 400, 0}}};
    Named(doc.CreateObject(ObjectKinds::Roof), "roof without faces");

    // A circle is four quarter spans, each taken in kModelSamplesPerSpan steps.
    const int aroundCircle = 4 * Standin::kModelSamplesPerSpan;
    struct Case {
        const char* name;
        size_t faces;
        const char* tag;
    };
    const Case cases[] = {
        {"extrusion of a rectangle", 3, "polygon"}, // the top, the south and the west side
        {"rectangle along a straight path", 3, "polygon"},
        {"rectangle with a hole (a duct's wall) along a straight path", 5, nullptr}, // 2 out, 2 in, 1 end
        // the top of both pieces, meeting at the mitre, one face; a side of each piece; the start
        {"rectangle along a path with a corner", 1 + 2 + 1, "polygon"},
        {"extrusion of an open polyline (three walls)", 3, "polygon"},
        {"extrusion of an outline crossing itself", 6, "polygon"},
        {"extrusion of a star crossing itself", 7, "polygon"},
        // the bands of the two lengths merged where they lie in one plane, and the top
        {"loft through three circles, capped", size_t(aroundCircle / 2 + 1), "polygon"},
        {"loft through two circles, open", size_t(aroundCircle), "polygon"},
        {"loft from a circle to a square", size_t(aroundCircle), "polygon"}, // joined at even steps
        {"closed 3D polygon", 1, "polygon"},
        {"open 3D polygon", 1, "polyline"},
        {"3D polygon of one vertex", 0, nullptr},
        {"wall", 3, "polygon"},
        {"wall of no length", 0, nullptr},
        {"roof of two faces", 2, "polygon"},
        {"roof without faces", 0, nullptr},
    };
    Picture();
    size_t total = 0;
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        // The bodies overlap one another, so faces passing through others are drawn in pieces: a face is
        // its element, or its first piece.
        const std::vector<pugi::xml_node> faces = Faces("@data-name=\"" + std::string(expected.name) +
                                                        "\" and (not(@data-piece) or @data-piece='1')");
        total += faces.size();
        EXPECT_EQ(faces.size(), expected.faces);
        for (const pugi::xml_node& face : faces)
            if (expected.tag)
                EXPECT_STREQ(face.name(), expected.tag);
    }
    EXPECT_EQ(Faces("not(@data-piece) or @data-piece='1'").size(), total) << "nothing else is drawn";
    const std::vector<pugi::xml_node> ends =
        Faces("@data-name=\"rectangle with a hole (a duct's wall) along a straight path\" and self::path");
    ASSERT_EQ(ends.size(), 1u) << "the end turned to the viewer holds the hole";
    EXPECT_STREQ(ends.front().attribute("fill-rule").value(), "evenodd");
    EXPECT_STREQ(Faces("@data-name='open 3D polygon'").front().attribute("fill").value(), "none");
}

// A brick 100 × 200 × 300 from the origin shows the viewer its top, its south side and its west side; its
// bottom, north and east sides are turned away and left out, however the brick is made: mirrored or turned in
// place (by its own matrix or a symbol's), its outline wound either way, its heights swapped, swept along a
// path either way, a closed mesh wound either way, a capped loft. Each way its faces cover its outline on the
// page once (the three sides it shows, none twice) and none reaches the corner hidden behind them.
TEST_F(ModelSvgTest, AClosedBodyShowsTheFacesTurnedToTheViewerHoweverItIsPlaced) {
    const auto mirror = [](std::initializer_list<int> axes) {
        TransformMatrix matrix;
        const double size[3] = {100, 200, 300};
        for (const int axis : axes) {
            matrix.v[axis][axis] = -1;
            (axis == 0 ? matrix.offset.x : axis == 1 ? matrix.offset.y : matrix.offset.z) = size[axis];
        }
        return matrix;
    };
    const auto outline = [this](HostObject* container, bool clockwise) {
        HostObject* polygon = doc.CreateObject(ObjectKinds::Polygon, container);
        polygon->points = {{0, 0, 0}, {100, 0, 0}, {100, 200, 0}, {0, 200, 0}};
        if (clockwise)
            std::ranges::reverse(polygon->points.Write());
        polygon->closed = true;
        return polygon;
    };
    const auto extruded = [&](const TransformMatrix& matrix, bool clockwise = false) {
        HostObject* brick = doc.CreateExtrude(outline(nullptr, clockwise), 0, 300);
        brick->matrix = matrix;
        return brick;
    };
    const auto swept = [this](const WorldPt3& from, const WorldPt3& to, const WorldPt& corner,
                              const WorldPt& opposite) {
        return Swept("brick", {from, to}, sdk.CreateRectangle(corner, opposite));
    };
    const auto mesh = [this](const TransformMatrix& matrix, bool inwards) {
        HostObject* solid = doc.CreateObject(ObjectKinds::Solid);
        for (int corner = 0; corner < 8;
             ++corner) // corner k at x = 100 (k & 1), y = 200 (k & 2), z = 300 (k & 4)
            solid->mesh.points.push_back(
                {corner & 1 ? 100.0 : 0, corner & 2 ? 200.0 : 0, corner & 4 ? 300.0 : 0});
        solid->mesh.triangles = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                 {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
        if (inwards)
            for (std::array<uint32_t, 3>& triangle : solid->mesh.triangles)
                std::swap(triangle[1], triangle[2]);
        solid->matrix = matrix;
        return solid;
    };
    struct Case {
        const char* what;
        std::function<HostObject*()> draw;
        size_t faces;
    };
    const Case cases[] = {
        {"an extrusion", [&] { return extruded({}); }, 3},
        {"its outline wound clockwise", [&] { return extruded({}, true); }, 3},
        {"its heights swapped",
         [&] {
             HostObject* brick = extruded({});
             brick->extrusion = {300, 0};
             return brick;
         },
         3},
        {"mirrored east to west", [&] { return extruded(mirror({0})); }, 3},
        {"mirrored upside down", [&] { return extruded(mirror({2})); }, 3},
        {"turned half round upright",
         [&] {
             return extruded(mirror({0, 1}));
         },
         3},
        {"turned half round lying",
         [&] {
             return extruded(mirror({1, 2}));
         },
         3},
        {"mirrored through its centre",
         [&] {
             return extruded(mirror({0, 1, 2}));
         },
         3},
        {"in a symbol placed mirrored",
         [&] {
             HostObject* definition = doc.CreateSymbolDefinition("Brick");
             doc.CreateExtrude(outline(definition, false), 0, 300);
             HostObject* instance = doc.CreateSymbolInstance(definition);
             instance->matrix = mirror({1});
             return instance;
         },
         3},
        {"swept eastwards",
         [&] {
             return swept({0, 100, 0}, {100, 100, 0}, {-100, 300}, {100, 0});
         },
         3},
        {"swept westwards",
         [&] {
             return swept({100, 100, 0}, {0, 100, 0}, {-100, 300}, {100, 0});
         },
         3},
        {"swept upwards",
         [&] {
             return swept({50, 100, 0}, {50, 100, 300}, {-50, 100}, {50, -100});
         },
         3},
        {"a mesh", [&] { return mesh({}, false); }, 3}, // its triangles merged into the sides
        {"a mesh wound inwards", [&] { return mesh({}, true); }, 3},
        {"a mesh mirrored", [&] { return mesh(mirror({0}), false); }, 3},
        {"a capped loft",
         [&] {
             const MCObjectHandle sections = sdk.CreateGroup();
             for (const double z : {0.0, 300.0}) {
                 HostObject* rectangle = sdk.CreateRectangle({0, 200}, {100, 0});
                 rectangle->matrix.offset.z = z;
                 sdk.AddObjectToContainer(sdk.ConvertToNurbs(rectangle, false), sections);
             }
             HostObject* loft = sdk.CreateLoftSurfaces(sections, true, true, false);
             doc.Delete(sections);
             return loft;
         },
         0},
    };
    const double outlineArea = (100 * 200 + 100 * 300 + 200 * 300) / std::sqrt(3.0); // each side's area × cos
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (HostObject* layer : doc.Layers())
            while (layer->firstMember)
                doc.Delete(layer->firstMember);
        ASSERT_NE(c.draw(), nullptr);
        Picture();
        double area = 0;
        const std::vector<pugi::xml_node> faces = Faces();
        for (const pugi::xml_node& face : faces) {
            std::istringstream points(face.attribute("points").value());
            std::vector<std::pair<double, double>> corners;
            for (std::string point; points >> point;) {
                EXPECT_NE(point, OnPage({100, 200, 0})) << "the hidden corner";
                corners.emplace_back(std::stod(point), std::stod(point.substr(point.find(',') + 1)));
            }
            double twice = 0;
            for (size_t i = 0; i < corners.size(); ++i) {
                const auto& [x1, y1] = corners[i];
                const auto& [x2, y2] = corners[(i + 1) % corners.size()];
                twice += x1 * y2 - x2 * y1;
            }
            area += std::abs(twice) / 2;
        }
        EXPECT_NEAR(area, outlineArea, 1e-3 * outlineArea);
        if (c.faces)
            EXPECT_EQ(faces.size(), c.faces);
    }
}

// A tube (a duct's wall swept along its path, eastwards) shows the viewer its outer sides turned towards it
// (south and top), its west end and, through that end's hole, the inner sides across the hole from the viewer
// (north and bottom, turned towards the viewer); the others are turned away.
TEST_F(ModelSvgTest, ATubeShowsTheInnerSidesSeenThroughItsOpenEnd) {
    Swept("tube", {{0, 0, 2000}, {2000, 0, 2000}}, DuctWall()); // the profile's x across to the south, y up
    Picture();

    // The side along the tube from (y1, z1) to (y2, z2), and whether a face drawn has its four corners.
    const auto side = [](double y1, double z1, double y2, double z2) {
        return std::vector<WorldPt3>{{0, y1, z1}, {2000, y1, z1}, {2000, y2, z2}, {0, y2, z2}};
    };
    const auto drawn = [this](const std::vector<WorldPt3>& corners) {
        for (const pugi::xml_node& face : Faces("self::polygon")) {
            std::set<std::string> points;
            std::istringstream text(face.attribute("points").value());
            for (std::string point; text >> point;)
                points.insert(point);
            if (std::ranges::all_of(corners, [&](const WorldPt3& c) { return points.contains(OnPage(c)); }))
                return true;
        }
        return false;
    };
    struct Case {
        const char* what;
        std::vector<WorldPt3> corners;
        bool seen;
    };
    const Case cases[] = {
        {"outer south side", side(-200, 1900, -200, 2100), true},
        {"outer top", side(-200, 2100, 200, 2100), true},
        {"outer north side", side(200, 1900, 200, 2100), false},
        {"outer bottom", side(-200, 1900, 200, 1900), false},
        {"inner north side", side(190, 1910, 190, 2090), true},
        {"inner bottom", side(-190, 1910, 190, 1910), true},
        {"inner south side", side(-190, 1910, -190, 2090), false},
        {"inner top", side(-190, 2090, 190, 2090), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawn(c.corners), c.seen) << c.what;
    EXPECT_EQ(Faces("self::polygon").size(), 4u);
    const std::vector<pugi::xml_node> ends = Faces("self::path");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_THAT(ends.front().attribute("d").value(), ::testing::HasSubstr(OnPage({0, 200, 2100})))
        << "the west end";
}

// A round tube's profile has 64 corners round a hole of as many. The picture shows the whole drawing on a
// page of some hundred pixels, so a tube small beside the drawing shows fewer sides (the corners its edges
// pass within a fraction of a pixel of left out), one filling the page every side; the tube keeps its
// corners.
TEST_F(ModelSvgTest, ARoundTubeShowsTheSidesThePictureCanTellApart) {
    const auto roundWall = [this](double radius, double inside) {
        const auto circle = [this](double r) {
            HostObject* polygon = sdk.CreatePolygon();
            for (int k = 0; k < 64; ++k)
                polygon->points.push_back(
                    {r * std::cos(k * std::numbers::pi / 32), r * std::sin(k * std::numbers::pi / 32), 0});
            polygon->closed = true;
            return polygon;
        };
        HostObject* wall = circle(radius);
        EXPECT_TRUE(sdk.AddHoleToPolyline(wall, circle(inside)));
        return wall;
    };
    struct Case {
        const char* what;
        double radius;
        double farthest; // how far east the drawing reaches
        size_t faces;    // 0: fewer than the tube has sides seen
    };
    const Case cases[] = {
        {"a tube 2 m across, alone", 1000, 0, 32 + 32 + 1}, // 32 sides out, 32 in through its end, its end
        {"a pipe 60 mm across, alone", 30, 0, 0},
        {"the pipe in a drawing 100 m across", 30, 100000, 0},
    };
    size_t fewest = SIZE_MAX;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (HostObject* layer : doc.Layers())
            while (layer->firstMember)
                doc.Delete(layer->firstMember);
        HostObject* tube = Swept("tube", {{0, 0, 0}, {1000, 0, 0}}, roundWall(c.radius, c.radius * 0.9));
        if (c.farthest > 0)
            Box("far box", {c.farthest, 0, 0});
        Picture();
        const size_t faces = Faces("@data-name='tube'").size();
        if (c.faces > 0) {
            EXPECT_EQ(faces, c.faces);
        } else {
            EXPECT_LT(faces, 32u + 32 + 1);
            EXPECT_LT(faces, fewest) << "fewer sides in the larger drawing";
            EXPECT_GE(faces, 3u);
        }
        fewest = faces;
        const HostObject* profile = tube->firstMember->next;
        EXPECT_EQ(profile->points.size(), 64u);
        ASSERT_EQ(profile->holes.size(), 1u);
        EXPECT_EQ(profile->holes[0].size(), 64u);
    }
}

// A round column in a symbol placed at a scale shows the sides the picture can tell apart of the column as
// the scale makes it, as many as the same column drawn at that size: its corners are left out by how far
// from its edges they lie on the page, not in the symbol.
TEST_F(ModelSvgTest, ABodyInAScaledSymbolShowsTheSidesOfItsPlacedSize) {
    // A column 60 across and 1000 high, of 64 corners, times the scale, in the container.
    const auto column = [this](double scale, HostObject* container) {
        HostObject* outline = doc.CreateObject(ObjectKinds::Polygon, container);
        for (int k = 0; k < 64; ++k)
            outline->points.push_back({30 * scale * std::cos(k * std::numbers::pi / 32),
                                       30 * scale * std::sin(k * std::numbers::pi / 32), 0});
        outline->closed = true;
        return doc.CreateExtrude(outline, 0, 1000 * scale);
    };
    const auto clear = [this] {
        for (HostObject* layer : doc.Layers())
            while (layer->firstMember)
                doc.Delete(layer->firstMember);
    };
    for (const double scale : {4.0, 0.25}) {
        SCOPED_TRACE(scale);
        clear();
        column(scale, nullptr);
        Picture();
        const size_t drawn = Faces().size();
        clear();
        HostObject* definition = doc.CreateSymbolDefinition(("Column " + std::to_string(scale)).c_str());
        column(1, definition);
        HostObject* instance = doc.CreateSymbolInstance(definition);
        ASSERT_TRUE(sdk.SetObjectVariable(instance, 101, TVariableBlock(int16_t{2})));
        ASSERT_TRUE(sdk.SetObjectVariable(instance, 102, TVariableBlock(scale)));
        Picture();
        EXPECT_EQ(Faces().size(), drawn);
        EXPECT_LT(drawn, 64u / 2 + 1) << "a column that shows fewer sides than it has";
    }
}

// A duct 200 × 100 swept along a path of two pieces 1000 long with one bend, as the picture breaks it into
// faces: its pieces meet in the plane that halves the bend, through the very corners of the body, so that
// however the duct is placed (turned onto another axis, mirrored) its faces close it. Each edge of a face,
// wound counterclockwise seen from outside the body, is the edge of one other face run the other way (faces
// square to each piece would leave a wedge open outside the bend), and the faces enclose the duct's volume,
// its section times its length along the path: a riser keeps the profile as it comes round the bend, where a
// twist of the profile between the riser's ends would change the volume, and one turned inside out take it
// off.
TEST_F(ModelSvgTest, ASweptBodysFacesCloseItAtItsBend) {
    // A corner as a text rounded to 1e-6, so that the body's corners compare with the faces'.
    const auto corner = [](const WorldPt3& point) {
        return Standin::SvgNumber(point.x) + "," + Standin::SvgNumber(point.y) + "," +
               Standin::SvgNumber(point.z);
    };
    const auto bend = [](double degrees, const WorldPt3& towards = {0, 1, 0}) {
        const double turn = degrees * std::numbers::pi / 180;
        const double across = 1000 * std::sin(turn);
        return std::vector<WorldPt3>{
            {0, 0, 0}, {1000, 0, 0}, {1000 + 1000 * std::cos(turn), across * towards.y, across * towards.z}};
    };
    TransformMatrix turned; // x onto y, y onto z, z onto x
    turned.v[0][0] = turned.v[1][1] = turned.v[2][2] = 0;
    turned.v[0][1] = turned.v[1][2] = turned.v[2][0] = 1;
    turned.offset = {1000, -2000, 500};
    TransformMatrix mirrored;
    mirrored.v[0][0] = -1;
    mirrored.offset = {300, 0, 0};
    struct Path {
        const char* what;
        std::vector<WorldPt3> points;
    };
    struct Placing {
        const char* what;
        TransformMatrix placement;
    };
    const Path paths[] = {
        {"a right-angled bend", bend(90)},
        {"a sharp bend", bend(150)},
        {"a bend up into a riser", bend(90, {0, 0, 1})},
        {"a bend down into a riser", bend(90, {0, 0, -1})},
        {"a riser bending into a run", {{0, 0, -1000}, {0, 0, 0}, {1000, 0, 0}}},
        {"a sloped run bending up into a riser", {{0, 0, 0}, {600, 800, 0}, {600, 800, 1000}}},
    };
    for (const Path& path : paths)
        for (const Placing& placing :
             {Placing{"as drawn", {}}, Placing{"turned", turned}, Placing{"mirrored", mirrored}}) {
            SCOPED_TRACE(std::string(path.what) + ", " + placing.what);
            HostObject* duct = Swept("duct", path.points, sdk.CreateRectangle({-100, 50}, {100, -50}));
            std::map<std::pair<std::string, std::string>, int> edges; // how often run, less the other way
            std::set<std::string> corners;
            double volume = 0; // of the cones from the origin to each face
            for (const Standin::ModelFace& face : Standin::ModelFaces(*duct, placing.placement)) {
                ASSERT_NE(face.outward, 0);
                ASSERT_EQ(face.rings.size(), 1u);
                std::vector<WorldPt3> ring = face.rings.front();
                if (face.outward < 0)
                    std::ranges::reverse(ring);
                for (size_t i = 0; i < ring.size(); ++i) {
                    const std::string from = corner(ring[i]), to = corner(ring[(i + 1) % ring.size()]);
                    corners.insert(from);
                    ++edges[{from, to}];
                    --edges[{to, from}];
                }
                for (size_t i = 2; i < ring.size(); ++i)
                    volume += Standin::Dot(ring[0], Standin::Cross(ring[i - 1], ring[i])) / 6;
            }
            for (const auto& [edge, open] : edges)
                EXPECT_EQ(open, 0) << "the edge from " << edge.first << " to " << edge.second;
            EXPECT_NEAR(volume, 200 * 100 * 2000, 1e-9 * 200 * 100 * 2000);
            const std::optional<Standin::TriangleMesh> body = Standin::ObjectBodies::Body(*duct);
            ASSERT_TRUE(body);
            std::set<std::string> bodyCorners;
            for (const WorldPt3& point : Placed(placing.placement, *body).points)
                bodyCorners.insert(corner(point));
            EXPECT_EQ(corners, bodyCorners) << "the body's own corners";
            doc.Delete(duct);
        }
}

TEST_F(ModelSvgTest, FacesStandWhereTheirContainersPlaceThem) {
    const std::vector<WorldPt3> triangle{{0, 0, 0}, {100, 0, 0}, {0, 100, 0}};
    Polygon3D("on the layer", triangle);

    HostObject* group = doc.CreateObject(ObjectKinds::Group);
    Polygon3D("in a group", {{500, 0, 0}, {600, 0, 0}, {500, 100, 0}}, true, group);

    HostObject* definition = doc.CreateSymbolDefinition("Valve");
    Polygon3D("in a symbol", triangle, true, definition);
    HostObject* instance = doc.CreateSymbolInstance(definition);
    instance->matrix = Standin::Document::PlacementMatrix({1000, 0, 0}, 90);

    doc.DefineParametricType({"QV_Duct", "Duct", {}});
    HostObject* duct = Named(doc.CreateParametric("QV_Duct"), "Duct-1");
    duct->matrix = Standin::Document::PlacementMatrix({0, 2000, 300}, 0);
    HostObject* path = Polygon3D("path", {{0, 0, 0}, {5000, 0, 0}}, false, duct);
    ASSERT_TRUE(doc.SetPath(duct, path));
    HostObject* bodies = doc.CreateObject(ObjectKinds::Group, duct);
    Polygon3D("in a plug-in object", triangle, true, bodies);
    DocumentFixture::Named(ObjectKinds::Polygon, "plan graphics", duct)->points = {{0, 0, 0}, {1, 0, 0}};

    HostObject* raised = doc.CreateLayer("Raised");
    raised->layer.elevation = 500;
    Polygon3D("on a layer at 500", triangle, true, raised);

    struct Case {
        const char* name;
        WorldPt3 first; // where the first vertex lies in the world
        const char* owner;
    };
    const Case cases[] = {
        {"on the layer", {0, 0, 0}, nullptr},        {"in a group", {500, 0, 0}, nullptr},
        {"in a symbol", {1000, 0, 0}, nullptr},      {"in a plug-in object", {0, 2000, 300}, "Duct-1"},
        {"on a layer at 500", {0, 0, 500}, nullptr},
    };
    Picture();
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.name);
        const std::vector<pugi::xml_node> faces = Faces("@data-name='" + std::string(expected.name) + "'");
        ASSERT_EQ(faces.size(), 1u);
        EXPECT_EQ(FirstPoint(faces.front()), OnPage(expected.first));
        EXPECT_STREQ(faces.front().attribute("data-owner").value(), expected.owner ? expected.owner : "");
    }
    EXPECT_THAT(Faces("@data-name='path' or @data-name='plan graphics'"), IsEmpty())
        << "a plug-in object's path is no content, and plan graphics have no faces";
}

// The painter's order: whatever the drawing's order, a face farther from the viewer is drawn first, so that
// a nearer one covers it.
TEST_F(ModelSvgTest, FacesAreDrawnFarToNear) {
    struct Case {
        const char* what;
        WorldPt3 nearCorner; // drawn first
        WorldPt3 farCorner;
    };
    const Case cases[] = {
        {"one behind the other, seen from the south-west", {0, 0, 0}, {3000, 3000, 0}},
        {"one above the other, seen from above", {0, 0, 3000}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.Delete(doc.Find("near"));
        doc.Delete(doc.Find("far"));
        Box("near", c.nearCorner);
        Box("far", c.farCorner);
        Picture();
        std::vector<std::string> order;
        for (const pugi::xml_node& face : Faces())
            if (order.empty() || order.back() != face.attribute("data-name").value())
                order.push_back(face.attribute("data-name").value());
        EXPECT_THAT(order, ElementsAre("far", "near"));
    }
}

// A riser standing on the far part of a large slab lies nearer than the slab where the two overlap in the
// picture, though its centre lies farther than the slab's: it is drawn after the slab, which would hide it.
TEST_F(ModelSvgTest, AFaceInFrontOfALargerOneWhereTheyOverlapIsDrawnAfterIt) {
    Polygon3D("riser", {{9000, 9000, 0}, {9500, 8500, 0}, {9500, 8500, 3000}, {9000, 9000, 3000}});
    Polygon3D("slab", {{0, 0, 0}, {10000, 0, 0}, {10000, 10000, 0}, {0, 10000, 0}});
    Polygon3D("beside", {{-5000, 20000, 0}, {-4000, 20000, 0}, {-4000, 20000, 500}});
    Picture();
    std::vector<std::string> order;
    for (const pugi::xml_node& face : Faces())
        order.push_back(face.attribute("data-name").value());
    EXPECT_THAT(order, ElementsAre("beside", "slab", "riser"))
        << "a face that overlaps none keeps its place by the depth of its centre";
}

TEST_F(ModelSvgTest, FacesAreShadedByTheirAngleToTheLight) {
    // Squares facing up, south and west, the three sides of a box the view shows, and one facing down.
    Polygon3D("top", {{0, 0, 100}, {100, 0, 100}, {100, 100, 100}, {0, 100, 100}});
    Polygon3D("south", {{0, 0, 0}, {100, 0, 0}, {100, 0, 100}, {0, 0, 100}});
    Polygon3D("west", {{0, 0, 0}, {0, 100, 0}, {0, 100, 100}, {0, 0, 100}});
    Polygon3D("bottom", {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}, {100, 0, 0}});
    Picture();

    const int top = Brightness(Faces("@data-name='top'").front());
    const int south = Brightness(Faces("@data-name='south'").front());
    const int west = Brightness(Faces("@data-name='west'").front());
    EXPECT_GT(top, south);
    EXPECT_GT(south, west);
    EXPECT_EQ(Brightness(Faces("@data-name='bottom'").front()), top) << "lit on both sides";
}

// Faces are filled and outlined in their class's colour, or in their layer's for the class "None"; the
// legend lists the layers that show a face in their colours and the classes used.
TEST_F(ModelSvgTest, FacesCarryTheirObjectAndTheirPen) {
    HostObject* duct = Box("duct", {0, 0, 0});
    ASSERT_TRUE(doc.SetObjectClass(duct, *doc.Classes().Add("Ducts")));
    Box("plain", {500, 0, 0});
    HostObject* heating = doc.CreateLayer("Heating");
    Polygon3D("pipe", {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}, true, heating);
    doc.CreateLayer("Empty");

    const pugi::xml_node picture = Picture();
    const pugi::xml_node ductFace = Faces("@data-name='duct'").front();
    EXPECT_STREQ(ductFace.attribute("data-kind").value(), "extrusion");
    EXPECT_STREQ(ductFace.attribute("data-class").value(), "Ducts");
    const pugi::xml_node legend = picture.find_child_by_attribute("g", "id", "legend");
    std::vector<std::string> classes;
    for (const pugi::xpath_node& entry : legend.select_nodes("g[@data-class]")) {
        classes.push_back(entry.node().attribute("data-class").value());
        EXPECT_STREQ(entry.node().child("rect").attribute("fill").value(),
                     ductFace.attribute("stroke").value());
    }
    EXPECT_THAT(classes, ElementsAre("Ducts"));

    std::vector<std::string> layers;
    std::vector<std::string> layerColours;
    for (const pugi::xpath_node& entry : legend.select_nodes("g[@data-layer]")) {
        layers.push_back(entry.node().attribute("data-layer").value());
        layerColours.push_back(entry.node().child("rect").attribute("fill").value());
    }
    EXPECT_THAT(layers, ElementsAre("Design Layer-1", "Heating")) << "the empty layer shows no face";
    ASSERT_EQ(layerColours.size(), 2u);
    EXPECT_EQ(layerColours[0], Faces("@data-name='plain'").front().attribute("stroke").value());
    EXPECT_EQ(layerColours[1], Faces("@data-name='pipe'").front().attribute("stroke").value());
    EXPECT_NE(layerColours[0], layerColours[1]);
    EXPECT_NE(layerColours[0], ductFace.attribute("stroke").value());
}

TEST_F(ModelSvgTest, DrawingWithoutBodiesGivesAnEmptyPictureWithANote) {
    struct Case {
        const char* what;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"an empty drawing", [] {}},
        {"plan objects only",
         [this] {
             sdk.CreateRectangle({0, 0}, {100, 100});
             sdk.CreateTextBlock("Riser 1", {100, 200});
         }},
        {"a body on a hidden layer",
         [this] {
             HostObject* hidden = doc.CreateLayer("Hidden");
             hidden->layer.visible = false;
             Polygon3D("hidden", {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}, true, hidden);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.draw();
        const pugi::xml_node picture = Picture();
        EXPECT_THAT(Faces(), IsEmpty());
        EXPECT_STREQ(picture.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
        EXPECT_STREQ(picture.select_node("//*[@id='model']").node().attribute("viewBox").value(),
                     "-500 -500 1000 1000");
        EXPECT_STREQ(picture.select_node("//*[@id='note']").node().text().get(),
                     "No 3D objects on the visible design layers");
    }
}

// Far from the origin, across the whole range of doubles, or with a vertex that is no number, a drawing still
// gives a picture whose every number is finite and within what an SVG viewer draws.
TEST_F(ModelSvgTest, ExtremeCoordinatesStillGiveFiniteNumbers) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::vector<WorldPt3> vertices;
        size_t faces; // of the case's polygon
        WorldPt3 boxCorner;
    };
    const Case cases[] = {
        {"far from the origin",
         {{1e15, 1e15, 1e15}, {1e15 + 200, 1e15, 1e15}, {1e15, 1e15 + 100, 1e15}},
         1,
         {1e15, 1e15, 1e15}},
        {"across the range of doubles",
         {{-1.7e308, -1.7e308, -1.7e308}, {1.7e308, -1.7e308, 0}, {0, 1.7e308, 1.7e308}},
         1,
         {}},
        {"a vertex that is no number", {{0, 0, 0}, {nan, 0, 0}, {0, 100, 0}}, 0, {}},
        {"an infinite vertex", {{0, 0, 0}, {infinity, 0, 0}, {0, 100, 0}}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.Delete(doc.Find("polygon"));
        doc.Delete(doc.Find("box"));
        Polygon3D("polygon", c.vertices);
        Box("box", c.boxCorner);
        Picture();
        const std::vector<pugi::xml_node> faces = Faces("@data-name='polygon'");
        EXPECT_EQ(faces.size(), c.faces);
        EXPECT_EQ(Faces("@data-name='box'").size(), 3u) << "the good body is still drawn";
        EXPECT_EQ(saved.find("nan"), std::string::npos);
        EXPECT_EQ(saved.find("inf"), std::string::npos);
        ExpectDrawableNumbers(svg.child("svg"), "//*[@id='model']");
        if (!faces.empty()) {
            std::istringstream points(faces.front().attribute("points").value());
            std::string first, second;
            points >> first >> second;
            EXPECT_NE(first, second) << "vertices stay apart";
        }
    }
}

// Characters XML does not allow become U+FFFD in the picture, as in the plan; the drawing keeps them.
TEST_F(ModelSvgTest, NamesOfAnyCharactersGiveAWellFormedPicture) {
    const std::string odd = "a\x01<&\"'\x1f\uFFFFb";
    const std::string shown = "a\uFFFD<&\"'\uFFFD\uFFFDb";
    HostObject* layer = doc.CreateLayer(TXString(("Layer " + odd).c_str()));
    doc.DefineParametricType({"QV_Duct", "Duct", {}});
    HostObject* duct = Named(doc.CreateParametric("QV_Duct", layer), ("Duct " + odd).c_str());
    HostObject* body = Polygon3D(("Body " + odd).c_str(), {{0, 0, 0}, {100, 0, 0}, {0, 100, 0}}, true, duct);
    ASSERT_TRUE(doc.SetObjectClass(body, *doc.Classes().Add(TXString(("Class " + odd).c_str()))));

    const pugi::xml_node picture = Picture();
    ASSERT_TRUE(picture);
    const std::vector<pugi::xml_node> faces = Faces();
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(std::string(faces.front().attribute("data-name").value()), "Body " + shown);
    EXPECT_EQ(std::string(faces.front().attribute("data-class").value()), "Class " + shown);
    EXPECT_EQ(std::string(faces.front().attribute("data-owner").value()), "Duct " + shown);
    EXPECT_EQ(std::string(picture.select_node("//*[@data-layer]").node().attribute("data-layer").value()),
              "Layer " + shown);
    EXPECT_EQ(body->name.GetStdString(), "Body " + odd) << "the drawing keeps its name";
}

TEST_F(ModelSvgTest, SavedFileIsWellFormed) {
    Box("box", {0, 0, 0});
    const std::filesystem::path file = std::filesystem::path(app.Filing().Root()) / "model.svg";

    ASSERT_TRUE(Standin::SaveModelSvg(doc, file.string()));
    pugi::xml_document read;
    ASSERT_TRUE(read.load_file(file.c_str()));
    EXPECT_EQ(read.select_nodes("//*[@data-name='box']").size(), 3u);
}

} // namespace
