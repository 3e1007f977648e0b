#pragma once
// The assertions that most test files make on the same types, instantiated in the tests' precompiled header.
// The header's code is compiled once for every test program (test_pch_code.o), so that a batch comparing
// drawings as JSON or expecting no alert uses these instantiations rather than instantiating and compiling
// gtest's comparison and printing of the types again.

#include "host/HostTypes.h"
#include "standin/application/Application.h"
#include "standin/document/UndoJournal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace PrecompiledAssertions {

inline void Instantiate(const nlohmann::json& json, const std::string& text,
                        const std::vector<std::string>& texts, const std::vector<int>& numbers,
                        const std::vector<Standin::AlertRecord>& alerts,
                        const std::vector<Standin::UndoEvent>& events) {
    EXPECT_EQ(json, json);
    EXPECT_NE(json, json);
    EXPECT_THAT(json, ::testing::Eq(json));
    static_cast<void>(::testing::PrintToString(json));
    EXPECT_EQ(text, text);
    EXPECT_THAT(text, ::testing::HasSubstr(text));
    EXPECT_EQ(texts, texts);
    EXPECT_THAT(texts, ::testing::IsEmpty());
    EXPECT_THAT(numbers, ::testing::IsEmpty());
    EXPECT_THAT(alerts, ::testing::IsEmpty());
    EXPECT_THAT(events, ::testing::IsEmpty());
}

// Lists compared element by element with the literals the tests write (`ElementsAre("a", "b")` makes a
// matcher of as many `const char*` as it is given, each length a type of its own), the host's objects and
// points, and the JSON texts the tests read and compare: batch after batch instantiated them again.
// Left out: the types a test file prints its own way (its `PrintTo`, as TXString's in the host's tests),
// since an instantiation made here would print them without it.
inline void InstantiateLists(const std::vector<std::string>& texts, const std::vector<HostObject*>& objects,
                             const std::vector<int>& numbers, const std::vector<WorldPt3>& points,
                             HostObject* object, const char* literal, int number, double value,
                             std::size_t count, std::istream& stream) {
    using ::testing::ElementsAre;
    const char* l = literal;
    EXPECT_THAT(texts, ElementsAre(l));
    EXPECT_THAT(texts, ElementsAre(l, l));
    EXPECT_THAT(texts, ElementsAre(l, l, l));
    EXPECT_THAT(texts, ElementsAre(l, l, l, l));
    EXPECT_THAT(texts, ElementsAre(l, l, l, l, l));
    EXPECT_THAT(texts, ElementsAre(l, l, l, l, l, l));
    EXPECT_THAT(texts, ElementsAre(l, l, l, l, l, l, l));
    EXPECT_THAT(texts, ::testing::ElementsAreArray(texts));
    EXPECT_THAT(texts, ::testing::Contains(l));
    EXPECT_THAT(texts, ::testing::SizeIs(count));
    EXPECT_THAT(objects, ElementsAre(object));
    EXPECT_THAT(objects, ElementsAre(object, object));
    EXPECT_THAT(objects, ElementsAre(object, object, object));
    EXPECT_THAT(objects, ::testing::IsEmpty());
    EXPECT_THAT(objects, ::testing::SizeIs(count));
    EXPECT_THAT(numbers, ElementsAre(number));
    EXPECT_THAT(numbers, ElementsAre(number, number));
    EXPECT_THAT(numbers, ElementsAre(number, number, number));
    EXPECT_THAT(points, ElementsAre(points.front()));
    EXPECT_THAT(points, ElementsAre(points.front(), points.front()));
    EXPECT_THAT(value, ::testing::DoubleNear(value, value));
    EXPECT_EQ(object, nullptr);
    EXPECT_NE(object, nullptr);
    EXPECT_EQ(number, number);
    EXPECT_NE(number, number);
    EXPECT_LT(number, number);
    EXPECT_GT(number, number);
    EXPECT_LE(number, number);
    EXPECT_GE(number, number);
    EXPECT_EQ(count, 1u);
    EXPECT_NE(count, 1u);
    EXPECT_LT(count, 1u);
    EXPECT_GT(count, 1u);
    EXPECT_DOUBLE_EQ(value, value);
    EXPECT_NEAR(value, value, value);
    const nlohmann::json parsed = nlohmann::json::parse(texts.front());
    EXPECT_EQ(parsed, nlohmann::json::parse(l));
    EXPECT_EQ(parsed, nlohmann::json::parse(stream));
    static_cast<void>(nlohmann::json::diff(parsed, parsed).dump(1));
}

} // namespace PrecompiledAssertions
