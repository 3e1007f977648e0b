// The material half of the Materials page: the pull-down of the working materials and the buttons that add,
// edit, duplicate and remove a material. Materials change only in the dialog's working copy; OK hands it to
// the material service, which writes one file per material, named after it.

#include "definitions/ContentFolder.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"
#include "definitions/PipeData.h"
#include "frame/CstrDialog.h"
#include "frame/NameChecks.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "settings_dialogs/CMEPSettingsDialog_NewMaterial.h"
#include "settings_dialogs/CMepSettingsDialog.h"

#include <algorithm>

namespace VWFC::VWUI {

namespace {

bool IsPlaceholder(const sMEPMaterial& material) {
    return material.name == PipeData::kPlaceholderName;
}

// The material unless it is the placeholder, which has no file that a change could go to.
sMEPMaterial* WithFile(sMEPMaterial* material) {
    return material && !IsPlaceholder(*material) ? material : nullptr;
}

} // namespace

void CMepSettingsDialog::ReloadMaterials(const TXString& name) {
    fMaterialMenu.DeleteAllItems();
    for (const sMEPMaterial& material : fMaterials)
        fMaterialMenu.AddItem(IsPlaceholder(material) ? TXString(TXResStr("Global", "choice_None"))
                                                      : material.name);
    if (name.IsEmpty())
        return;
    // By position rather than by the item's text, which the placeholder shares with a material named as
    // the placeholder is shown.
    const auto found = std::ranges::find(fMaterials, name, &sMEPMaterial::name);
    if (found != fMaterials.end())
        fMaterialMenu.SelectItem(int32_t(found - fMaterials.begin()));
}

const sMEPMaterial* CMepSettingsDialog::ChosenMaterial() const {
    const int32_t index = fMaterialMenu.GetSelectedIndex();
    return index >= 0 && size_t(index) < fMaterials.size() ? &fMaterials[size_t(index)] : nullptr;
}

sMEPMaterial* CMepSettingsDialog::ChosenMaterial() {
    return const_cast<sMEPMaterial*>(std::as_const(*this).ChosenMaterial());
}

void CMepSettingsDialog::NewMaterial() {
    fDimensionsChanged = true;
    CMEPSettingsDialog_NewMaterial editor{sMEPMaterial{}};
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    sMEPMaterial material = editor.Get();
    material.name = AskMaterialName(material.name, nullptr);
    if (material.name.IsEmpty())
        return;
    fMaterials.push_back(material);
    ReloadMaterials(material.name);
    ReloadDimensions();
}

void CMepSettingsDialog::EditMaterial() {
    fDimensionsChanged = true;
    sMEPMaterial* chosen = WithFile(ChosenMaterial());
    if (!chosen)
        return;
    CMEPSettingsDialog_NewMaterial editor(*chosen);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    sMEPMaterial edited = editor.Get();
    edited.name = AskMaterialName(edited.name, chosen);
    if (edited.name.IsEmpty())
        return;
    *chosen = edited;
    ReloadMaterials(edited.name);
    ReloadDimensions();
}

void CMepSettingsDialog::RemoveMaterial() {
    fDimensionsChanged = true;
    const sMEPMaterial* chosen = WithFile(ChosenMaterial());
    if (!chosen)
        return;
    fMaterials.erase(fMaterials.begin() + (chosen - fMaterials.data()));
    ReloadMaterials("");
    ReloadDimensions();
}

void CMepSettingsDialog::DuplicateMaterial() {
    fDimensionsChanged = true;
    const sMEPMaterial* chosen = WithFile(ChosenMaterial());
    if (!chosen)
        return;
    // The chosen material has its own name, so the user is always asked for the copy's.
    sMEPMaterial copy = *chosen;
    copy.name = AskMaterialName(chosen->name, nullptr, false);
    if (copy.name.IsEmpty())
        return;
    fMaterials.push_back(copy);
    ReloadMaterials(copy.name);
    ReloadDimensions();
}

TXString CMepSettingsDialog::AskMaterialName(const TXString& name, const sMEPMaterial* except, bool typed) {
    TXString candidate = name;
    while (const char* fault = MaterialNameFault(candidate, except)) {
        if (typed)
            gSDK->AlertInform(TXResStr("Global", fault), "", false);
        typed = true;
        CstrDialog prompt(TXResStr("MEPSettings", "dialog_NewMaterialTitle"), candidate);
        if (prompt.RunDialogLayout("") != kDialogResult_OK)
            return "";
        candidate = prompt.GetValue();
    }
    return candidate;
}

const char* CMepSettingsDialog::MaterialNameFault(const TXString& name, const sMEPMaterial* except) const {
    if (const char* fault =
            Zeruzid::NameChecks::FileNameFault(name, Definitions::ContentFolder::kTableExtension))
        return fault;
    // Each material is written to a file of its name at OK, and file names do not tell letter case apart
    // everywhere: a second material of the name would overwrite the first's file.
    const bool taken = name == PipeData::kPlaceholderName ||
                       std::ranges::any_of(fMaterials, [&](const sMEPMaterial& material) {
                           return &material != except && material.name.EqualNoCase(name);
                       });
    return taken ? "Alert_NameInUse_Title" : nullptr;
}

PipeData::ExportOutcome CMepSettingsDialog::ExportDimensions() {
    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
    return service ? service->ExportMaterials(fDiscipline, fMaterials) : PipeData::ExportOutcome{{}, false};
}

} // namespace VWFC::VWUI
