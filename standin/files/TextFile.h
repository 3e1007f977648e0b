#pragma once
// The host's text file (host/Filing.h). Reading takes the whole file at opening. Writing gathers the lines
// and saves them at Close as a whole (standin/files/WholeFile.h), so that a failed write never cuts the old
// file short.

#include "host/Filing.h"
#include "standin/files/FilingObject.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace Standin {

class TextFile : public FilingObject<VazavaZerev::Filing::ITextFile> {
public:
    explicit TextFile(FilingService& service) : FilingObject(service) {}
    ~TextFile() override;

    VCOMError OpenRead(VazavaZerev::Filing::IFileIdentifier* file, bool keepLineEnds) override;
    VCOMError OpenWrite(VazavaZerev::Filing::IFileIdentifier* file) override;
    bool ReadLine(TXString& line) override;
    VCOMError WriteLine(const TXString& line) override;
    VCOMError Close() override;

private:
    enum class Mode { Closed, Reading, Writing };

    void Discard();

    Mode fMode = Mode::Closed;
    std::vector<TXString> fLines;
    std::size_t fNextLine = 0;
    std::filesystem::path fTarget;
    std::string fText; // the bytes written so far
    bool fWriteFailed = false;
    bool fFirstLine = true;
};

} // namespace Standin
