/*
 * Checks lists of materials in layers: a material compares its name and roughness and passes its
 * sizes on, pair by pair, to the check of a single size. Names and nominals go into the trace, so
 * a failure deep down tells which entry it concerns. Order matters throughout, as entries are
 * matched by index.
 */
#pragma once
// Comparing sizes and materials field by field: the sizes' own != leaves out the article, the length and
// the flags, which a round trip must keep too.

#include "definitions/MEPMaterial.h"

#include <gtest/gtest.h>

#include <vector>

inline void ExpectSameSize(const sMEPSize& actual, const sMEPSize& expected) {
    SCOPED_TRACE(expected.nominal.GetStdString());
    // Covers nominal, outer, inner and thickness in one step; the lines below add what it leaves
    // out.
    EXPECT_FALSE(actual != expected);
    EXPECT_EQ(actual.article, expected.article);
    EXPECT_EQ(actual.maxLength, expected.maxLength);
    EXPECT_EQ(actual.useAsWidth, expected.useAsWidth);
    EXPECT_EQ(actual.useAsHeight, expected.useAsHeight);
    EXPECT_EQ(actual.useInLists, expected.useInLists);
    EXPECT_EQ(actual.useForSizing, expected.useForSizing);
}

inline void ExpectSameSizes(const std::vector<sMEPSize>& actual, const std::vector<sMEPSize>& expected) {
    // Returns from this helper when the lengths differ, so the loop cannot index past the shorter
    // list.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        ExpectSameSize(actual[i], expected[i]);
}

inline void ExpectSameMaterials(const std::vector<sMEPMaterial>& actual,
                                const std::vector<sMEPMaterial>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(expected[i].name.GetStdString());
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].roughness, expected[i].roughness);
        ExpectSameSizes(actual[i].sizes, expected[i].sizes);
    }
}

inline std::vector<std::string> Names(const std::vector<sMEPMaterial>& materials) {
    std::vector<std::string> names;
    for (const sMEPMaterial& material : materials)
        names.push_back(material.name.GetStdString());
    return names;
}
