// The host's notice "Orgn" (the user origin moved) over N symbol objects: the module regenerates every symbol
// object in one undo event, each writing its coordinates relative to the new origin into its label and
// confirming the space and the polygon it stands in. Each object stands in a room and a zone of its own,
// linked by name ("__Space_ID", "Poly_Name"), so that it reads only those two and its cost must stay flat as
// the drawing grows. `SymbolObjectsOrgnOutsideZones` is the same over objects that stand in no zone: each
// searches the drawing for a polygon holding it at every regeneration, which still grows with the drawing
// (docs/benchmarks.md says why that search is not asked of the host's index of places).

#include "LoadedHost.h"
#include "host/VWParametricObj.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using VWFC::VWObjects::VWParametricObj;

constexpr double kSymbolRoom = 5000; // each room a square of this side, in rows of 100
constexpr int kSymbolRoomsARow = 100;
constexpr double kOriginStep = 1000; // the user origin moves this far along both axes each time

// A room of its own for the object: a space and, when zoned, a zone polygon of the same outline, the object
// in the middle.
HostObject* PlaceInRoomOfItsOwn(Standin::Application& app, int index, bool zoned) {
    Standin::Document& document = app.Doc();
    const std::string number = std::to_string(index + 1);
    const double x = (index % kSymbolRoomsARow) * kSymbolRoom, y = (index / kSymbolRoomsARow) * kSymbolRoom;
    const std::vector<WorldPt3> outline = {
        {x, y, 0}, {x + kSymbolRoom, y, 0}, {x + kSymbolRoom, y + kSymbolRoom, 0}, {x, y + kSymbolRoom, 0}};

    HostObject* space = app.ParametricTypes().Create("Space");
    Standin::Document::PathOf(space)->points = outline;
    document.SetName(space, TXString(("Space-" + number).c_str()));
    VWParametricObj room(space);
    room.SetParamString("Number", TXString(number.c_str()));
    room.SetParamString("11_Net Height", "2700");

    HostObject* object = app.ParametricTypes().Create("QV_SymbolObject");
    object->matrix = Standin::Document::PlacementMatrix({x + kSymbolRoom / 2, y + kSymbolRoom / 2, 0}, 0);
    VWParametricObj symbol(object);
    symbol.SetParamLong("ID", index + 1);
    symbol.SetParamString("__Space_ID", space->name);
    if (zoned) {
        HostObject* zone = document.CreateObject(ObjectKinds::Polygon);
        zone->points = outline;
        document.SetName(zone, TXString(("Zone-" + number).c_str()));
        symbol.SetParamString("Poly_Name", zone->name);
    }
    return object;
}

void UserOriginMoved(benchmark::State& state, bool zoned) {
    LoadedHost host;
    Standin::Application& app = host.app;
    std::vector<HostObject*> objects;
    for (int i = 0; i < int(state.range(0)); ++i)
        objects.push_back(PlaceInRoomOfItsOwn(app, i, zoned));
    // The first regeneration imports the symbols and draws each object once, as placing them would.
    for (HostObject* object : objects)
        app.SDK().ResetObject(object);

    WorldPt origin;
    for (auto _ : state) {
        origin = {origin.x + kOriginStep, origin.y + kOriginStep};
        app.Doc().SetUserOrigin(origin);
        app.ObjectUpdates().SendNotification(MakeOSType("Orgn"), 0);
    }

    const VWParametricObj last(objects.back());
    const double absoluteX = objects.back()->matrix.offset.x;
    if (std::abs(last.GetParamReal("Relative CoordinateX") - (absoluteX - origin.x)) > 1e-6 ||
        last.GetParamString("Space_RoomNumber") != TXString(std::to_string(objects.size()).c_str()) ||
        last.GetParamString("Poly_Name") !=
            (zoned ? TXString(("Zone-" + std::to_string(objects.size())).c_str()) : TXString()))
        state.SkipWithError("the last object did not follow the origin or lost its room or zone");
    state.SetItemsProcessed(state.iterations() * int64_t(objects.size()));
}
BENCHMARK_CAPTURE(UserOriginMoved, zoned, true)
    ->Name("SymbolObjectsOrgn")
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(UserOriginMoved, outsideZones, false)
    ->Name("SymbolObjectsOrgnOutsideZones")
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond);

} // namespace
