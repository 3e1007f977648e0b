#pragma once
// The assertions that most test files make on the same types, instantiated in the tests' precompiled header.
// The header's code is compiled once for every test program (test_pch_code.o), so that a batch comparing
// drawings as JSON or expecting no alert uses these instantiations rather than instantiating and compiling
// gtest's comparison and printing of the types again.

#include "standin/application/Application.h"
#include "standin/document/UndoJournal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

} // namespace PrecompiledAssertions
