#pragma once
// Reading a picture of the drawing back as a reader of the file would, and checking its numbers.

#include "standin/document/Document.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <regex>
#include <sstream>
#include <string>

// Builds the picture of the document with `build`, saves it as text and parses the text into `read`;
// answers the picture's root and keeps the text in `text`.
template <class Build>
pugi::xml_node ReadBack(Build build, const Standin::Document& document, pugi::xml_document& read,
                        std::string& text) {
    pugi::xml_document built;
    build(document, built);
    std::ostringstream saved;
    built.save(saved);
    text = saved.str();
    const pugi::xml_parse_result parsed = read.load_string(text.c_str());
    EXPECT_TRUE(parsed) << parsed.description();
    return read.child("svg");
}

// Every number of the drawing area `areaQuery` and of what it holds (apart from the "data-" attributes,
// which name things, and colours "#rrggbb", whose digits are no number) is finite and within what an SVG
// viewer draws in single precision.
inline void ExpectDrawableNumbers(const pugi::xml_node& picture, const std::string& areaQuery) {
    const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?)");
    const std::string query = areaQuery + "|" + areaQuery + "//*";
    for (const pugi::xpath_node& node : picture.select_nodes(query.c_str()))
        for (const pugi::xml_attribute& attribute : node.node().attributes()) {
            if (std::string(attribute.name()).rfind("data-", 0) == 0)
                continue;
            const std::string value = attribute.value();
            if (value.starts_with("#"))
                continue;
            for (std::sregex_iterator match(value.begin(), value.end(), number), end; match != end; ++match)
                EXPECT_LE(std::abs(std::stod(match->str())), 1e8) << attribute.name() << "=" << value;
        }
}
