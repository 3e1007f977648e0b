// The module's stores of tagged data (systems, insulation and lining ranges, material sizes, lists of
// associated objects) over any stored values: what a store reads, it writes; written and read again it
// reads the same, and a second write stores the same values bit for bit.

#include "FuzzHost.h"
#include "connectors/TaggedIndexLists.h"
#include "definitions/Insulation.h"
#include "definitions/InsulationRange.h"
#include "definitions/Lining.h"
#include "definitions/Systems.h"
#include "definitions/TemplateMaterial.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <functional>
#include <sstream>

namespace {

using namespace VWFC::Definitions;

// A real by its bits, so that a NaN equals itself and 0 differs from -0.
std::string Bits(double value) {
    return std::to_string(std::bit_cast<uint64_t>(value));
}

// Doubles go by their bits and every other value by its type number and text, so the same text
// stored under two types still counts as a difference.
std::string Shown(const TVariableBlock& value) {
    double real = 0;
    if (value.GetReal(real))
        return "r" + Bits(real);
    return std::to_string(int(value.GetType())) + ":" + value.GetTXString().GetStdString();
}

// Everything the object stores as tagged values and entries.
std::string TaggedFingerprint(const HostObject* object) {
    // The result is meant for comparison only: two fingerprints of one object are equal when its
    // tags, keys, types and values are. An entry also gives its value type and count, so one
    // recreated with another size shows up even if its values agree.
    std::ostringstream text;
    for (const auto& [tag, values] : object->tagged)
        for (const auto& [key, value] : values)
            text << tag << '/' << key.first << '/' << key.second << '=' << Shown(value) << ';';
    for (const auto& [key, entry] : object->taggedEntries) {
        text << key.first << '#' << key.second << ':' << entry.valueType << 'x' << entry.count << '[';
        for (const TVariableBlock& value : entry.values)
            text << Shown(value) << ',';
        text << "];";
    }
    return text.str();
}

// A value under a tag that the picked store does not use is still part of the fingerprint, so a
// store that disturbed it on its second write would be noticed.
constexpr OSType kTags[] = {MakeOSType("QVSD"), MakeOSType("QVIR"), MakeOSType("QVMS"), MakeOSType("QVCA")};

// Stores what the input says on the object: single values in groups (with or without a sub-group) and
// entries of any value type, under the stores' tags.
void WriteStoredValues(FuzzedDataProvider& input, HostObject* object) {
    ISDK& sdk = *gSDK;
    // Picking the tag takes at least one byte on each pass, so the loop ends. Draws made after the
    // bytes run out answer the lowest value of their range, which is false for a bool.
    while (input.remaining_bytes() > 0) {
        const OSType tag = input.PickValueInArray(kTags);
        if (input.ConsumeBool()) {
            const int32_t id = input.ConsumeIntegralInRange<int32_t>(-1, 3);
            const int16_t valueType = input.PickValueInArray<int16_t>(
                {kTaggedValueType_SInt8, kTaggedValueType_Int32, kTaggedValueType_Real,
                 kTaggedValueType_UInt32, kTaggedValueType_InternalIndex});
            const int32_t count = input.ConsumeIntegralInRange<int32_t>(0, 12);
            sdk.CreateTaggedEntry(object, tag, id, valueType, count);
            // A false draw ends the filling early, so an entry may hold fewer set values than its
            // count says. Entries that are not real get any 32-bit integer, even under the 8-bit
            // type.
            for (int32_t i = 0; i < count && input.ConsumeBool(); ++i)
                sdk.SetTaggedEntryValue(object, tag, id, valueType, i,
                                        valueType == kTaggedValueType_Real
                                            ? TVariableBlock(input.ConsumeFloatingPoint<double>())
                                            : TVariableBlock(input.ConsumeIntegral<int32_t>()));
            continue;
        }
        const int16_t group = input.ConsumeIntegralInRange<int16_t>(-1, 14);
        const int16_t subGroup =
            input.ConsumeBool() ? int16_t{-1} : input.ConsumeIntegralInRange<int16_t>(0, 2);
        // The sub-group fills the upper 16 bits and the group the lower 16: sub-group 1 with group
        // 3 gives 65539, and sub-group -1 with group 3 gives -65533. Without the uint16_t casts, a
        // group of -1 would spread its sign over the upper half and wipe out the sub-group.
        const int32_t groupId = int32_t(uint32_t(uint16_t(subGroup)) << 16 | uint16_t(group));
        const int32_t index = input.ConsumeIntegralInRange<int32_t>(0, 8);
        TVariableBlock value;
        // The type is drawn without regard to the group, so a store also meets values of a type it
        // does not expect.
        switch (input.ConsumeIntegralInRange(0, 5)) {
        case 0:
            value = input.ConsumeBool();
            break;
        case 1:
            value = input.ConsumeIntegral<int16_t>();
            break;
        case 2:
            value = input.ConsumeIntegral<int32_t>();
            break;
        case 3:
            value = input.ConsumeFloatingPoint<double>();
            break;
        case 4:
            value = input.ConsumeIntegral<uint64_t>();
            break;
        default:
            // Going through c_str() ends the text at its first zero byte.
            value = TXString(input.ConsumeRandomLengthString(24).c_str());
            break;
        }
        sdk.SetTaggedValue(object, tag, groupId, index, value);
    }
}

// One store: the object it keeps its values on, and a read followed by a write of what was read, answering
// a description of what it read.
struct Store {
    // Called once for each input, before any values are written, so that they land on the object
    // the store keeps its data on.
    std::function<HostObject*(Standin::Application&)> holder;
    std::function<std::string(HostObject*)> readAndWrite;
};

// Only the fields listed here take part in the comparison of two reads. A field added to the
// struct has to be added here too, or a change in it between the reads goes unseen.
std::string Describe(const TSystems& systems) {
    std::ostringstream text;
    for (const sSystem& s : systems)
        text << s.id << '|' << s.family << '|' << s.familyType << '|' << s.number << '|'
             << s.name.GetStdString() << '|' << s.panelId << '|' << s.panelOrder << '|'
             << Bits(s.additionalLoad) << '|' << s.numberOfPoles << '|' << s.voltage << '|' << s.groundWire
             << s.neutralWire << ';';
    return text.str();
}

std::string Describe(const TInsulationRanges& ranges) {
    std::ostringstream text;
    for (const sInsulationRange& range : ranges)
        text << range.material << '|' << Bits(range.from) << '|' << Bits(range.thickness) << ';';
    return text.str();
}

std::string Describe(const std::vector<sMEPSize>& sizes) {
    std::ostringstream text;
    for (const sMEPSize& size : sizes)
        text << size.article.GetStdString() << '|' << size.nominal.GetStdString() << '|' << Bits(size.outer)
             << '|' << Bits(size.inner) << '|' << Bits(size.thickness) << '|' << Bits(size.maxLength) << '|'
             << size.useAsHeight << size.useAsWidth << size.useInLists << size.useForSizing << ';';
    return text.str();
}

// The lambdas capture the flag by value because they outlive this call inside kStores.
Store RangesStore(bool lining) {
    return {[lining](Standin::Application&) {
                return lining ? Lining::GetCreateRF_Lining(MEP::kPiping)
                              : Insulation::GetCreateRF_Insulation(MEP::kPiping);
            },
            [lining](HostObject*) {
                TInsulationRanges ranges;
                InsulationRange::Get(MEP::kPiping, ranges, lining);
                InsulationRange::Save(MEP::kPiping, ranges, lining);
                return Describe(ranges);
            }};
}

// The first three stores are found by MEP::kPiping and ignore the holder passed to them; the last
// two work on a locus made for the input. Building the table runs none of the inner lambdas, so it
// needs no host.
const Store kStores[] = {
    {[](Standin::Application&) { return Systems::GetCreateRF_Systems(MEP::kPiping); },
     [](HostObject*) {
         const TSystems systems = Systems::Load_(MEP::kPiping);
         Systems::Save_(MEP::kPiping, systems);
         return Describe(systems);
     }},
    RangesStore(false),
    RangesStore(true),
    {[](Standin::Application& app) { return app.Doc().CreateObject(ObjectKinds::Locus); },
     [](HostObject* holder) {
         const std::vector<sMEPSize> sizes = cTemplateMaterial::Get(holder);
         cTemplateMaterial::Set(holder, sizes);
         return Describe(sizes);
     }},
    {[](Standin::Application& app) { return app.Doc().CreateObject(ObjectKinds::Locus); },
     [](HostObject* holder) {
         VWFC::PluginSupport::CTaggedIndexLists lists(holder, MakeOSType("QVCA"), {0, 1});
         lists.Load();
         // The text is complete before Save runs, so it describes what was loaded whatever Save
         // does to the lists.
         std::ostringstream text;
         for (size_t position = 0; position < lists.GetIDs().size(); ++position) {
             for (const int32_t number : lists.GetList(position))
                 text << number << ',';
             text << ';';
         }
         constexpr int32_t kOwnNumber = 7;
         // Both rounds pass the same number, so a difference between the two writes cannot come
         // from the argument.
         lists.Save(kOwnNumber);
         return text.str();
     }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // The provider takes integers from the end of the data, so the last byte picks the store: 7
    // gives 7 % 5 = 2, the lining ranges. Empty input picks the systems and stores nothing.
    const Store& store = input.PickValueInArray(kStores);
    Fuzz::Host host;
    Standin::Application& app = host.App();
    HostObject* holder = store.holder(app);
    Fuzz::Check(holder != nullptr, "the store has its holder");
    WriteStoredValues(input, holder);

    // The values written above may be malformed, and a store may drop or change them on its first
    // pass. That is why the fingerprint is taken after the first write, not before it: only what
    // the store itself wrote has to stay the same.
    const std::string firstRead = store.readAndWrite(holder);
    const std::string firstWrite = TaggedFingerprint(holder);
    const std::string secondRead = store.readAndWrite(holder);
    Fuzz::Check(secondRead == firstRead, "what a store wrote reads as what it read");
    Fuzz::Check(TaggedFingerprint(holder) == firstWrite, "a second write stores the same values bit for bit");
    // This comes last because the checks above still read the holder, which lives in the host's
    // drawing.
    Fuzz::Check(app.Shutdown().empty(), "no reference is held after shutdown");
    return 0;
}
