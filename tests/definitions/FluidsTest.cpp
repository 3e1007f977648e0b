// The fluid table: water in a new drawing, the numbering of fluids and rows, and what is left when
// fluids and rows are removed.

#include "DefinitionsFixture.h"
#include "support/FieldList.h"

#include <functional>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Each text lists id, fluid id, temperature, viscosity and density. Water takes the row ids 1 to
// 12, so the first row added by a test gets 13.
const std::vector<std::string> kWaterRows = {
    "1|1|0|0.001787|999.8",  "2|1|5|0.001519|1000",    "3|1|10|0.001307|999.7",  "4|1|20|0.001002|998.2",
    "5|1|30|0.000798|995.7", "6|1|40|0.000653|992.2",  "7|1|50|0.000547|988.1",  "8|1|60|0.000467|983.2",
    "9|1|70|0.000404|977.8", "10|1|80|0.000355|971.8", "11|1|90|0.000315|965.3", "12|1|100|0.000282|958.4",
};

// The row id is left at its default of -1, since AddTemperature and Add give the number.
sFluidData Temperature(int32_t fluid, double temperature, double viscosity, double density) {
    sFluidData row;
    row.fluid = fluid;
    row.temperature = temperature;
    row.viscosity = viscosity;
    row.density = density;
    return row;
}

// The rows are out of temperature order on purpose. Added as 20, -10, 0 they get the ids 13, 14,
// 15, but they are listed by temperature as 14, 15, 13, so a test can tell the two orders apart.
// Their fluid id of -1 is replaced by Add.
sFluid Glycol() {
    sFluid fluid;
    fluid.name = "Glycol 30%";
    fluid.rows = {Temperature(-1, 20, 0.0025, 1040), Temperature(-1, -10, 0.0068, 1050),
                  Temperature(-1, 0, 0.0045, 1045)};
    return fluid;
}

class FluidsTest : public DefinitionsFixture {};

// A new drawing reads water with its rows, and the formats its first write makes receive them.
TEST_F(FluidsTest, ANewDrawingHoldsWaterWithTwelveRows) {
    const std::vector<sFluid> fluids = Fluids::Get();
    ASSERT_EQ(fluids.size(), 1u);
    EXPECT_EQ(fluids[0].id, 1);
    EXPECT_EQ(fluids[0].name, Text("Fluid_Water"));
    EXPECT_THAT(Rows(fluids[0].rows), ElementsAreArray(kWaterRows));

    const HostObject* names = Fluids::GetCreateRF_Fluids();
    const HostObject* data = Fluids::GetCreateRF_FluidData();
    EXPECT_THAT(FieldsOf(names), ElementsAre(FieldRow{"1", 4, Text("Fluid_Water")}));
    const std::vector<FieldRow> fields = FieldsOf(data);
    // Twelve rows of four fields each: fluid id, temperature, viscosity and density. The last row
    // therefore starts at field 44.
    ASSERT_EQ(fields.size(), 48u);
    EXPECT_THAT(std::vector<FieldRow>(fields.begin() + 44, fields.end()),
                ElementsAre(FieldRow{"12", 1, "1"}, FieldRow{"12", 3, "100"}, FieldRow{"12", 3, "0.000282"},
                            FieldRow{"12", 3, "958.4"}))
        << "all four fields of a row are named with its id";
    EXPECT_EQ(VisibilityOf(Doc(), names), false);
    EXPECT_EQ(VisibilityOf(Doc(), data), false);
}

TEST_F(FluidsTest, FluidsAndRowsAreNumberedAfterTheLastField) {
    struct Step {
        const char* what;
        std::function<std::vector<int32_t>()> run; // the ids given
        std::vector<int32_t> expected;
    };
    sFluid glycol = Glycol();
    // The steps run in this order on one drawing, and each starts from what the one before it
    // left, so none can be moved or dropped alone. The lambdas that add glycol hold it by
    // reference and read the ids that Add wrote into it.
    const Step steps[] = {
        {"a fluid with three rows after the water table",
         [&] {
             Fluids::Add(glycol);
             return std::vector<int32_t>{glycol.id, glycol.rows[0].fluid, glycol.rows[2].fluid};
         },
         {2, 2, 2}},
        {"its rows follow the water rows",
         [] {
             std::vector<int32_t> ids;
             for (const sFluidData& row : Fluids::Get(2).rows)
                 ids.push_back(row.id);
             return ids;
         },
         {14, 15, 13}},
        {"removing the last fluid and row frees their ids",
         [&] {
             // The record comes from Get with all its rows, so the rows 13 to 15 go with the
             // fluid. The next Add starts again at fluid 2 and row 13, and the coldest row, added
             // second, is 14 once more.
             Fluids::Remove(Fluids::Get(2));
             Fluids::Add(glycol);
             return std::vector<int32_t>{glycol.id, Fluids::Get(2).rows.front().id};
         },
         {2, 14}},
        {"a row removed from the middle leaves the next id after the last one",
         [] {
             // This leaves the rows 13 and 15. The new row gets 16, one more than the highest id,
             // and the gap at 14 is not filled. At 50 degrees it is the warmest row, so back()
             // finds it.
             Fluids::RemoveTemperature(14);
             Fluids::AddTemperature(Temperature(2, 50, 0.001, 1000));
             return std::vector<int32_t>{Fluids::Get(2).rows.back().id};
         },
         {16}},
    };
    for (const Step& step : steps)
        EXPECT_EQ(step.run(), step.expected) << step.what;
}

TEST_F(FluidsTest, TheFluidsAreListedByNameWithTheirRowsByTemperature) {
    sFluid glycol = Glycol();
    Fluids::Add(glycol);
    sFluid brine;
    brine.name = "BRINE";
    // Both rows are at 10 degrees, so a table keyed by temperature would lose one of them.
    brine.rows = {Temperature(-1, 10, 0.002, 1100), Temperature(-1, 10, 0.0021, 1101)};
    Fluids::Add(brine);

    // Brine was added last and has id 3, yet it is listed ahead of glycol with id 2.
    const std::vector<sFluid> fluids = Fluids::Get();
    EXPECT_THAT(Rows(fluids), ElementsAre("1|" + Text("Fluid_Water") + "|12 rows", "3|BRINE|2 rows",
                                          "2|Glycol 30%|3 rows"));
    EXPECT_THAT(Rows(fluids[2].rows),
                ElementsAre("14|2|-10|0.0068|1050", "15|2|0|0.0045|1045", "13|2|20|0.0025|1040"));
    EXPECT_EQ(fluids[1].rows.size(), 2u) << "rows of equal temperature are both kept";
}

// A temperature below absolute zero, or beyond any fluid's, is read as the nearest one within the limits.
TEST_F(FluidsTest, ATemperatureIsReadWithinItsLimits) {
    sFluid fluid;
    fluid.name = "Odd";
    fluid.rows = {Temperature(-1, -300, 0.002, 1000), Temperature(-1, 1e308, 0.002, 1000)};
    Fluids::Add(fluid);
    // Only the temperatures are changed, -300 to -273.15 and 1e308 to 10000; viscosity and density
    // come back as given.
    EXPECT_THAT(Rows(Fluids::Get(2).rows), ElementsAre("13|2|-273.15|0.002|1000", "14|2|10000|0.002|1000"));
}

// Remove goes by the rows in the record it is given and does not search for others that name the
// fluid. To delete a fluid with all its rows, pass a record fresh from Fluids::Get.
TEST_F(FluidsTest, RemovingAFluidDeletesExactlyTheRowsItsRecordLists) {
    sFluid glycol = Glycol();
    Fluids::Add(glycol);
    sFluid listed = Fluids::Get(2);
    listed.rows.erase(listed.rows.begin()); // the row at -10 °C, id 14, stays behind

    Fluids::Remove(listed);

    EXPECT_EQ(Fluids::Get(2).id, -1);
    EXPECT_THAT(FieldsOf(Doc().Find("Piping_Fluids")), ElementsAre(FieldRow{"1", 4, Text("Fluid_Water")}));
    const std::vector<FieldRow> data = FieldsOf(Doc().Find("Piping_FluidsData"));
    // The 48 fields of water and the four of row 14, the one row that was not listed.
    ASSERT_EQ(data.size(), 52u);
    EXPECT_THAT(std::vector<FieldRow>(data.begin() + 48, data.end()),
                ElementsAre(FieldRow{"14", 1, "2"}, FieldRow{"14", 3, "-10"}, FieldRow{"14", 3, "0.0068"},
                            FieldRow{"14", 3, "1050"}));
    EXPECT_EQ(Fluids::Get().size(), 1u) << "a row whose fluid is gone is never listed";
}

TEST_F(FluidsTest, EditingRenamesAFluidAndRewritesARow) {
    sFluid water = Fluids::Get(1);
    water.name = "Tap water";
    // Edit writes the name alone, so an empty list of rows must not be taken as an order to delete
    // them.
    water.rows.clear();
    Fluids::Edit(water);
    // The 4 is a row id and not a position; it belongs to the row at 20 degrees.
    sFluidData row = Fluids::GetTemperature(Fluids::Get(1).rows, 4);
    row.temperature = 35;
    row.density = 997;
    Fluids::EditTemperature(row);

    const sFluid edited = Fluids::Get(1);
    EXPECT_EQ(edited.name, "Tap water");
    EXPECT_EQ(edited.rows.size(), 12u) << "the rows are not touched by renaming";
    EXPECT_EQ(Row(Fluids::GetTemperature(edited.rows, 4)), "4|1|35|0.001002|997");
    // At 35 degrees the row now stands between those at 30 and 40, so it has moved from position 3
    // to position 4.
    EXPECT_EQ(Row(edited.rows[4]), "4|1|35|0.001002|997") << "listed by its new temperature";
}

TEST_F(FluidsTest, UnknownIdsChangeNothing) {
    // Both formats are made before the drawing is saved for comparison, so that their creation
    // cannot show up as a change.
    Fluids::GetCreateRF_Fluids();
    Fluids::GetCreateRF_FluidData();
    const auto before = Doc().Save();
    sFluid unknown;
    unknown.id = 9;
    unknown.name = "Oil";
    // The unknown fluid carries a real water row. Remove has to stop at the unknown fluid id and
    // leave that row alone, although it otherwise deletes the rows a record lists.
    unknown.rows = {Fluids::Get(1).rows.front()};
    Fluids::Edit(unknown);
    Fluids::Remove(unknown);
    sFluidData row = Temperature(1, 1, 1, 1);
    row.id = 40;
    Fluids::EditTemperature(row);
    Fluids::RemoveTemperature(40);
    EXPECT_EQ(Doc().Save(), before);
}

TEST_F(FluidsTest, LookupsOfMissingIdsGiveDefaultRecords) {
    EXPECT_EQ(Row(Fluids::Get(7)), "-1||0 rows");
    std::vector<sFluidData> rows = Fluids::Get(1).rows;
    EXPECT_EQ(Row(Fluids::GetTemperature(rows, 9)), "9|1|70|0.000404|977.8");
    EXPECT_EQ(Row(Fluids::GetTemperature(rows, 30)), "-1|-1|0|0|0");
    rows.push_back(Temperature(1, 3, 3, 3)); // a row with id -1
    // Cast to unsigned long, -1 becomes the largest value of that type. Narrowed back to a 32-bit
    // id it would match the row just added, so the lookup has to give the default record and not
    // 1|3|3|3.
    EXPECT_EQ(Row(Fluids::GetTemperature(rows, static_cast<unsigned long>(-1))), "-1|-1|0|0|0");
}

TEST_F(FluidsTest, ANameTakenByAnotherKindGivesNoTable) {
    // A symbol definition now holds the name of the data format. Get then lists no fluid at all,
    // not even water, and adding or removing a row leaves the drawing as it is.
    Doc().CreateSymbolDefinition("Piping_FluidsData");
    EXPECT_THAT(Fluids::Get(), IsEmpty());
    const auto before = Doc().Save();
    Fluids::AddTemperature(Temperature(1, 1, 1, 1));
    Fluids::RemoveTemperature(1);
    EXPECT_EQ(Doc().Save(), before);
}

} // namespace
