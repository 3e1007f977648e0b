#include "definitions/PipeData.h"

#include "definitions/ContentFolder.h"
#include "definitions/MaterialFile.h"
#include "definitions/ParsedLines.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "services/Explorer.h"

#include <algorithm>
#include <map>

namespace {

using namespace VazavaZerev::Filing;
namespace Folder = VWFC::Definitions::ContentFolder;
using VWFC::Definitions::ParsedLines;

// Stands first in every list, so that a discipline without material files still offers one size.
sMEPMaterial Placeholder() {
    sMEPSize size;
    size.nominal = "50";
    size.outer = 50;
    size.inner = 46;
    size.thickness = 2;
    return {PipeData::kPlaceholderName, 0, {size}};
}

// Names the file, the line at fault and why.
void AlertUnrecognised(const TXString& fileName, std::size_t line, const TXString& reason) {
    gSDK->AlertCritical(TXResStr("Global", "Alert_UnrecognizedMaterial_Title"),
                        TXResStr("Global", "Alert_UnrecognizedMaterial_Advice") + "\n\n" + fileName + ", " +
                            TXResStr("Global", "Alert_UnrecognizedMaterial_Line") + " " +
                            TXString::ToStringInt(int64_t(line)) + ": " + reason + "\n");
}

// Names the file and the lines that list a nominal size again, which only the first line of it gives.
void AlertRepeated(const TXString& fileName, const std::vector<std::size_t>& lines) {
    TXString listed;
    for (const std::size_t line : lines)
        listed += (listed.IsEmpty() ? TXString() : TXString(", ")) + TXString::ToStringInt(int64_t(line));
    gSDK->AlertInform(TXResStr("Global", "Alert_RepeatedMaterialSize_Title"),
                      TXResStr("Global", "Alert_RepeatedMaterialSize_Advice") + "\n\n" + fileName + ", " +
                          TXResStr("Global", "Alert_RepeatedMaterialSize_Lines") + " " + listed + "\n",
                      false);
}

// A file of the folder; null when the host has no identifier for it.
VCOMPtr<IFileIdentifier> FileIn(const TXString& folder, const TXString& fileName) {
    VCOMPtr<IFileIdentifier> file(IID_FileIdentifier);
    if (file && file->Set(Folder::kSpecifier, Folder::kUserFolder, folder + fileName) != kVCOMError_NoError)
        file.Release();
    return file;
}

bool DeleteFile(const TXString& folder, const TXString& fileName) {
    VCOMPtr<IFileIdentifier> file = FileIn(folder, fileName);
    return file && file->Delete() == kVCOMError_NoError;
}

bool RenameFile(const TXString& folder, const TXString& fileName, const TXString& newName) {
    VCOMPtr<IFileIdentifier> file = FileIn(folder, fileName);
    return file && file->Rename(newName) == kVCOMError_NoError;
}

// Hidden from listings, and never taken for a material file since it lacks ".csv".
constexpr const char* kTemporaryName = ".export.tmp";

// A recognised material file as its lines read. Only a recognised file is kept: the reason a file is not
// is told in the host's language of the moment.
struct Recognised {
    sMEPMaterial material;
    std::vector<std::size_t> repeatedLines;
};

// The material files read so far in the discipline, each under its folder and file name.
ParsedLines<Recognised>& RecognisedFiles(MEP::eDiscipline discipline) {
    static std::map<MEP::eDiscipline, ParsedLines<Recognised>> files;
    return files[discipline];
}

bool Contains(const std::vector<const sMEPMaterial*>& materials, const TXString& name) {
    return std::any_of(materials.begin(), materials.end(),
                       [&](const sMEPMaterial* material) { return material->name == name; });
}

} // namespace

bool PipeData::IsFileName(const TXString& name) {
    return !name.IsEmpty() && !name.BeginsWith(".") && name.Find(u'/') == TXString::npos;
}

PipeData::PipeData(MEP::eDiscipline discipline) : PipeData(Folder::MaterialsOf(discipline), discipline) {}

PipeData::PipeData(const TXString& folder, MEP::eDiscipline discipline)
    : fFolder(folder), fDiscipline(discipline) {}

std::vector<sMEPMaterial> PipeData::Import() {
    std::vector<sMEPMaterial> materials{Placeholder()};
    fLoaded.clear();
    fUnread.clear();
    TXStringArray folderNames;
    TXStringArray fileNames;
    if (!Explorer::GetFolderContent(Folder::kSpecifier, Folder::kUserFolder, fFolder, false, folderNames,
                                    fileNames))
        return materials;
    for (const TXString& fileName : fileNames) {
        const std::size_t extension = Folder::TableExtension(fileName);
        if (extension == TXString::npos)
            continue;
        TXStringArray lines;
        if (!Explorer::GetFileContent(Folder::kSpecifier, Folder::kUserFolder, fFolder, fileName, lines))
            continue;
        const TXString name =
            TXString(fileName).Delete(extension, TXString(Folder::kTableExtension).GetLength());
        std::size_t faultyLine = 0;
        TXString reason;
        const Recognised* recognised =
            RecognisedFiles(fDiscipline)
                .Get(fFolder + "/" + fileName, std::move(lines), [&](const TXStringArray& read) {
                    Recognised made;
                    std::optional<sMEPMaterial> material = MaterialFile::Read(
                        name, read, fDiscipline, &faultyLine, &made.repeatedLines, &reason);
                    if (!material)
                        return std::optional<Recognised>();
                    made.material = std::move(*material);
                    return std::optional<Recognised>(std::move(made));
                });
        if (!recognised) {
            AlertUnrecognised(fileName, faultyLine, reason);
            fUnread.push_back(fileName);
            continue;
        }
        if (!recognised->repeatedLines.empty())
            AlertRepeated(fileName, recognised->repeatedLines);
        materials.push_back(recognised->material);
        fLoaded.push_back({name, fileName});
    }
    return materials;
}

bool PipeData::Write(const sMEPMaterial& material) {
    const TXString fileName = material.name + Folder::kTableExtension;
    if (!IsFileName(material.name) || !MaterialFile::Fits(material) ||
        std::ranges::any_of(fUnread, [&](const TXString& unread) { return unread.EqualNoCase(fileName); }))
        return false;
    if (Explorer::SetFileContent(Folder::kSpecifier, Folder::kUserFolder, fFolder, kTemporaryName,
                                 MaterialFile::Write(material)) &&
        RenameFile(fFolder, kTemporaryName, fileName))
        return true;
    DeleteFile(fFolder, kTemporaryName);
    return false;
}

PipeData::ExportOutcome PipeData::Export(const std::vector<sMEPMaterial>& materials) {
    ExportOutcome outcome;
    std::vector<const sMEPMaterial*> written;
    for (const sMEPMaterial& material : materials) {
        if (material.name == kPlaceholderName)
            continue;
        if (Write(material))
            written.push_back(&material);
        else
            outcome.notWritten.push_back(material.name);
    }

    // A material not written may have been renamed, its former file then being the only copy left: the
    // files of removed materials go only once every material is in its file. A file that could not be
    // deleted stays listed so that the next export tries again.
    const bool deleting = outcome.notWritten.empty();
    std::vector<LoadedFile> kept;
    for (const LoadedFile& loaded : fLoaded)
        if (!Contains(written, loaded.name) && (!deleting || !DeleteFile(fFolder, loaded.fileName)))
            kept.push_back(loaded);
    outcome.complete = deleting && kept.empty();
    for (const sMEPMaterial* material : written)
        kept.push_back({material->name, material->name + Folder::kTableExtension});
    fLoaded = std::move(kept);
    return outcome;
}
