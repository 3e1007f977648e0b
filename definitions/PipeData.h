#pragma once
// The material files of one folder: one file per material, named after it with ".csv", in the user's copy
// of the plug-in's content folder.

#include "definitions/MEPMaterial.h"
#include "host/TXString.h"

#include <vector>

class PipeData {
public:
    // The material folder of piping, ducting or electrical.
    // The name of the material that stands first in every list and has no file.
    static constexpr const char* kPlaceholderName = "---";

    explicit PipeData(MEP::eDiscipline discipline);
    PipeData(const TXString& folder, MEP::eDiscipline discipline);

    // The placeholder material "---" followed by the material of every recognised ".csv" file, in listing
    // order. Unreadable and empty files are skipped; a file that is not recognised is left out with a
    // critical alert naming it and its faulty line.
    std::vector<sMEPMaterial> Import();

    // Writes one file per material except "---". Every file is first written whole under a temporary name
    // and only when all were written do they replace the material files; then the files of the materials
    // that the last Import loaded and that are no longer in the list are deleted. Any other file of the
    // folder is left alone. False when something could not be written, renamed or deleted, and false
    // without writing anything when a name cannot be a file's that the import finds again (empty, hidden
    // or holding "/") or a material does not fit its file (MaterialFile::Fits); the folder then still
    // holds every material it held before.
    bool Export(const std::vector<sMEPMaterial>& materials);

    const TXString& Folder() const { return fFolder; }

    // Whether a material of that name has a file that the next import finds again: not empty, not hidden
    // (a leading "."), not in a sub-folder (no "/").
    static bool IsFileName(const TXString& name);

private:
    struct LoadedFile {
        TXString name;
        TXString fileName;
    };

    TXString fFolder;
    MEP::eDiscipline fDiscipline;
    // The materials that the last Import loaded or Export wrote, with their files.
    std::vector<LoadedFile> fLoaded;
};
