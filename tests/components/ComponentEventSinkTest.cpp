// What the component types tell the host about themselves: the extended properties declared when a type
// is defined, the tool that draws their objects, and the parameters a worksheet may not change.

#include "ComponentFixture.h"

namespace {

using ComponentEventSinkTest = ComponentFixture;

// The disciplines that have a component type of their own. The tests that expect the same of all
// three run over this list.
const MEP::eDiscipline kDisciplines[] = {MEP::kPiping, MEP::kDucting, MEP::kElectrical};

TEST_F(ComponentEventSinkTest, DefiningATypeDeclaresItsExtendedPropertiesInOrderAfterVariable590) {
    // The three types share this one list. It is not sorted by number: 81 comes before 57 at its
    // end, and the order is part of what is checked.
    const std::vector<DeclaredProperty> expected = {
        {1, true, 2},   {2, false, 0},  {3, true, 3},   {4, false, 0},  {5, false, 0},  {6, false, 0},
        {7, false, 1},  {8, false, 0},  {9, false, 1},  {10, true, 0},  {11, true, 8},  {14, false, 1},
        {15, false, 0}, {17, false, 1}, {18, false, 1}, {19, false, 1}, {20, false, 1}, {21, false, 1},
        {22, false, 0}, {23, false, 0}, {24, true, 3},  {25, false, 1}, {26, false, 0}, {27, false, 0},
        {28, false, 0}, {29, false, 0}, {30, false, 0}, {31, false, 0}, {35, false, 0}, {36, false, 0},
        {38, false, 0}, {39, false, 1}, {40, false, 0}, {41, false, 1}, {42, false, 0}, {44, false, 1},
        {45, false, 0}, {47, false, 1}, {81, true, 2},  {57, false, 1},
    };
    for (const MEP::eDiscipline discipline : kDisciplines) {
        SCOPED_TRACE(UniversalName(discipline).GetStdString());
        ExpectDeclaredProperties(UniversalName(discipline), expected);
    }
}

TEST_F(ComponentEventSinkTest, EachTypeNamesTheToolOfItsDiscipline) {
    // The names follow no common pattern, as the carrier's lacks the word "Component", so they are
    // written out and not put together from the discipline.
    const std::pair<MEP::eDiscipline, const char*> cases[] = {{MEP::kPiping, "qf_PipeComponent Tool"},
                                                              {MEP::kDucting, "qf_DuctComponent Tool"},
                                                              {MEP::kElectrical, "qf_Cable Carrier Tool"}};
    for (const auto& [discipline, tool] : cases)
        EXPECT_EQ(app.ParametricTypes().ToolName(UniversalName(discipline)), tool);
}

// Upper and lower case make no difference, as "additionalflow" is refused like "AdditionalFlow".
// The sizes and the slope may be changed, and an empty name is not refused.
TEST_F(ComponentEventSinkTest, WorksheetsMayNotChangeWhatDecidesTheComponent) {
    const std::pair<const char*, bool> cases[] = {
        {"ComponentType", false},  {"Flow", false},     {"AdditionalFlow", false},
        {"additionalflow", false}, {"Material", false}, {"strFamily", false},
        {"STRFAMILYTYPE", false},  {"Width", true},     {"Height", true},
        {"Slope", true},           {"", true},
    };
    // Each parameter is tried with each discipline, so none of the three types may answer
    // differently.
    for (const MEP::eDiscipline discipline : kDisciplines)
        for (const auto& [parameter, allowed] : cases)
            EXPECT_EQ(app.ParametricTypes().AllowWorksheetEdit(UniversalName(discipline), parameter), allowed)
                << parameter;
}

} // namespace
