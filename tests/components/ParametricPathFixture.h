#pragma once
// Path objects of a test type that carries the parameters of the path framework, a wrapper of them, and
// paths of every kind.

#include "components/VWParametricPathObj.h"
#include "support/HostFixture.h"
#include "support/ParameterDefinitions.h"

#include <vector>

// The framework's wrapper over an object of the test type; custom selection groups handed to the host
// are kept.
class TestPath : public VWFC::VWObjects::VWParametricPathObj {
public:
    using VWParametricPathObj::VWParametricPathObj;
    void DrawPath() override {}
    // Joins by the test type's parameters among the objects of the test type.
    void Connect(bool joinsByLast = true) {
        CreateConnectionObject("OnVertex", "OnID", "Corrected", "Follow", "Elev", {"QV_TestPath"},
                               joinsByLast);
    }
};

class ParametricPathFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // Name, field style and default of each parameter.
        const ParameterRow fields[] = {
            {"OnID", 4, ""},
            {"OnVertex", 1, "-1"},
            {"Corrected", 2, "FALSE"},
            {"Follow", 4, "0"},
            {"Elev", 3, "0"},
            {"SelectDownwards", 2, "FALSE"},
            {"HoldReset", 2, "FALSE"},
            {"OnSymbolID", 4, ""},
            {"OnSymbol", 4, ""},
            {"__OnSymbolName", 4, ""},
            {"ODeviceDescription", 4, ""},
            {"OFlow", 4, ""},
            {"Device", 4, ""},
            {"OnSymbolMove", 8, "Keep"},
            {"CHeight", 3, "0"},
            {"ControlPoint01X", 7, "0"},
            {"ControlPoint01Y", 7, "0"},
            {"ChamferConnection", 2, "FALSE"},
            {"TextH", 4, "1"},
            {"TextV", 4, "1"},
            {"Switch", 2, "TRUE"},
            {"System", 4, ""},
            {"Suffix", 4, ""},
            {"Prefix", 4, ""},
            {"Drop", 3, "0"},
        };
        std::vector<Standin::ParameterDefinition> parameters = ParameterDefinitions(fields);
        parameters[13].choices = {"Keep", "Move"}; // "OnSymbolMove"
        app.Doc().DefineParametricType({"QV_TestPath", "Test path", parameters});
    }
    ISDK& sdk() { return app.SDK(); }

    MCObjectHandle Polyline(const std::vector<WorldPt3>& vertices) {
        MCObjectHandle poly = sdk().CreatePolyline();
        for (const WorldPt3& vertex : vertices)
            sdk().AddVertex(poly, vertex);
        return poly;
    }
    MCObjectHandle Curve(const std::vector<WorldPt3>& vertices) {
        MCObjectHandle poly = sdk().Create3DPolygon();
        for (const WorldPt3& vertex : vertices)
            sdk().AddVertex(poly, vertex);
        return sdk().ConvertToNurbs(poly, false);
    }
    // An object of the test type named `name` on the path (a polyline of the plan points, a NURBS curve
    // otherwise).
    MCObjectHandle Path(const TXString& name, const std::vector<WorldPt3>& vertices, bool nurbs = false) {
        MCObjectHandle object = app.Doc().CreateParametric("QV_TestPath");
        EXPECT_TRUE(sdk().SetCustomObjectPath(object, nurbs ? Curve(vertices) : Polyline(vertices)));
        if (!name.IsEmpty())
            sdk().SetObjectName(object, name);
        return object;
    }
    // The object's path as 3D points.
    std::vector<VWFC::Math::VWPoint3D> PointsOf(MCObjectHandle object) {
        MCObjectHandle path = sdk().GetCustomObjectPath(object);
        if (sdk().GetObjectType(path) == ObjectKinds::NurbsCurve) {
            VWFC::VWObjects::VWPolygon3DObj read = TestPath::ConvertNurbsTo3DPath(path);
            std::vector<VWFC::Math::VWPoint3D> points = read.GetPolygon().GetVertices();
            read.DeleteObject();
            return points;
        }
        std::vector<VWFC::Math::VWPoint3D> points;
        WorldPt3 vertex;
        for (int32_t i = 0; sdk().GetVertex(path, i, vertex); ++i)
            points.push_back(vertex);
        return points;
    }
    TXString Param(MCObjectHandle object, const char* name) {
        return VWFC::VWObjects::VWParametricObj(object).GetParamString(name);
    }
    void SetParam(MCObjectHandle object, const char* name, const TXString& value) {
        VWFC::VWObjects::VWParametricObj(object).SetParamString(name, value);
    }
    // A slave hanging with `name` on vertex `vertex` of the object named `master`.
    void Hang(MCObjectHandle slave, const TXString& master, int vertex) {
        SetParam(slave, "OnID", master);
        SetParam(slave, "OnVertex", TXString::Format("%d", vertex));
    }
    // The objects of the active layer, counted to find host objects left behind.
    size_t LayerObjectCount() {
        size_t count = 0;
        for (MCObjectHandle object = sdk().FirstMemberObj(sdk().GetActiveLayer()); object;
             object = sdk().NextObject(object))
            ++count;
        return count;
    }
};
