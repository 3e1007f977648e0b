/*
 * Turns the texts stored in a component's parameters into materials and sizes. FindMaterialSize
 * tries a size listed under the text first, then a size built from the number the text states, and
 * last the fallback of FindListedSize. The lookups work only on the lists they are given and
 * return copies.
 */
#include "components/MEPComponentSettings.h"

#include "frame/ParameterLimits.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

void sCableCarrierComponentSettings::Get(VWFC::VWObjects::VWParametricObj* from) {
    if (from)
        object = from;
    // The pointer remembered from an earlier call is used here, so that object must still exist
    // when Get is called with null.
    if (!object)
        return;
    cover = object->GetParamBool("CableTrayHasCover");
    compartments = object->GetParamLong("NumCompartments");
    type = MEP::Electrical::eCableCarrierType(object->GetParamString("Type").atoi());
}

sMEPMaterial FindMaterialByName(const std::vector<sMEPMaterial>& materials, const TXString& name) {
    for (const sMEPMaterial& material : materials)
        if (name.IsEmpty() || material.name.EqualNoCase(name))
            return material;
    return {};
}

bool ListsMaterial(const std::vector<sMEPMaterial>& materials, const TXString& name) {
    // Same condition as in FindMaterialByName; the two must change together, or a component passes
    // here and then gets an empty material.
    return std::ranges::any_of(materials, [&name](const sMEPMaterial& material) {
        return name.IsEmpty() || material.name.EqualNoCase(name);
    });
}

std::optional<double> StatedSize(const TXString& nominal) {
    const std::string stored = nominal.GetStdString();
    std::string_view text = stored;
    const std::string_view diameter = "\xC3\x98"; // Ø
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    // Each pass strips one letter, one space or the two-byte diameter mark: "DN200" loses D, then
    // N. Another leading character, like the minus of "-400", refuses the text.
    while (!text.empty() && !isDigit(text.front())) {
        const bool mark = std::isalpha(static_cast<unsigned char>(text.front())) || text.front() == ' ';
        if (!mark && !text.starts_with(diameter))
            return std::nullopt;
        text.remove_prefix(mark ? 1 : diameter.size());
    }
    double value = 0;
    // Fixed format takes no exponent, so "1e308" yields 1 and leaves "e308", which the check of
    // the rest refuses.
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    std::string_view rest(end, size_t(text.data() + text.size() - end));
    while (rest.starts_with(' '))
        rest.remove_prefix(1);
    if (text.empty() || error != std::errc() || !(rest.empty() || rest == "mm"))
        return std::nullopt;
    using VWFC::PluginSupport::ConnectorLimits::kLargestSize;
    using VWFC::PluginSupport::ConnectorLimits::kSmallestSize;
    if (value < kSmallestSize || value > kLargestSize)
        return std::nullopt;
    return value;
}

namespace {

// A size of the stated outer measure, with the wall of the listed size nearest to it (none without sizes).
sMEPSize SizeAsStated(const std::vector<sMEPSize>& sizes, const TXString& nominal, double outer) {
    sMEPSize stated;
    stated.nominal = nominal;
    stated.outer = outer;
    const auto nearest = std::ranges::min_element(
        sizes, {}, [outer](const sMEPSize& size) { return std::abs(size.outer - outer); });
    // The cap keeps two walls within half the outer measure: for an outer of 20, a nearest wall of
    // 8 becomes 5.
    if (nearest != sizes.end())
        stated.thickness = std::min(nearest->thickness, outer / 4);
    stated.DeriveInner();
    stated.useInLists = false;
    stated.useForSizing = false;
    return stated;
}

} // namespace

sMEPSize FindListedSize(const std::vector<sMEPSize>& sizes, const TXString& nominal, bool width) {
    sMEPSize result;
    for (const sMEPSize& size : sizes) {
        // Only remembers the first usable size; the scan goes on because a later size may match
        // the text, and that one wins even when not flagged for this use.
        if (result.nominal.IsEmpty() && IsSizeFor(sizes, size, width))
            result = size;
        if (size.nominal.EqualNoCase(nominal))
            return size;
    }
    return result;
}

sMEPSize FindMaterialSize(const std::vector<sMEPSize>& sizes, const TXString& nominal, bool width) {
    // A listed text must win over its number: a "DN200" listed with an outer of 219.1 keeps 219.1
    // and is not rebuilt as 200.
    const bool listed = std::ranges::any_of(
        sizes, [&nominal](const sMEPSize& size) { return size.nominal.EqualNoCase(nominal); });
    const std::optional<double> stated = listed ? std::nullopt : StatedSize(nominal);
    return stated ? SizeAsStated(sizes, nominal, *stated) : FindListedSize(sizes, nominal, width);
}

TXString NearestListedSize(const std::vector<sMEPSize>& sizes, bool width, double outer) {
    const sMEPSize* nearest = nullptr;
    for (const sMEPSize& size : sizes) {
        if (!IsOfferedSize(sizes, size, width))
            continue;
        if (outer <= 0)
            return size.nominal;
        const double distance = std::abs(size.outer - outer);
        // For 110 between listed outers of 100 and 120, the tie goes to 120; of two equal outers
        // the earlier stays.
        if (!nearest || distance < std::abs(nearest->outer - outer) ||
            (distance == std::abs(nearest->outer - outer) && size.outer > nearest->outer))
            nearest = &size;
    }
    return nearest ? nearest->nominal : TXString();
}
