/*
 * Writes a list of sizes to a document object under one tag and reads it back. Set numbers the
 * groups from 0 without gaps, and Get walks the same numbers until a group cannot be read in full,
 * so no count is stored. Both sides must use the same identifier and value type for a field.
 */
#include "definitions/TemplateMaterial.h"

#include "host/VWDataSerializerSimple.h"

namespace {

using VWFC::Tools::GroupID;
using VWFC::Tools::VWDataSerializerSimple;

constexpr OSType kTemplateMaterialTag = MakeOSType("QVMS");

// Value identifiers within the group of one size.
enum Value : uint32_t {
    // The identifiers after this one count up from it (kOuter is 0xFFFF0002) and are stored with
    // the object, so a new one belongs at the end: inserted in between, it would shift the meaning
    // of those below it.
    kNominal = 0xFFFF0001,
    kOuter,
    kInner,
    kArticle,
    kMaxLength,
    kUseAsHeight,
    kUseAsWidth,
    kUseInLists,
    kUseForSizing,
};

// Stops at the first value that cannot be read, so the size may be partly filled when this returns
// false.
bool Read(const VWDataSerializerSimple& data, GroupID group, sMEPSize& size) {
    return data.GetValueOutTXString(group, kNominal, size.nominal) &&
           data.GetValueOutDouble(group, kOuter, size.outer) &&
           data.GetValueOutDouble(group, kInner, size.inner) &&
           data.GetValueOutTXString(group, kArticle, size.article) &&
           data.GetValueOutDouble(group, kMaxLength, size.maxLength) &&
           data.GetValueOutBool(group, kUseAsHeight, size.useAsHeight) &&
           data.GetValueOutBool(group, kUseAsWidth, size.useAsWidth) &&
           data.GetValueOutBool(group, kUseInLists, size.useInLists) &&
           data.GetValueOutBool(group, kUseForSizing, size.useForSizing);
}

} // namespace

std::vector<sMEPSize> cTemplateMaterial::Get(MCObjectHandle object) {
    std::vector<sMEPSize> sizes;
    if (!object)
        return sizes;
    const VWDataSerializerSimple data(object, kTemplateMaterialTag);
    // Only a failed Read ends the loop: with groups 0 and 1 stored, group 2 fails and two sizes
    // are returned.
    for (uint32_t group = 0;; ++group) {
        sMEPSize size;
        if (!Read(data, GroupID(group), size))
            return sizes;
        size.DeriveThickness();
        sizes.push_back(size);
    }
}

void cTemplateMaterial::Set(MCObjectHandle object, const std::vector<sMEPSize>& sizes) {
    VWDataSerializerSimple data(object, kTemplateMaterialTag);
    // Without this, storing three sizes over five would leave groups 3 and 4 for Get to read as
    // sizes.
    data.Clear();
    for (uint32_t i = 0; i < sizes.size(); ++i) {
        const sMEPSize& size = sizes[i];
        const GroupID group(i);
        data.SetValueTXString(group, kNominal, size.nominal);
        data.SetValueDouble(group, kOuter, size.outer);
        data.SetValueDouble(group, kInner, size.inner);
        data.SetValueTXString(group, kArticle, size.article);
        data.SetValueDouble(group, kMaxLength, size.maxLength);
        data.SetValueBool(group, kUseAsHeight, size.useAsHeight);
        data.SetValueBool(group, kUseAsWidth, size.useAsWidth);
        data.SetValueBool(group, kUseInLists, size.useInLists);
        data.SetValueBool(group, kUseForSizing, size.useForSizing);
    }
    data.Save();
}
