/*
 * Keeps one material list per discipline, each beside the PipeData that reads and writes its
 * files. Find turns a discipline into its entry, and the operations on materials go through it, so
 * an unknown discipline is handled by its null result. Load fills an entry from its folder; the
 * Get operations copy from it, while the Link operations expose the stored list itself.
 * Floor-heating materials are held apart and reloaded together with piping.
 */
#include "definitions/MEPMaterialSupport.h"

#include "definitions/DefinitionsIdentifiers.h"
#include "host/VCOMFunctions.h"

namespace VazavaZerev::Objects {

using VWFC::Definitions::FloorHeatingCapacity;
using VWFC::Definitions::sFloorHeatingMaterial;

IMEPMaterialSupport::IMEPMaterialSupport(CallBackBlock*) {
    // Find knows no entry for kDisciplineNone, so this loads all three disciplines.
    LoadMaterials(MEP::kDisciplineNone);
}

std::vector<sMEPMaterial> IMEPMaterialSupport::MaterialsOf(MEP::eDiscipline discipline) {
    VCOMPtr<IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
    // Returns a copy, so the result does not depend on the service or on later reloads.
    return service ? service->GetMaterials(discipline) : std::vector<sMEPMaterial>();
}

IMEPMaterialSupport::Discipline* IMEPMaterialSupport::Find(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return &fPiping;
    case MEP::kDucting:
        return &fDucting;
    case MEP::kElectrical:
        return &fElectrical;
    default:
        return nullptr;
    }
}

void IMEPMaterialSupport::Load(Discipline& discipline) {
    discipline.materials = discipline.files.Import();
    // The address tells which entry is loaded; reloading piping therefore also invalidates
    // pointers into the floor-heating list.
    if (&discipline == &fPiping)
        fFloorHeating = FloorHeatingCapacity::GetMaterials();
}

bool IMEPMaterialSupport::GetMaterials(const MEP::eDiscipline& discipline,
                                       std::vector<sMEPMaterial>& materials) {
    const Discipline* found = Find(discipline);
    // Assigned in both cases, so earlier contents of the caller's list never survive, even when
    // the result is false.
    materials = found ? found->materials : std::vector<sMEPMaterial>();
    return found != nullptr;
}

std::vector<sMEPMaterial> IMEPMaterialSupport::GetMaterials(const MEP::eDiscipline& discipline) {
    std::vector<sMEPMaterial> materials;
    GetMaterials(discipline, materials);
    return materials;
}

std::vector<sMEPMaterial>* IMEPMaterialSupport::LinkMaterials(const MEP::eDiscipline& discipline) {
    Discipline* found = Find(discipline);
    return found ? &found->materials : nullptr;
}

sMEPMaterial IMEPMaterialSupport::GetMaterial(MEP::eDiscipline discipline, const TXString& name) {
    const sMEPMaterial* material = sMEPMaterial::GetMaterial(LinkMaterials(discipline), name);
    // The pointer leads into the service's list; copying it here keeps the caller's material valid
    // after a reload.
    return material ? *material : sMEPMaterial();
}

void IMEPMaterialSupport::RefreshMaterials(MEP::eDiscipline discipline) {
    LoadMaterials(discipline);
}

void IMEPMaterialSupport::LoadMaterials(MEP::eDiscipline discipline) {
    // A known discipline reloads alone and returns; only an unknown one reaches the three loads
    // below.
    if (Discipline* found = Find(discipline)) {
        Load(*found);
        return;
    }
    Load(fDucting);
    Load(fPiping);
    Load(fElectrical);
}

PipeData::ExportOutcome IMEPMaterialSupport::ExportMaterials(MEP::eDiscipline discipline,
                                                             const std::vector<sMEPMaterial>& materials) {
    Discipline* found = Find(discipline);
    if (!found)
        return {{}, false};
    PipeData::ExportOutcome outcome = found->files.Export(materials);
    // A material left out keeps the file it had, and a removed one too: the list becomes what the folder
    // holds, so that the next export neither repeats the failure nor deletes a file that is the only copy.
    found->materials = outcome.notWritten.empty() ? materials : found->files.Import();
    return outcome;
}

std::vector<sFloorHeatingMaterial> IMEPMaterialSupport::GetFHMaterials(MEP::eDiscipline discipline) {
    return discipline == MEP::kPiping ? fFloorHeating : std::vector<sFloorHeatingMaterial>();
}

std::vector<sFloorHeatingMaterial>* IMEPMaterialSupport::LinkFHMaterials(MEP::eDiscipline discipline) {
    return discipline == MEP::kPiping ? &fFloorHeating : nullptr;
}

} // namespace VazavaZerev::Objects
