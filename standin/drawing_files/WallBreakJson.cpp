/*
 * Saves and restores the break data of objects that lie directly in a wall. One test, InWall,
 * decides both ways, so what the writer leaves out the reader refuses, and what it writes the
 * reader demands. ReadWallBreak needs the node's kind and container set first.
 */
#include "standin/drawing_files/WallBreakJson.h"

#include "standin/drawing_files/JsonObject.h"

namespace Standin {

namespace {

// A member of a wall; a wall's records are not its members.
bool InWall(const HostObject& node) {
    // The container is tested before it is followed, as a node may have none. Only the direct
    // container counts, not one further out.
    return node.kind != ObjectKinds::Record && node.container && node.container->kind == ObjectKinds::Wall;
}

} // namespace

void WriteWallBreak(const HostObject& node, nlohmann::json& saved) {
    if (!InWall(node))
        return;
    const WallBreak& held = node.wallBreak;
    const WallBreakRecord& record = held.record;
    // The record's values are saved side by side with the offset and kind, without a nested
    // object.
    Put(saved, "wallBreak",
        ObjectOf("code", record.code, "flag", record.flag, "height", record.height, "kind", held.kind, "mode",
                 record.mode, "offset", held.offset, "option", record.option, "tag", record.tag));
}

void ReadWallBreak(HostObject& node, const JsonPlace& place) {
    const auto saved = place.Optional("wallBreak");
    if (saved && !InWall(node))
        saved->Fail("only an object of a wall (68) stands for a break");
    if (!saved) {
        if (InWall(node))
            place.Fail("an object of a wall needs its \"wallBreak\"");
        return;
    }
    const JsonPlace& held = *saved;
    const auto kind = held["kind"].IntegerOf<int16_t>();
    if (kind != kWallBreakKind_Object)
        held["kind"].Fail("the host makes breaks of kind 1 only");
    // Filled by position, so the order must follow the members of WallBreak and its record. The
    // record's leading pointer is not saved and starts as null.
    node.wallBreak = {held["offset"].Number(),
                      kind,
                      {nullptr, held["code"].IntegerOf<int16_t>(), held["height"].Number(),
                       held["flag"].IntegerOf<int16_t>(), held["tag"].IntegerOf<int64_t>(),
                       held["mode"].IntegerOf<int16_t>(), held["option"].IntegerOf<int16_t>()}};
}

} // namespace Standin
