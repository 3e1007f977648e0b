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

    // What an export did not do. True when it did everything.
    struct ExportOutcome {
        // The names of the materials not written, in list order.
        std::vector<TXString> notWritten;
        // Every material written and every file of a removed material deleted.
        bool complete = true;
        explicit operator bool() const { return complete; }
    };
    // Writes one file per material except "---", each whole under a temporary name that then replaces the
    // material's file. A material whose name cannot be a file's that the import finds again (IsFileName),
    // whose file the last Import could not read, that does not fit its file (MaterialFile::Fits) or whose
    // file cannot be written is left out, its
    // file, if any, as it was; the others are written all the same. Only when every material was written
    // are the files of the materials that the last Import loaded and that are no longer in the list
    // deleted, so that nothing held before is lost. Any other file of the folder is left alone.
    ExportOutcome Export(const std::vector<sMEPMaterial>& materials);

    const TXString& Folder() const { return fFolder; }

    // Whether a material of that name has a file that the next import finds again: not empty, not hidden
    // (a leading "."), not in a sub-folder (no "/").
    static bool IsFileName(const TXString& name);

private:
    // Writes the material's file; false, the file as it was, when it cannot.
    bool Write(const sMEPMaterial& material);

    struct LoadedFile {
        TXString name;
        TXString fileName;
    };

    TXString fFolder;
    MEP::eDiscipline fDiscipline;
    // The materials that the last Import loaded or Export wrote, with their files.
    std::vector<LoadedFile> fLoaded;
    // The files the last Import could not read: a material of the same name is not written over one, so
    // that a file the user can still mend is never lost to a new material that took its name.
    std::vector<TXString> fUnread;
};
