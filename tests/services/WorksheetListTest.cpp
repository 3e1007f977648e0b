// The document's worksheets in the order of the drawing header's worksheet list.

#include "services/UtilityWorksheets.h"
#include "support/HostFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class WorksheetListTest : public HostFixture {};

TEST_F(WorksheetListTest, NamesAndHandlesComeInListOrderAndTheNamesListIsCleared) {
    // The array starts out filled, so even a drawing without worksheets has to clear it.
    TXStringArray names;
    names.Append("left over");
    EXPECT_THAT(Utility::LoadWorksheetList(names), IsEmpty());
    EXPECT_EQ(names.GetSize(), 0u);

    MCObjectHandle pumps = app.SDK().CreateWorksheet("Pumps", 2, 2);
    MCObjectHandle fans = app.SDK().CreateWorksheet("Fans", 3, 1);
    MCObjectHandle valves = app.SDK().CreateWorksheet("Valves", 1, 1);
    // A layer must not turn up in the list. Fans is deleted before Ducts is made, so the list has
    // to close the gap and end with Ducts.
    app.Doc().CreateLayer("Not a worksheet");
    app.SDK().DeleteObject(fans);
    MCObjectHandle ducts = app.SDK().CreateWorksheet("Ducts", 1, 1);

    // Handles and names run in parallel: entry 0 is Pumps in both, entry 2 is Ducts.
    EXPECT_THAT(Utility::LoadWorksheetList(names), ElementsAre(pumps, valves, ducts));
    ASSERT_EQ(names.GetSize(), 3u);
    EXPECT_EQ(names.GetAt(0), "Pumps");
    EXPECT_EQ(names.GetAt(1), "Valves");
    EXPECT_EQ(names.GetAt(2), "Ducts");
}

} // namespace
