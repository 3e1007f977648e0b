/*
 * Turns a provider's separate calls for path, profile and manual-edges groups into two operations:
 * collecting the texts of all three kinds, and entering one group. Both look the provider up
 * through the application's parametric types, return an empty result when there is none, and
 * otherwise release it before returning. Collecting makes none of the OnEnter calls; entering
 * finds the group first, then asks for consent, and only then reads the titles. Nothing is kept
 * between calls, so the provider is asked afresh each time.
 */
#include "standin/tools/SpecialGroups.h"

#include "host/ProviderSpecialGroups.h"
#include "standin/application/Application.h"

namespace Standin {

namespace {

using VazavaZerev::Extension::IProviderSpecialGroups;

// The caller must check the result for null and, when it is not null, call Release on it once it
// has finished asking.
IProviderSpecialGroups* ProviderOf(Application& app, HostObject* object) {
    return app.ParametricTypes().ProviderOf<IProviderSpecialGroups>(
        object, VazavaZerev::Extension::IID_ProviderSpecialGroups);
}

// The group of the kind that the object holds; null when it has none.
HostObject* GroupOf(HostObject* object, SpecialGroupKind kind) {
    switch (kind) {
    case SpecialGroupKind::Path:
        return Document::PathOf(object);
    case SpecialGroupKind::Profile:
        return Document::RoleMember(object, MemberRole::ProfileGroup);
    // With null here, EnterSpecialGroup never enters a manual-edges group and never calls
    // OnEnterManualEdgesGroup, although AskSpecialGroups still reads that group's texts.
    case SpecialGroupKind::ManualEdges:
        return nullptr;
    }
    return nullptr;
}

std::array<TXString, 3> Titles(IProviderSpecialGroups& provider, HostObject* object, SpecialGroupKind kind) {
    switch (kind) {
    case SpecialGroupKind::Path:
        return {provider.GetPathGroupCustomTitleString0(object),
                provider.GetPathGroupCustomTitleString1(object),
                provider.GetPathGroupCustomTitleString2(object)};
    case SpecialGroupKind::Profile:
        return {provider.GetProfileGroupCustomTitleString0(object),
                provider.GetProfileGroupCustomTitleString1(object),
                provider.GetProfileGroupCustomTitleString2(object)};
    case SpecialGroupKind::ManualEdges:
        return {provider.GetManualEdgesGroupCustomTitleString0(object),
                provider.GetManualEdgesGroupCustomTitleString1(object),
                provider.GetManualEdgesGroupCustomTitleString2(object)};
    }
    return {};
}

bool MayEnter(IProviderSpecialGroups& provider, HostObject* object, SpecialGroupKind kind) {
    switch (kind) {
    case SpecialGroupKind::Path:
        return provider.OnEnterPathGroup(object);
    case SpecialGroupKind::Profile:
        return provider.OnEnterProfileGroup(object);
    case SpecialGroupKind::ManualEdges:
        return provider.OnEnterManualEdgesGroup(object);
    }
    // A value outside the enumeration is refused.
    return false;
}

} // namespace

const char* SpecialGroupKindName(SpecialGroupKind kind) {
    switch (kind) {
    case SpecialGroupKind::Path:
        return "path";
    case SpecialGroupKind::Profile:
        return "profile";
    case SpecialGroupKind::ManualEdges:
        return "manual edges";
    }
    return "";
}

const SpecialGroupTexts& SpecialGroupAnswers::Of(SpecialGroupKind kind) const {
    switch (kind) {
    case SpecialGroupKind::Path:
        return path;
    case SpecialGroupKind::Profile:
        return profile;
    case SpecialGroupKind::ManualEdges:
        return manualEdges;
    }
    // The function returns a reference, so even a value outside the enumeration needs an existing
    // member to refer to. The reference is valid only as long as the answers it was taken from.
    return profile;
}

std::optional<SpecialGroupAnswers> AskSpecialGroups(Application& app, HostObject* object) {
    IProviderSpecialGroups* provider = ProviderOf(app, object);
    if (!provider)
        return std::nullopt;
    SpecialGroupAnswers answers;
    answers.path = {Titles(*provider, object, SpecialGroupKind::Path),
                    provider->GetContextMenuEditPathString(object),
                    provider->GetChooseComponentDiaPathString(object),
                    provider->GetChooseComponentDiaPathHelpString(object),
                    provider->GetChooseComponentDiaDblClkPDMenuPathString(object)};
    answers.profile = {Titles(*provider, object, SpecialGroupKind::Profile),
                       provider->GetContextMenuEditProfileString(object),
                       provider->GetChooseComponentDiaProfileString(object),
                       provider->GetChooseComponentDiaProfileHelpString(object),
                       provider->GetChooseComponentDiaDblClkPDMenuProfileString(object)};
    // The three empty entries stand for the choose-group choice, its help and the double-click
    // item. Their position matters, because the aggregate is filled in member order.
    answers.manualEdges = {Titles(*provider, object, SpecialGroupKind::ManualEdges),
                           provider->GetContextMenuEditManualEdgesString(object),
                           {},
                           {},
                           {}};
    answers.inPlaceEditing = provider->AllowInPlaceEditBehavior(object);
    // The answers hold their own texts and no pointer to the provider, so it can be released
    // before they are returned.
    provider->Release();
    return answers;
}

std::optional<EnteredGroup> EnterSpecialGroup(Application& app, HostObject* object, SpecialGroupKind kind) {
    IProviderSpecialGroups* provider = ProviderOf(app, object);
    if (!provider)
        return std::nullopt;
    std::optional<EnteredGroup> entered;
    HostObject* group = GroupOf(object, kind);
    // The group test comes first, so the provider is not asked about a group the object lacks. A
    // refusal leaves the result empty but still reaches the Release below.
    if (group && MayEnter(*provider, object, kind))
        entered = EnteredGroup{kind, group, Titles(*provider, object, kind)};
    provider->Release();
    return entered;
}

} // namespace Standin
