// A duct or pipe size its material does not list: every door a size enters by is walked with sizes the
// materials lack and with one they list. The Object-Info pane of an object or of the type's default record
// offers only the material's sizes; a script (written, told to the update supports, the object regenerated)
// is refused with an alert naming the sizes the material offers; a drawing read with such a size keeps it
// (drawn as it states, or as the material's first size when it states none) and reports it once, not again
// at each regeneration. A listed size is taken by every door. (The workbook's door is walked in
// WorksheetImportPaneCheckTest.) Another material chosen in the pane keeps a size it lists and takes the
// nearest listed size for any other, saying so.

#include "ComponentFixture.h"

#include "host/CGenericParamProvider.h"
#include "host/TXResStr.h"
#include "standin/application/UpdateSupports.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct SizeCase {
    const char* what;
    MEP::eDiscipline discipline;
    std::vector<std::pair<std::string, std::string>> drawn; // the component as placed, with a listed size
    const char* parameter;
    const char* given;
    const char* offered;           // the sizes an alert names; null when the material lists the size
    const char* drawnAs = nullptr; // a size that states no measure: the listed size a read one is drawn as
};

const SizeCase kSizes[] = {
    {"a duct 2,500 wide",
     MEP::kDucting,
     {{"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "400"}, {"Height", "200"}},
     "Width",
     "2500",
     "(150, 200, 250, 300, 400, 500, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000)"},
    {"a duct 1,000 high",
     MEP::kDucting,
     {{"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "400"}, {"Height", "200"}},
     "Height",
     "1000",
     nullptr},
    {"a round duct of Ø1,200",
     MEP::kDucting,
     {{"Material", "Galvanised spiral duct"}, {"Shape", "0"}, {"Width", "400"}},
     "Width",
     "1200",
     "(100, 125, 160, 200, 250, 315, 400, 500, 630, 800, 1000)"},
    {"a steel pipe DN200",
     MEP::kPiping,
     {{"Material", "Steel tube medium series"}, {"Width", "DN50"}},
     "Width",
     "DN200",
     "(DN15, DN20, DN25, DN32, DN40, DN50, DN65, DN80, DN100, DN125, DN150)"},
    {"a steel pipe DN1200",
     MEP::kPiping,
     {{"Material", "Steel tube medium series"}, {"Width", "DN50"}},
     "Width",
     "DN1200",
     "DN150)"},
    {"a duct width that states no measure",
     MEP::kDucting,
     {{"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", "400"}, {"Height", "200"}},
     "Width",
     "wide",
     "(150, 200, 250, 300, 400, 500, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000)",
     "150"},
};

class SizeDoors;

// A way in: gives the size to the component's parameter and answers the component that then holds what was
// taken; null when the door refused it outright.
struct SizeDoor {
    const char* name;
    MCObjectHandle (SizeDoors::*enter)(MCObjectHandle component, const SizeCase& size);
    bool readsAsItIs = false; // a drawing read keeps the size and reports it
};

class SizeDoors : public ComponentFixture {
protected:
    void SetUp() override {
        ComponentFixture::SetUp();
        VerifyDisciplineSettings();
    }
    void TearDown() override {
        app.ObjectInfo().Hide();
        ComponentFixture::TearDown();
    }

    // Chooses the value in the parameter's row of the pane shown, and hides the pane.
    bool ChooseInPane(bool shown, const char* parameter, const char* value) {
        if (!shown)
            return false;
        for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows())
            if (row->IsBound() && row->Parameter() == TXString(parameter) && row->Record().fVisible) {
                const bool taken = app.ObjectInfo().Choose(row->Record().fWidgetID, TXString(value));
                app.ObjectInfo().Hide();
                return taken;
            }
        ADD_FAILURE() << "no row of " << parameter;
        app.ObjectInfo().Hide();
        return false;
    }
    bool ChooseInPane(bool shown, const SizeCase& size) {
        return ChooseInPane(shown, size.parameter, size.given);
    }

    // The advice of every alert naming sizes taken as the nearest.
    std::vector<std::string> TakenAsNearest() const {
        std::vector<std::string> taken;
        for (const Standin::AlertRecord& alert : app.Alerts())
            if (alert.text == GlobalText("Alert_SizeTakenNearest_Title"))
                taken.push_back(alert.advice.GetStdString());
        return taken;
    }

public:
    MCObjectHandle Pane(MCObjectHandle component, const SizeCase& size) {
        return ChooseInPane(app.ObjectInfo().Show(component), size) ? component : nullptr;
    }

    // The type's default record in the pane's settings mode, holding the sizes the component was drawn with;
    // the next component takes it.
    MCObjectHandle Defaults(MCObjectHandle, const SizeCase& size) {
        const TXString type = UniversalName(size.discipline);
        VWFC::Tools::CGenericParamProvider defaults(sdk.GetParametricFormat(type));
        for (const auto& [name, value] : size.drawn)
            defaults.SetParamString(TXString(name), TXString(value));
        if (!ChooseInPane(app.ObjectInfo().ShowDefaults(type), size))
            return nullptr;
        return Create(size.discipline, MEP::kSegment, kAlongX);
    }

    MCObjectHandle Script(MCObjectHandle component, const SizeCase& size) {
        const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(component);
        gSDK->SupportUndoAndRemove();
        VWFC::Tools::CGenericParamProvider(component).SetParamString(size.parameter, TXString(size.given));
        app.ObjectUpdates().ParametersChanged(component, before);
        gSDK->ResetObject(component);
        gSDK->EndUndoEvent();
        return component;
    }

    // Written by another copy of the program: the drawing opened holds it, and its objects are regenerated.
    MCObjectHandle Read(MCObjectHandle component, const SizeCase& size) {
        HostObject* record = Standin::Document::ParametricRecord(component);
        Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, size.parameter),
                                         TXString(size.given));
        app.ObjectUpdates().SendNotification(MakeOSType("DOCC"), 0);
        gSDK->ResetObject(component);
        gSDK->ResetObject(component);
        return component;
    }

    void Walk(const SizeDoor& door, const SizeCase& size) {
        const MCObjectHandle component = Create(size.discipline, MEP::kSegment, kAlongX, size.drawn);
        ASSERT_NE(component, nullptr);
        const std::string before = Param(component, size.parameter);
        app.ClearAlerts();
        const MCObjectHandle holder = (this->*door.enter)(component, size);
        const bool entered = holder != nullptr;
        const std::string after = Param(holder ? holder : component, size.parameter);
        std::vector<std::string> refusals;
        std::vector<std::string> reports;
        const TXString reportTitle =
            GlobalText(size.drawnAs ? "Alert_SizeReadUnstated_Title" : "Alert_SizeReadNotOffered_Title");
        for (const Standin::AlertRecord& alert : app.Alerts())
            if (alert.text == GlobalText("Alert_SizeNotOffered_Title"))
                refusals.push_back(alert.advice.GetStdString());
            else if (alert.text == reportTitle)
                reports.push_back(alert.advice.GetStdString());
            else
                ADD_FAILURE() << alert.text.GetStdString() << ": " << alert.advice.GetStdString();
        if (holder && holder != component)
            gSDK->DeleteObject(holder);
        gSDK->DeleteObject(component);

        if (!size.offered) {
            EXPECT_TRUE(entered && after == size.given) << "a listed size not taken: " << after;
            EXPECT_TRUE(refusals.empty() && reports.empty());
            return;
        }
        if (door.readsAsItIs) {
            EXPECT_EQ(after, size.given) << "kept as read";
            ASSERT_EQ(reports.size(), 1u) << "reported once";
            EXPECT_THAT(reports[0], HasSubstr(size.offered));
            EXPECT_THAT(reports[0], HasSubstr(std::string(size.given) + " found"));
            if (size.drawnAs) {
                EXPECT_THAT(reports[0], HasSubstr(std::string("drawn as ") + size.drawnAs));
            }
            return;
        }
        EXPECT_EQ(after, before) << "an unlisted size taken";
        if (entered) {
            ASSERT_EQ(refusals.size(), 1u) << "refused without saying so";
            EXPECT_THAT(refusals[0], HasSubstr(GlobalText("Pane_NotOffered").GetStdString() + " "));
            EXPECT_THAT(refusals[0], HasSubstr(size.offered));
        }
    }
};

const SizeDoor kSizeDoors[] = {
    {"pane", &SizeDoors::Pane},
    {"defaults", &SizeDoors::Defaults},
    {"script", &SizeDoors::Script},
    {"drawing read", &SizeDoors::Read, true},
};

TEST_F(SizeDoors, ASizeTheMaterialLacksIsRefusedWhereItEntersAndReportedOnceWhereADrawingHoldsIt) {
    for (const SizeDoor& door : kSizeDoors)
        for (const SizeCase& size : kSizes) {
            SCOPED_TRACE(std::string(door.name) + ": " + size.what);
            Walk(door, size);
        }
}

// Another material chosen in a component's Object-Info pane: a size the new material lists is kept; one it
// does not list becomes the size it lists nearest to the one drawn before (not its first), and an alert names
// each size so taken. A size its material does not list (read from a drawing) stays as it is through any
// other edit.
struct MaterialChangeCase {
    const char* what;
    MEP::eDiscipline discipline;
    std::vector<std::pair<std::string, std::string>> drawn;
    const char* material; // chosen in the pane
    const char* width;
    const char* height; // null: not looked at (a round section draws none)
    const char* told;   // what the alert says of the width, null for no alert
};

std::vector<std::pair<std::string, std::string>> Rectangular(const char* width, const char* height) {
    return {
        {"Material", "Galvanised rectangular duct"}, {"Shape", "1"}, {"Width", width}, {"Height", height}};
}

TEST_F(SizeDoors, ASizeTheNewMaterialListsIsKeptAnyOtherTakesItsNearestListedSizeAndIsTold) {
    const MaterialChangeCase cases[] = {
        {"sizes listed by both", MEP::kDucting, Rectangular("400", "200"), "Galvanised spiral duct", "400",
         "200", nullptr},
        {"a width only the old material lists", MEP::kDucting, Rectangular("1400", "200"),
         "Galvanised spiral duct", "1000", "200", "1400 taken as 1000"},
        {"a round duct's diameter",
         MEP::kDucting,
         {{"Material", "Galvanised spiral duct"}, {"Shape", "0"}, {"Width", "315"}},
         "Galvanised rectangular duct",
         "300",
         nullptr,
         "315 taken as 300"},
        {"a pipe of DN50 (60.3 mm) made copper",
         MEP::kPiping,
         {{"Material", "Steel tube medium series"}, {"Width", "DN50"}},
         "Copper tube half hard",
         "64",
         nullptr,
         "DN50 taken as 64"},
        {"a width read that the old material does not list but the new one does",
         MEP::kDucting,
         {{"Material", "Galvanised spiral duct"}, {"Shape", "0"}, {"Width", "1200"}},
         "Galvanised rectangular duct",
         "1200",
         nullptr,
         nullptr},
        {"a width read that neither lists", MEP::kDucting, Rectangular("2500", "1000"),
         "Galvanised spiral duct", "1000", "1000", "2500 taken as 1000"},
    };
    for (const MaterialChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle component = Create(c.discipline, MEP::kSegment, kAlongX, c.drawn);
        ASSERT_NE(component, nullptr);
        app.ClearAlerts();
        ASSERT_TRUE(ChooseInPane(app.ObjectInfo().Show(component), "Material", c.material));
        EXPECT_EQ(Param(component, "Material"), c.material);
        EXPECT_EQ(Param(component, "Width"), c.width);
        if (c.height) {
            EXPECT_EQ(Param(component, "Height"), c.height);
        }
        const std::vector<std::string> taken = TakenAsNearest();
        if (c.told) {
            ASSERT_EQ(taken.size(), 1u);
            EXPECT_THAT(taken[0], HasSubstr(c.told));
            EXPECT_THAT(taken[0], Not(HasSubstr(";"))) << "a height kept or not drawn is not named";
        } else {
            EXPECT_TRUE(taken.empty()) << taken.front();
        }
        gSDK->DeleteObject(component);
    }
}

// Only a change of material moves a size: a width read that the material does not list is kept through an
// edit of another row.
TEST_F(SizeDoors, AnUnlistedSizeStaysThroughAnEditOfAnotherRow) {
    const MCObjectHandle component =
        Create(MEP::kDucting, MEP::kSegment, kAlongX, Rectangular("2500", "1000"));
    ASSERT_NE(component, nullptr);
    app.ClearAlerts();
    ASSERT_TRUE(ChooseInPane(app.ObjectInfo().Show(component), "Display", "2"));
    EXPECT_EQ(Param(component, "Display"), "2");
    EXPECT_EQ(Param(component, "Width"), "2500");
    EXPECT_TRUE(TakenAsNearest().empty());
}

// A drawing whose components name a material the lists lack (its file removed, or refused when the materials
// were read) names each such material's file once, in one alert, rather than each size as one the material
// does not list: its components are drawn at the sizes they state and show no result.
TEST_F(SizeDoors, AMaterialTheListLacksIsNamedOnceWhereADrawingHoldsIt) {
    const std::vector<std::pair<MEP::eDiscipline, std::vector<std::pair<std::string, std::string>>>> drawn{
        {MEP::kPiping, {{"Material", "Stainless"}, {"Width", "DN50"}}},
        {MEP::kPiping, {{"Material", "stainless"}, {"Width", "50"}}},
        {MEP::kDucting, {{"Material", "Cardboard"}, {"Shape", "1"}, {"Width", "400"}, {"Height", "200"}}},
        {MEP::kPiping, {{"Material", "Steel tube medium series"}, {"Width", "DN50"}}},
    };
    for (const auto& [discipline, parameters] : drawn)
        ASSERT_NE(Create(discipline, MEP::kSegment, kAlongX, parameters), nullptr);
    app.ClearAlerts();
    app.ObjectUpdates().SendNotification(MakeOSType("DOCC"), 0);
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, GlobalText("Alert_MaterialReadMissing_Title"));
    EXPECT_EQ(app.Alerts()[0].advice.GetStdString(),
              "Zeruzid/Ducting - Materials/Cardboard.csv\nZeruzid/Piping - Materials/Stainless.csv");
}

} // namespace
