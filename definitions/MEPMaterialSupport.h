#pragma once
// The material service: the materials of the three disciplines and the floor-heating materials, loaded from
// the material files when the host first makes the service and kept while the module is loaded. Host
// thread only; pointers handed out by the Link operations become invalid when their list is reloaded or
// replaced.

#include "definitions/FloorHeatingCapacity.h"
#include "definitions/MEPMaterial.h"
#include "definitions/PipeData.h"
#include "host/VCOMImpl.h"

#include <vector>

namespace VazavaZerev::Objects {

class IMEPMaterialSupport : public VCOMImmediateImpl<IVWSingletonUnknown> {
public:
    explicit IMEPMaterialSupport(CallBackBlock* callbackBlock);

    // A copy of the discipline's materials as the module's service holds them; empty for other
    // disciplines or when the host cannot make the service.
    static std::vector<sMEPMaterial> MaterialsOf(MEP::eDiscipline discipline);

    // Replaces the list with a copy of the discipline's materials; false, and the list empty, for a
    // discipline other than piping, ducting or electrical.
    virtual bool GetMaterials(const MEP::eDiscipline& discipline, std::vector<sMEPMaterial>& materials);
    // A copy of the discipline's materials; empty for other disciplines.
    virtual std::vector<sMEPMaterial> GetMaterials(const MEP::eDiscipline& discipline);
    // The service's own list of the discipline; null for other disciplines.
    virtual std::vector<sMEPMaterial>* LinkMaterials(const MEP::eDiscipline& discipline);
    // A copy of the first material of that name, of the first material for an empty name, or an empty
    // material.
    virtual sMEPMaterial GetMaterial(MEP::eDiscipline discipline, const TXString& name);
    virtual void RefreshMaterials(MEP::eDiscipline discipline);
    // Reloads the discipline's materials from their folder, piping with the floor-heating materials; any
    // other discipline reloads all three.
    virtual void LoadMaterials(MEP::eDiscipline discipline);
    // Writes the materials to the discipline's folder (PipeData::Export) and makes them the discipline's
    // list; when one was left out, the list is read from the folder again instead, so that it holds what
    // the files hold. Other disciplines: nothing is written or changed, an outcome that is not complete.
    virtual PipeData::ExportOutcome ExportMaterials(MEP::eDiscipline discipline,
                                                    const std::vector<sMEPMaterial>& materials);
    // The floor-heating materials for piping; empty (null) for other disciplines.
    virtual std::vector<VWFC::Definitions::sFloorHeatingMaterial> GetFHMaterials(MEP::eDiscipline discipline);
    virtual std::vector<VWFC::Definitions::sFloorHeatingMaterial>*
    LinkFHMaterials(MEP::eDiscipline discipline);

private:
    struct Discipline {
        explicit Discipline(MEP::eDiscipline discipline) : files(discipline) {}
        PipeData files;
        std::vector<sMEPMaterial> materials;
    };
    Discipline* Find(MEP::eDiscipline discipline);
    void Load(Discipline& discipline);

    Discipline fDucting{MEP::kDucting};
    Discipline fPiping{MEP::kPiping};
    Discipline fElectrical{MEP::kElectrical};
    std::vector<VWFC::Definitions::sFloorHeatingMaterial> fFloorHeating;
};

} // namespace VazavaZerev::Objects
