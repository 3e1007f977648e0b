// The map that copies share chunk by chunk: read and changed as an ordered map is, through chunks that split
// and vanish, and every copy keeps its entries however the map changes after it.

#include "standin/document/CopyOnWriteMap.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using Map = Standin::CopyOnWriteMap<int, std::string>;
using Model = std::map<int, std::string>;

std::vector<std::pair<int, std::string>> Entries(const Map& map) {
    return {map.begin(), map.end()};
}
std::vector<std::pair<int, std::string>> Entries(const Model& model) {
    return {model.begin(), model.end()};
}
std::vector<std::pair<int, std::string>> Reversed(const Map& map) {
    return {map.rbegin(), map.rend()};
}
std::vector<std::pair<int, std::string>> Reversed(const Model& model) {
    return {model.rbegin(), model.rend()};
}

// Every way of changing the map, at random keys among a few hundred, against an ordered map; a copy taken
// every few changes must still hold what the map held then.
TEST(CopyOnWriteMap, ChangesAsAnOrderedMapAndEveryCopyKeepsItsEntries) {
    std::mt19937 random(114);
    const auto key = [&random] { return int(random() % 400) - 100; };
    Map map;
    Model model;
    std::vector<std::pair<Map, Model>> copies;
    for (int step = 0; step < 6000; ++step) {
        const int k = key();
        const std::string value = std::to_string(step);
        switch (random() % 8) {
        case 0:
        case 1:
            map[k] = value;
            model[k] = value;
            break;
        case 2: {
            const auto [at, made] = map.insert({k, value});
            const auto [expected, expectedMade] = model.insert({k, value});
            ASSERT_EQ(made, expectedMade) << step;
            ASSERT_EQ(at->first, expected->first) << step;
            break;
        }
        case 3: { // written in order from where the key belongs, as a list of fields is
            auto at = map.lower_bound(k);
            for (int next = k; next < k + 5; ++next) {
                at = std::next(map.insert_or_assign(at, next, value));
                model.insert_or_assign(next, value);
            }
            break;
        }
        case 4:
            ASSERT_EQ(map.erase(k), model.erase(k)) << step;
            break;
        case 5: {
            const int last = k + int(random() % 30);
            const auto after = map.erase(map.lower_bound(k), map.upper_bound(last));
            const auto expected = model.erase(model.lower_bound(k), model.upper_bound(last));
            ASSERT_EQ(after == map.end(), expected == model.end()) << step;
            if (after != map.end())
                ASSERT_EQ(after->first, expected->first) << step;
            break;
        }
        case 6:
            if (map.contains(k)) {
                map.at(k) += "+";
                model.at(k) += "+";
            }
            break;
        case 7:
            if (step % 10 == 0)
                copies.emplace_back(map, model);
            break;
        }
        ASSERT_EQ(map.size(), model.size()) << step;
    }
    EXPECT_EQ(Entries(map), Entries(model));
    EXPECT_EQ(Reversed(map), Reversed(model));
    for (int k = -110; k < 310; ++k) {
        const auto found = map.find(k);
        ASSERT_EQ(found == map.end(), !model.count(k)) << k;
        const auto lower = map.lower_bound(k);
        const auto expected = model.lower_bound(k);
        ASSERT_EQ(lower == map.end(), expected == model.end()) << k;
        if (lower != map.end())
            EXPECT_EQ(std::pair(lower->first, lower->second), std::pair(expected->first, expected->second))
                << k;
    }
    ASSERT_GT(copies.size(), 10u);
    for (const auto& [copy, expected] : copies)
        EXPECT_EQ(Entries(copy), Entries(expected));
}

// A copy of a map of thousands of entries shares them all; one entry changed and one added afterwards leave
// the copy sharing every chunk but the two that hold them, and the copy as it was.
TEST(CopyOnWriteMap, AChangeAfterACopyCopiesOnlyTheChunkItChanges) {
    Map map;
    for (int k = 0; k < 3000; ++k)
        map[k] = "v" + std::to_string(k);
    const Map copy = map;
    EXPECT_TRUE(copy.Shares(map));
    EXPECT_EQ(copy.BytesApartFrom(&map), 0u);
    const size_t whole = copy.BytesApartFrom(nullptr);

    map[1500] = "changed";
    map[3000] = "added";

    EXPECT_FALSE(copy.Shares(map));
    const size_t apart = copy.BytesApartFrom(&map);
    EXPECT_GT(apart, Map::kChunk * sizeof(Map::value_type)) << "the list of chunks and the two changed";
    EXPECT_LT(apart, whole / 10) << "no other";
    EXPECT_EQ(copy.at(1500), "v1500");
    EXPECT_FALSE(copy.contains(3000));
    EXPECT_EQ(map.at(1500), "changed");
    EXPECT_EQ(map.size(), 3001u);
    EXPECT_FALSE(copy == map);
    map[1500] = "v1500";
    map.erase(3000);
    EXPECT_TRUE(copy == map) << "equal entries in chunks of their own";
}

// Entries written in order, as an object's points are made one after the other, fill their chunks: the map
// takes little more than its entries, where chunks split in half and grown again took about twice that. It
// reads, changes and copies as any other.
TEST(CopyOnWriteMap, EntriesWrittenInOrderFillTheirChunks) {
    Map map;
    Model model;
    auto at = map.end();
    for (int k = 0; k < 4000; ++k) {
        at = std::next(map.insert_or_assign(at, k, "v"));
        model[k] = "v";
    }
    const size_t entries = map.size() * sizeof(Map::value_type);
    EXPECT_LT(map.BytesApartFrom(nullptr), entries + entries / 4);
    for (int k = -1; k <= 4000; ++k)
        ASSERT_EQ(map.contains(k), model.count(k) == 1) << k;

    const Map copy = map;
    map[2000] = "changed";
    map.erase(3999);
    map[5000] = "added";
    model[2000] = "changed";
    model.erase(3999);
    model[5000] = "added";
    EXPECT_EQ(Entries(map), Entries(model));
    EXPECT_EQ(Reversed(map), Reversed(model));
    EXPECT_EQ(copy.size(), 4000u);
    EXPECT_EQ(copy.at(2000), "v");
    EXPECT_LT(copy.BytesApartFrom(&map), copy.BytesApartFrom(nullptr) / 10);
}

} // namespace
