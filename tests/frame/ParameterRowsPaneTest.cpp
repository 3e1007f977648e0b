// The pane of the types that show their parameters as the host's own pane does: the same rows, in the same
// order, under the same ids, for an object and for the type's default record; and a value typed into a row
// is stored by the host, an object's then regenerated.

#include "frame/ParameterRowsPane.h"
#include "host/CGenericParamProvider.h"
#include "standin/object_info/ObjectInfoPane.h"
#include "support/HostFixture.h"
#include "support/ParametricExtension.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

// Each type, and a number its pane takes, in a parameter of its own.
const struct {
    const char* universalName;
    const char* parameter;
    const char* typed;
} kParameterRowsTypes[] = {
    {"QV_Guideline", "AxisLength", "750"},    {"QV_Insulation", "MaterialThickness", "40"},
    {"QV_Lining", "MaterialThickness", "25"}, {"QV_PanelDiagram", "Height", "150"},
    {"QV_CircuitDiagram", "Width", "800"},
};

using ParameterRowsPaneTest = HostFixture;

// The parameter and id of each row, as "Name=id".
std::vector<std::string> ParameterRowsShown(const Standin::ObjectInfoPane& pane) {
    std::vector<std::string> rows;
    for (const Standin::ObjectInfoRow* row : pane.Rows())
        rows.push_back(row->Parameter().GetStdString() + "=" + std::to_string(row->Record().fWidgetID));
    return rows;
}

// What the host's own pane shows: every parameter whose name does not begin with "__", ids from 1.
std::vector<std::string> HostsOwnParameterRows(MCObjectHandle format) {
    const VWFC::Tools::CGenericParamProvider params(format);
    std::vector<std::string> rows;
    for (int16_t index = 0; index < params.GetParamCount(); ++index)
        if (const TXString name = params.GetParamName(index); !name.BeginsWith("__"))
            rows.push_back(name.GetStdString() + "=" + std::to_string(rows.size() + 1));
    return rows;
}

int32_t ParameterRowId(const Standin::ObjectInfoPane& pane, const char* parameter) {
    for (const Standin::ObjectInfoRow* row : pane.Rows())
        if (row->Parameter() == parameter)
            return row->Record().fWidgetID;
    return 0;
}

TEST_F(ParameterRowsPaneTest, ShowsTheHostsOwnParameterRowsAndTheHostStoresWhatIsTyped) {
    for (const auto& type : kParameterRowsTypes) {
        SCOPED_TRACE(type.universalName);
        ASSERT_NE(dynamic_cast<VWFC::PluginSupport::ParameterRowsPane*>(
                      ProviderOf(app, type.universalName, VazavaZerev::Extension::IID_ProviderShapePane)),
                  nullptr);
        Standin::ObjectInfoPane& pane = app.ObjectInfo();
        ASSERT_TRUE(pane.ShowDefaults(type.universalName));
        const MCObjectHandle defaults = gSDK->GetParametricFormat(type.universalName);
        EXPECT_EQ(ParameterRowsShown(pane), HostsOwnParameterRows(defaults));
        EXPECT_TRUE(pane.TypeText(ParameterRowId(pane, type.parameter), type.typed));
        EXPECT_EQ(VWFC::Tools::CGenericParamProvider(defaults).GetParamReal(type.parameter),
                  std::stod(type.typed));

        const MCObjectHandle object = gSDK->CreateCustomObject(type.universalName, {0, 0, 0}, 0);
        ASSERT_TRUE(pane.Show(object));
        EXPECT_EQ(ParameterRowsShown(pane), HostsOwnParameterRows(defaults));
        EXPECT_EQ(VWFC::Tools::CGenericParamProvider(object).GetParamReal(type.parameter),
                  std::stod(type.typed))
            << "the default taken";
        pane.Hide();
    }
    app.ObjectInfo().Stop();
}

} // namespace
