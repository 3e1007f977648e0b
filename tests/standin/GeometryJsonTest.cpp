// Saving and loading the geometry data of a document: closed flags, NURBS pieces, the path and profile
// group of plug-in objects, reference numbers and associations.

#include "standin/DocumentFixture.h"

#include "host/HostRequests.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace {

using nlohmann::json;

// Sets up a document with two plug-in objects tied by associations in both kinds: resetting the
// duct resets the label, and deleting the label deletes a locus. The tests work on what doc.Save()
// makes of it, so a change here also shifts the array positions and reference numbers that the
// refused cases spell out.
class GeometryJsonTest : public DocumentFixture {
protected:
    // The order of creation matters. The duct, the label and the locus must land on the layer as
    // objects 0, 1 and 2, and the label must get reference number 2, because the expected messages
    // below name those places and that number.
    void SetUp() override {
        doc.DefineParametricType({"QV_Duct", "Duct", {}});
        duct = sdk.CreateCustomObject("QV_Duct", {0, 0, 0}, 0);
        doc.SetName(duct, "Duct");
        MCObjectHandle path = sdk.CreatePolyline();
        sdk.AddVertex(path, {0, 0, 0});
        sdk.AddVertex(path, {10, 0, 0});
        // Closing comes before the conversion so that the curve carries the closing segment: two
        // vertices at x 0 and x 10 become three points, 0, 10 and 0 again, which the reload test
        // counts.
        sdk.SetPolyClosed(path, true);
        sdk.SetCustomObjectPath(duct, sdk.ConvertToNurbs(path, false));
        sdk.SetCustomObjectProfileGroup(duct, sdk.CreateGroup());
        label = sdk.CreateCustomObject("QV_Duct", {0, 0, 0}, 0);
        doc.SetName(label, "Label");
        doc.AddAssociation(duct, kAssociationKind_Reset, label);
        doc.AddAssociation(label, kAssociationKind_Delete, sdk.CreateLocus({1, 1}));
    }

    MCObjectHandle duct = nullptr;
    MCObjectHandle label = nullptr;
};

TEST_F(GeometryJsonTest, AReloadedDocumentKeepsItsGeometryAndAssociations) {
    const json saved = doc.Save();
    Standin::Application other;
    other.Doc().DefineParametricType({"QV_Duct", "Duct", {}});
    other.Doc().Load(saved);
    // Comparing two saves finds anything the loader drops or alters, but not what the saver itself
    // leaves out. The checks that follow therefore use the reloaded objects instead of the JSON.
    EXPECT_EQ(other.Doc().Save(), saved);

    ISDK& loaded = other.SDK();
    MCObjectHandle reloadedDuct = loaded.GetNamedObject("Duct");
    MCObjectHandle reloadedLabel = loaded.GetNamedObject("Label");
    MCObjectHandle path = loaded.GetCustomObjectPath(reloadedDuct);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(loaded.NurbsGetNumPts(path, 0), 3) << "the closed outline ran back to its start";
    EXPECT_NE(loaded.GetCustomObjectProfileGroup(reloadedDuct), nullptr);

    loaded.ResetObject(reloadedDuct);
    EXPECT_EQ(reloadedLabel->regenerations, 1) << "the reset association came back";
    // The number is read before the polygon exists, since the polygon is then expected to take
    // exactly that number. Reading it in both documents first also shows that the counter itself
    // was saved.
    const int32_t next = other.Doc().NextReferenceNumber();
    EXPECT_EQ(next, doc.NextReferenceNumber());
    EXPECT_EQ(other.Doc().ReferenceNumber(loaded.CreatePolygon()), next) << "numbering goes on";
    loaded.DeleteObject(reloadedLabel);
    EXPECT_EQ(loaded.GetNumAssociations(reloadedDuct), 0) << "the delete association took the locus along";
}

// Each case damages one place of a good save and expects the full message with the path to that
// place. For instance, a next number of 2 is refused because the label already holds 2.
TEST_F(GeometryJsonTest, MalformedGeometryIsRefusedAndNamesThePlace) {
    const json good = doc.Save();
    struct Bad {
        const char* what;
        std::function<void(json&)> spoil;
        const char* message;
    };
    // layers[0].objects: 0 the duct (0 the path owner holding 0 the curve, 1 the profile group), 1 the
    // label, 2 the locus.
    const Bad cases[] = {
        {"knots",
         [](json& d) {
             // With one knot gone, the knot count no longer fits the degree and the number of
             // points. The path leads from the duct through its path owner and the curve to the
             // curve's first piece.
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
         "layers[0].objects[0].objects[1].role: expected \"pathOwner\" or \"profileGroup\""},
        {"reference taken",
         [](json& d) {
             d["layers"][0]["objects"][2]["referenceNumber"] =
                 d["layers"][0]["objects"][1]["referenceNumber"];
         },
         "layers[0].objects[2].referenceNumber: the reference number 2 is taken"},
        {"unknown other", [](json& d) { d["layers"][0]["objects"][0]["associations"][0]["other"] = 99; },
         "layers[0].objects[0].associations[0]: no object has the reference number 99"},
        {"next number", [](json& d) { d["nextReferenceNumber"] = 2; },
         "nextReferenceNumber: must be above every reference number"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.what);
        // A fresh copy for each case keeps the damage from adding up, so the message can come from
        // this case's change alone.
        json spoiled = good;
        bad.spoil(spoiled);
        try {
            doc.Load(spoiled);
            ADD_FAILURE() << "loaded";
        } catch (const Standin::DocumentFormatError& error) {
            EXPECT_STREQ(error.what(), bad.message);
        }
    }
}

} // namespace
