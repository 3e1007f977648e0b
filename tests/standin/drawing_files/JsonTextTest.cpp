// Reading and writing JSON texts without recursion: nesting beyond the limit and numbers beyond the range of
// a double are refused with their place, text that is not JSON with its line, and a written text is laid out
// as nlohmann's dump(2) lays it out down to the indented levels and on one line below them.

#include "standin/drawing_files/JsonText.h"

#include <gmock/gmock.h>

#include <limits>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using nlohmann::json;
using Standin::JsonLayout;
using Standin::JsonText;
using Standin::JsonTextError;
using ::testing::HasSubstr;

// The text read from a stream, which reading it from memory reads alike (compared by their written texts:
// comparing the values would recurse as deep as they nest).
json Parse(const std::string& text, std::size_t maxDepth = 64) {
    std::istringstream in(text);
    json read = Standin::ParseJsonText(in, maxDepth);
    EXPECT_EQ(JsonText(Standin::ParseJsonText(std::string_view(text), maxDepth), 0), JsonText(read, 0));
    return read;
}

// Why the text was refused read from a stream and read from memory, or "read".
std::string Refusal(const std::string& text, std::size_t maxDepth = 64) {
    std::string refusals[2] = {"read", "read"};
    try {
        std::istringstream in(text);
        Standin::ParseJsonText(in, maxDepth);
    } catch (const JsonTextError& error) {
        refusals[0] = error.what();
    }
    try {
        Standin::ParseJsonText(std::string_view(text), maxDepth);
    } catch (const JsonTextError& error) {
        refusals[1] = error.what();
    }
    EXPECT_EQ(refusals[1], refusals[0]);
    return refusals[0];
}

// An array nested `depth` deep around a 1: [[[1]]] for 3.
std::string Nested(std::size_t depth) {
    return std::string(depth, '[') + "1" + std::string(depth, ']');
}

TEST(JsonText, ReadsWhatNlohmannReads) {
    const std::string text =
        R"({"a": [1, 2.5, "x", true, null, {"b": {}}], "c": -3, "d": 18446744073709551615})";
    EXPECT_EQ(Parse(text), json::parse(text));
}

TEST(JsonText, RefusesNestingBeyondTheLimitNamingThePlace) {
    EXPECT_EQ(Parse(Nested(5), 5), json::parse(Nested(5)));
    EXPECT_EQ(Refusal(Nested(6), 5),
              "[0][0][0][0][0]: nested more than 5 arrays and objects deep (the most a file may nest)");
    EXPECT_EQ(Refusal(R"({"steps": [{"values": {"x": [[[1]]]}}]})", 5),
              "steps[0].values.x[0]: nested more than 5 arrays and objects deep (the most a file may nest)");
}

TEST(JsonText, ADeepPlaceIsNamedByItsEnds) {
    const std::string refusal = Refusal(Nested(100000), 1000);
    EXPECT_EQ(refusal,
              "[0][0][0][0][0][0][0][0] ... 984 more steps ... [0][0][0][0][0][0][0][0]: nested more "
              "than 1000 arrays and objects deep (the most a file may nest)");
}

TEST(JsonText, RefusesNumbersBeyondTheRangeOfADouble) {
    EXPECT_EQ(Refusal(R"({"points": [[1, 2], [3, 1e400]]})"),
              "points[1][1]: the number 1e400 is beyond the range of numbers");
    EXPECT_EQ(Refusal(R"({"a": -1e400})"), "a: the number -1e400 is beyond the range of numbers");
    EXPECT_EQ(Refusal("[" + std::string(400, '9') + "]"),
              "[0]: the number 9999999999999999999999999999999999999999… is beyond the range of numbers")
        << "a long value is quoted by an excerpt";
    EXPECT_EQ(Refusal("1e400"), "document: the number 1e400 is beyond the range of numbers");
    EXPECT_EQ(Parse("[1e-400]"), json::array({0.0})) << "a number below the smallest double is 0";
}

TEST(JsonText, TextThatIsNotJsonIsRefusedWithItsLine) {
    EXPECT_THAT(Refusal("{\n  \"a\": [1,\n  ]\n}"), HasSubstr("not JSON: parse error at line 3, column 3"));
    EXPECT_THAT(Refusal("[1] [2]"), HasSubstr("not JSON"));
    EXPECT_THAT(Refusal(""), HasSubstr("not JSON"));
}

TEST(JsonText, WritesAsDumpDoesDownToTheIndentedLevels) {
    const json value = json::parse(
        R"({"a": [1, 2.5, "x\n\"", true, null, {"b": {}, "c": []}], "d": {"e": [[1, 2], [3, 4]]}, "f": 0.1})");
    EXPECT_EQ(JsonText(value, std::numeric_limits<std::size_t>::max()), value.dump(2));
    // Keys and texts that need escaping, beside plain ones.
    const json keys = json::parse(
        R"({"q\"\\": "q\"\\", "tab\t": {"\u00e9": "\u00e9\u007f"}, "\u0001": ["\u0001", ""], "plain key": "plain"})");
    EXPECT_EQ(JsonText(keys, std::numeric_limits<std::size_t>::max()), keys.dump(2));
    EXPECT_EQ(JsonText(keys, 0), keys.dump());
    EXPECT_EQ(JsonText(value, 0), value.dump());
    EXPECT_EQ(JsonText(value, 2), "{\n"
                                  "  \"a\": [\n"
                                  "    1,\n"
                                  "    2.5,\n"
                                  "    \"x\\n\\\"\",\n"
                                  "    true,\n"
                                  "    null,\n"
                                  "    {\"b\":{},\"c\":[]}\n"
                                  "  ],\n"
                                  "  \"d\": {\n"
                                  "    \"e\": [[1,2],[3,4]]\n"
                                  "  },\n"
                                  "  \"f\": 0.1\n"
                                  "}");
    EXPECT_EQ(json::parse(JsonText(value, 2)), value);
}

TEST(JsonText, PutsPointsListsOfPointsAndTrianglesOnOneLineWhenAsked) {
    const json value = json::parse(
        R"({"a": [1, 2.5], "b": {"points": [[1, 2], [3, 4]], "name": "x"}, "c": [[1, [2]], 3], "d": [[], [1]]})");
    const std::string text = JsonText(value, 16, JsonLayout::NumbersOnOneLine);
    EXPECT_EQ(text, "{\n"
                    "  \"a\": [1,2.5],\n"
                    "  \"b\": {\n"
                    "    \"name\": \"x\",\n"
                    "    \"points\": [[1,2],[3,4]]\n"
                    "  },\n"
                    "  \"c\": [\n"
                    "    [\n"
                    "      1,\n"
                    "      [2]\n"
                    "    ],\n"
                    "    3\n"
                    "  ],\n"
                    "  \"d\": [\n"
                    "    [],\n"
                    "    [1]\n"
                    "  ]\n"
                    "}")
        << "an array mixing numbers and arrays, or holding an empty one, is laid out as dump lays it out";
    EXPECT_EQ(json::parse(text), value);
}

// nlohmann's own dump, comparison and copy recurse: the value is only read, written and read again.
TEST(JsonText, ADeepValueIsWrittenAndReadWithoutRecursion) {
    const std::size_t depth = 50000;
    const std::string text = JsonText(Parse(Nested(depth), depth), 16);
    // A line break and 2 L spaces before the member of an array at level L, and 2 (L - 1) before its end.
    std::size_t layout = 0;
    for (std::size_t level = 1; level <= 16; ++level)
        layout += 1 + 2 * level + 1 + 2 * (level - 1);
    EXPECT_EQ(text.size(), 2 * depth + 1 + layout) << "indented down to 16 levels, on one line below";
    EXPECT_EQ(JsonText(Parse(text, depth), 0), Nested(depth));
}

TEST(JsonText, RefusesANumberThatIsNotFiniteNamingItsPlace) {
    json value = {{"layers", json::array({{{"points", json::array({1.0, 2.0})}}})}};
    value["layers"][0]["points"][1] = std::numeric_limits<double>::infinity();
    try {
        JsonText(value, 16);
        ADD_FAILURE() << "written";
    } catch (const JsonTextError& error) {
        EXPECT_STREQ(error.what(), "layers[0].points[1]: not a finite number");
    }
}

} // namespace
