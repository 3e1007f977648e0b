// Saving and loading the geometry data of a document: every kind of shape the host makes with what only
// that kind holds, the path and profile group of plug-in objects, reference numbers and associations.

#include "standin/DocumentFixture.h"

#include "host/HostRequests.h"
#include "host/SDKMeasures.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <tuple>

namespace {

using nlohmann::json;

// Builds drawings through the calls a plug-in module would make, saves them as JSON, loads that
// JSON into a second application and compares the two documents. The first fixture links a plug-in
// object with a path, a profile group and associations. The second fills a document from a table
// of shapes and names each object after its table entry, and that name is how the tests find the
// object again in either document and in the JSON. Both fixtures also spoil a good save in one
// spot at a time and expect a refusal that starts with the place of the damage.
class GeometryJsonTest : public DocumentFixture {
protected:
    // The order of creation matters: the malformed cases below address the duct as objects[0], the
    // label as objects[1] and the locus as objects[2], and expect the label to hold reference
    // number 8. An object created earlier or in between shifts these.
    void SetUp() override {
        doc.DefineParametricType({"QV_Duct", "Duct", {}});
        duct = sdk.CreateCustomObject("QV_Duct", {0, 0, 0}, 0);
        doc.SetName(duct, "Duct");
        MCObjectHandle path = sdk.CreatePolyline();
        sdk.AddVertex(path, {0, 0, 0});
        sdk.AddVertex(path, {10, 0, 0});
        // Closing makes the outline run back to its start, so the two vertices become a curve of
        // three points: (0,0,0), (10,0,0) and (0,0,0) again. The reload test counts these three.
        sdk.SetPolyClosed(path, true);
        sdk.SetCustomObjectPath(duct, sdk.ConvertToNurbs(path, false));
        sdk.SetCustomObjectProfileGroup(duct, sdk.CreateGroup());
        label = sdk.CreateCustomObject("QV_Duct", {0, 0, 0}, 0);
        doc.SetName(label, "Label");
        // The direction counts: resetting the duct has to regenerate the label, which the reload
        // test triggers from the duct's side.
        doc.AddAssociation(duct, kAssociationKind_Reset, label);
        doc.AddAssociation(label, kAssociationKind_Delete, sdk.CreateLocus({1, 1}));
    }

    // These handles belong to the fixture's own document. A reloaded document has objects of its
    // own, which have to be looked up there by name.
    MCObjectHandle duct = nullptr;
    MCObjectHandle label = nullptr;
};

TEST_F(GeometryJsonTest, AReloadedDocumentKeepsItsGeometryAndAssociations) {
    const json saved = doc.Save();
    Standin::Application other;
    other.Doc().DefineParametricType({"QV_Duct", "Duct", {}});
    other.Doc().Load(saved);
    // Compared before anything below runs, because the reset, the new polygon and the deletion all
    // change the loaded document.
    EXPECT_EQ(other.Doc().Save(), saved);

    ISDK& loaded = other.SDK();
    MCObjectHandle reloadedDuct = loaded.GetNamedObject("Duct");
    MCObjectHandle reloadedLabel = loaded.GetNamedObject("Label");
    MCObjectHandle path = loaded.GetCustomObjectPath(reloadedDuct);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(loaded.NurbsGetNumPts(path, 0), 3) << "the closed outline ran back to its start";
    EXPECT_NE(loaded.GetCustomObjectProfileGroup(reloadedDuct), nullptr);

    loaded.ResetObject(reloadedDuct);
    // The count must be exactly 1, so a regeneration already counted during loading would fail
    // here too.
    EXPECT_EQ(reloadedLabel->regenerations, 1) << "the reset association came back";
    // Read before the polygon is created, since the polygon has to receive this very number.
    // Reading it does not use it up.
    const int32_t next = other.Doc().NextReferenceNumber();
    EXPECT_EQ(next, doc.NextReferenceNumber());
    EXPECT_EQ(other.Doc().ReferenceNumber(loaded.CreatePolygon()), next) << "numbering goes on";
    loaded.DeleteObject(reloadedLabel);
    EXPECT_EQ(loaded.GetNumAssociations(reloadedDuct), 0) << "the delete association took the locus along";
}

TEST_F(GeometryJsonTest, MalformedGeometryIsRefusedAndNamesThePlace) {
    const json good = doc.Save();
    // layers[0].objects: 0 the duct (0 the path owner holding 0 the curve, 1 the profile group), 1 the
    // label, 2 the locus.
    const SpoiledDrawing cases[] = {
        {"knots",
         [](json& d) {
             // A NURBS piece needs as many knots as points plus degree plus 1, so dropping a
             // single knot breaks the count while points and weights stay intact.
             d["layers"][0]["objects"][0]["objects"][0]["objects"][0]["nurbs"][0]["knots"].erase(0);
         },
         "layers[0].objects[0].objects[0].objects[0].nurbs[0]: not a valid NURBS piece (degree, point, "
         "weight and "
         "knot counts, weights above 0, knots in order)"},
        {"pieces of a polygon", [](json& d) { d["layers"][0]["objects"][2]["nurbs"] = json::array(); },
         "layers[0].objects[2].nurbs: only a NURBS curve (111) has pieces"},
        {"role", [](json& d) { d["layers"][0]["objects"][0]["objects"][1]["role"] = "pathOwner"; },
         "layers[0].objects[0].objects[1].role: only one group member of a plug-in object can be its "
         "pathOwner"},
        {"role name", [](json& d) { d["layers"][0]["objects"][0]["objects"][1]["role"] = "frame"; },
         "layers[0].objects[0].objects[1].role: expected \"pathOwner\", \"profileGroup\", "
         "\"selectionGroup\" or \"wallHoleGeometry\""},
        {"reference taken",
         [](json& d) {
             // The locus takes over the label's number. The label comes first in the list, so the
             // refusal names the locus, the second holder.
             d["layers"][0]["objects"][2]["referenceNumber"] =
                 d["layers"][0]["objects"][1]["referenceNumber"];
         },
         "layers[0].objects[2].referenceNumber: the reference number 8 is taken"},
        {"unknown other", [](json& d) { d["layers"][0]["objects"][0]["associations"][0]["other"] = 99; },
         "layers[0].objects[0].associations[0]: no object has the reference number 99"},
        {"next number", [](json& d) { d["nextReferenceNumber"] = 2; },
         "nextReferenceNumber: must be above every reference number"},
    };
    ExpectRefused(good, cases);
}

// What a saved drawing must keep of an object's geometry.
auto Geometry(const HostObject& object) {
    // The tuple holds references, not copies, so the object must outlive it; comparing two tuples
    // compares the members referred to. A geometry member added to HostObject has to be added here
    // too, or its loss goes unnoticed by these comparisons. Names and contained objects are not
    // part of it.
    return std::tie(object.kind, object.matrix, object.points, object.closed, object.arc, object.nurbs,
                    object.cornerDiameters, object.holes, object.loft, object.text, object.textJustification,
                    object.textVerticalAlignment, object.beginMarker, object.endMarker, object.roofFaces);
}

// Appends the vertices in the order given and hands the same object back, so that a call can be
// nested in the one that uses the shape.
MCObjectHandle WithVertices(ISDK& sdk, MCObjectHandle poly, std::initializer_list<WorldPt3> vertices) {
    for (const WorldPt3& vertex : vertices)
        sdk.AddVertex(poly, vertex);
    return poly;
}

// One object of every kind the host makes, made as a module makes it, named after its case.
struct ShapeCase {
    const char* name;
    std::function<MCObjectHandle(Standin::Application&)> make;
};

// An entry added here joins the round trip test by itself. Renaming one or changing its point
// counts can break the malformed cases, which pick objects by these names and rely on their sizes.
const ShapeCase kShapes[] = {
    {"Line",
     [](Standin::Application& app) {
         HostObject* line = app.Doc().CreateObject(ObjectKinds::Line);
         line->points = {{0, 0, 0}, {7.5, -2, 0}};
         // Only the end marker is set, so saving or loading it as the begin marker would show in
         // the comparison.
         app.SDK().SetObjectEndMarker(line, {2, 3.5, 20}, true);
         return line;
     }},
    {"Rectangle",
     [](Standin::Application& app) {
         return app.SDK().CreateRectangle({0, 0}, {4, 2});
     }},
    {"TurnedOval",
     [](Standin::Application& app) {
         MCObjectHandle oval = app.SDK().CreateOval({0, 0}, {6, 3});
         // Turning and moving the oval gives it a placement that would be missed if the matrix
         // were not saved.
         app.SDK().TransformObject(oval, Standin::Document::PlacementMatrix({1, 2, 0}, 30));
         return oval;
     }},
    {"Arc",
     [](Standin::Application& app) {
         return app.SDK().CreateArc({0, 0}, {6, 6}, 30, 120);
     }},
    {"RoundedRectangle",
     [](Standin::Application& app) {
         // The two diameters differ, so exchanging them would show.
         return app.SDK().CreateRRectangle({0, 0}, {40, 20}, 8, 6);
     }},
    {"PolygonOfARoundedRectangle",
     [](Standin::Application& app) {
         return app.SDK().ConvertToPolygon(app.SDK().CreateRRectangle({0, 0}, {4, 2}, 2, 1));
     }},
    {"OpenPolygon",
     [](Standin::Application& app) {
         MCObjectHandle polygon =
             WithVertices(app.SDK(), app.SDK().CreatePolygon(), {{0, 0, 0}, {3, 1, 0}, {1, 4, 0}});
         // A polygon starts out closed, so the open state has to survive the round trip
         // explicitly.
         app.SDK().SetPolyClosed(polygon, false);
         return polygon;
     }},
    {"PolylineWithHoles",
     [](Standin::Application& app) {
         ISDK& sdk = app.SDK();
         // The shape starts as a polygon, yet loading accepts holes only on a polyline (21), so
         // adding a hole has to change its kind.
         MCObjectHandle outer =
             WithVertices(sdk, sdk.CreatePolygon(), {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
         // The triangle becomes holes[0] and the four-sided one holes[1]. The malformed cases
         // depend on this order and on these point counts.
         sdk.AddHoleToPolyline(outer,
                               WithVertices(sdk, sdk.CreatePolygon(), {{1, 1, 0}, {3, 1, 0}, {2, 3, 0}}));
         sdk.AddHoleToPolyline(
             outer, WithVertices(sdk, sdk.CreatePolyline(), {{5, 5, 0}, {8, 5, 0}, {8, 8, 0}, {5, 8, 0}}));
         return outer;
     }},
    {"Polygon3D",
     [](Standin::Application& app) {
         return WithVertices(app.SDK(), app.SDK().Create3DPolygon(), {{0, 0, 1}, {5, 0, 2.5}, {5, 5, -3}});
     }},
    {"Roof",
     [](Standin::Application& app) {
         HostObject* roof = app.Doc().CreateObject(ObjectKinds::Roof);
         // A face of four points and one of three, meeting in the edge from (0,3,2) to (8,3,2).
         // Removing one point from the second leaves two, which the malformed case needs.
         roof->roofFaces = {{{0, 0, 0}, {8, 0, 0}, {8, 3, 2}, {0, 3, 2}}, {{0, 6, 0}, {0, 3, 2}, {8, 3, 2}}};
         return roof;
     }},
    {"PlanLocus",
     [](Standin::Application& app) {
         return app.SDK().CreateLocus({3, -4});
     }},
    {"LocusInSpace",
     [](Standin::Application& app) {
         return app.SDK().CreateLocus3D({3, -4, 12.5});
     }},
    {"Text",
     [](Standin::Application& app) {
         // Characters outside ASCII and a line break check that encoding and escaping survive the
         // round trip.
         MCObjectHandle text = app.SDK().CreateTextBlock("Ø 50 – supply\nline two", {3, 4});
         app.SDK().SetTextJustification(text, 3);
         app.SDK().SetTextVerticalAlignment(text, 2);
         return text;
     }},
    {"QuarterCircle",
     [](Standin::Application& app) {
         MCObjectHandle curve = app.SDK().CreateNurbsCurve();
         // Degree 2 with three points needs 3 + 2 + 1 = 6 knots. The middle weight, the cosine of
         // 45 degrees, makes the curve an exact quarter of the unit circle: halfway it passes
         // through about (0.7071, 0.7071). That weight has no short decimal form, so it also shows
         // whether numbers are written with enough digits to come back equal.
         app.SDK().AddNurbsPiece(
             curve, {2, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {1, std::sqrt(0.5), 1}, {0, 0, 0, 1, 1, 1}});
         return curve;
     }},
    {"Loft",
     [](Standin::Application& app) {
         ISDK& sdk = app.SDK();
         MCObjectHandle sections = sdk.CreateGroup();
         // Two sections are the fewest a loft accepts, so removing one is enough for the malformed
         // case.
         for (const double z : {0.0, 10.0}) {
             MCObjectHandle section =
                 WithVertices(sdk, sdk.Create3DPolygon(), {{0, 0, z}, {4, 0, z}, {4, 4, z}});
             sdk.SetPolyClosed(section, true);
             sdk.AddObjectToContainer(section, sections);
         }
         return sdk.CreateLoftSurfaces(sections, true, false, true);
     }},
    {"Extrusion",
     [](Standin::Application& app) {
         ISDK& sdk = app.SDK();
         MCObjectHandle path =
             sdk.ConvertToNurbs(WithVertices(sdk, sdk.Create3DPolygon(), {{0, 0, 0}, {0, 0, 30}}), false);
         MCObjectHandle extrusion = sdk.ExtrudeAlongPath(path, sdk.CreateRectangle({-1, -1}, {1, 1}));
         // Geometry() does not look into an object's contents, and the swept shape lies there, so
         // the move gives the extrusion itself something to compare.
         sdk.MoveObject(extrusion, {5, 5, 0});
         return extrusion;
     }},
};

class ShapeJsonTest : public DocumentFixture {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs on a half-filled
    // document.
    void SetUp() override {
        for (const ShapeCase& shape : kShapes) {
            MCObjectHandle object = shape.make(app);
            ASSERT_NE(object, nullptr) << shape.name;
            doc.SetName(object, shape.name);
        }
    }

    // The place of a named object of the active layer in a saved document.
    static std::string PlaceOf(const json& saved, const char* name) {
        // Searches only the top level of the first layer and returns the first match. Objects
        // without a name read as "" and are passed over.
        const json& objects = saved["layers"][0]["objects"];
        for (size_t i = 0; i < objects.size(); ++i)
            if (objects[i].value("name", "") == name)
                return "layers[0].objects[" + std::to_string(i) + "]";
        ADD_FAILURE() << "no object " << name;
        return {};
    }
    // Returns a reference into the given JSON, so a change made through it spoils that document in
    // place. A path that does not exist throws instead of adding an entry.
    static json& Node(json& saved, const char* name) {
        return saved.at(json::json_pointer("/" + Pointer(PlaceOf(saved, name))));
    }
    // "layers[0].objects[3]" as a JSON pointer.
    static std::string Pointer(std::string place) {
        // Turning "[" and "." into "/" gives "layers/0]/objects/3]", and erasing "]" leaves
        // "layers/0/objects/3". The caller adds the leading slash.
        for (char& c : place)
            if (c == '[' || c == '.')
                c = '/';
        std::erase(place, ']');
        return place;
    }
};

TEST_F(ShapeJsonTest, EveryKindOfShapeComesBackAsItWasSaved) {
    const json saved = doc.Save();
    Standin::Application other;
    other.Doc().Load(saved);

    for (const ShapeCase& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        const HostObject* original = doc.Find(shape.name);
        const HostObject* loaded = other.Doc().Find(shape.name);
        ASSERT_NE(loaded, nullptr);
        // Guards against an empty case: if a shape equalled a blank object of its kind, the
        // comparison after it would pass even with all its geometry lost. The blank polygon is set
        // closed because that is how a new one starts.
        HostObject blank;
        blank.kind = original->kind;
        blank.closed = original->kind == ObjectKinds::Polygon;
        EXPECT_NE(Geometry(*original), Geometry(blank)) << "the case holds geometry of its own";
        EXPECT_EQ(Geometry(*loaded), Geometry(*original));
    }
    // The helpers left behind (the loft's sections) and the contents of containers (the extrusion's copies).
    const std::vector<HostObject*> before = doc.Traverse(TraversalOptions::Everything);
    const std::vector<HostObject*> after = other.Doc().Traverse(TraversalOptions::Everything);
    // Asserted first because the loop pairs objects by position: equal labels mean equal length
    // and order, so after[i] exists and is the counterpart of before[i].
    ASSERT_EQ(Labels(after), Labels(before));
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(Geometry(*after[i]), Geometry(*before[i]))
            << Standin::Document::Label(before[i]) << " at " << i;
    EXPECT_EQ(other.Doc().Save(), saved);
}

TEST_F(ShapeJsonTest, AReloadedRoundedRectangleConvertsToTheSameOutline) {
    Standin::Application other;
    other.Doc().Load(doc.Save());
    ISDK& loaded = other.SDK();
    MCObjectHandle original = sdk.ConvertToPolygon(sdk.GetNamedObject("RoundedRectangle"));
    MCObjectHandle reloaded = loaded.ConvertToPolygon(loaded.GetNamedObject("RoundedRectangle"));
    ASSERT_NE(reloaded, nullptr);
    // The points are worked out anew in each document, so exact equality shows that size and
    // corner diameters came back unrounded.
    EXPECT_EQ(reloaded->points, original->points);
}

TEST_F(ShapeJsonTest, MalformedShapeDataIsRefusedAndNamesThePlace) {
    const json good = doc.Save();
    struct Bad {
        const char* what;
        const char* object;
        // Receives the JSON of the named object alone, not of the whole document.
        std::function<void(json&)> spoil;
        const char* message; // after the object's place
    };
    const Bad cases[] = {
        {"corners of a polygon", "OpenPolygon",
         [](json& n) {
             n["cornerDiameters"] = {1, 1};
         },
         ".cornerDiameters: only a rounded rectangle (13) has corner diameters"},
        {"one corner diameter", "RoundedRectangle", [](json& n) { n["cornerDiameters"] = {1}; },
         ".cornerDiameters: expected two numbers"},
        {"corner below 0", "RoundedRectangle", [](json& n) { n["cornerDiameters"][1] = -0.5; },
         ".cornerDiameters: a corner diameter below 0"},
        {"holes of a 3D polygon", "Polygon3D", [](json& n) { n["holes"] = json::array(); },
         ".holes: only a polyline (21) has holes"},
        {"hole of two points", "PolylineWithHoles",
         [](json& n) {
             // Two points have to go: the hole has four, and with three left it would still be
             // accepted. The second call removes index 0 again because the rest has moved up.
             n["holes"][1].erase(0);
             n["holes"][1].erase(0);
         },
         ".holes[1]: a hole needs at least three points"},
        {"hole point", "PolylineWithHoles", [](json& n) { n["holes"][0][2] = "far"; },
         ".holes[0][2]: expected an array"},
        {"faces of a polygon", "OpenPolygon", [](json& n) { n["faces"] = json::array(); },
         ".faces: only a roof (83) has faces"},
        {"face of two points", "Roof", [](json& n) { n["faces"][1].erase(0); },
         ".faces[1]: a roof face needs at least three points"},
        {"sections of a group", "Extrusion", [](json& n) { n["loft"] = json::object(); },
         ".loft: only a loft surface (113) has sections"},
        {"one section", "Loft", [](json& n) { n["loft"]["sections"].erase(1); },
         ".loft.sections: a loft surface needs at least two sections"},
        {"empty section", "Loft", [](json& n) { n["loft"]["sections"][0] = json::array(); },
         ".loft.sections[0]: a section needs at least one piece"},
        {"section piece", "Loft", [](json& n) { n["loft"]["sections"][1][0]["weights"][0] = 0; },
         ".loft.sections[1][0]: not a valid NURBS piece (degree, point, weight and knot counts, weights "
         "above "
         "0, knots in order)"},
        {"loft flag", "Loft", [](json& n) { n["loft"].erase("capped"); }, ".loft.capped: missing"},
        {"characters", "Text", [](json& n) { n["text"]["characters"] = 5; },
         ".text.characters: expected a text"},
        {"angles of an oval", "TurnedOval",
         [](json& n) {
             n["arc"] = {{"start", 0}, {"sweep", 90}};
         },
         ".arc: only an arc (12) has angles"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.what);
        // Each case starts from a fresh copy, so damage from one never reaches the next.
        json spoiled = good;
        bad.spoil(Node(spoiled, bad.object));
        try {
            doc.Load(spoiled);
            ADD_FAILURE() << "loaded";
        } catch (const Standin::DocumentFormatError& error) {
            // The place is looked up in the good save, which the change has not touched. Only this
            // exception type is caught; any other escapes and fails the test.
            EXPECT_EQ(error.what(), PlaceOf(good, bad.object) + bad.message);
        }
        // Loading goes into the fixture's own filled document, so a refusal that came after part
        // of it had been replaced would show here.
        EXPECT_EQ(doc.Save(), good) << "the open document stays as it was";
    }
}

} // namespace
