#pragma once
// The host's icon (host/UIIcon.h), counted with the filing objects so that one never released is reported.

#include "host/UIIcon.h"
#include "standin/files/FilingObject.h"
#include "standin/resources/StringTables.h"

#include <string>

namespace Standin {

class Icon : public FilingObject<VazavaZerev::UI::IIcon> {
public:
    Icon(FilingService& service, const StringTables& resources)
        : FilingObject(service), fResources(resources) {}

    VCOMError LoadFromResource(const TXString& resourcePath, int32_t width, int32_t height) override;
    bool HasImage() override { return !fImage.empty(); }
    VCOMError GetImageDataSizes(size_t& firstSize, size_t& secondSize) override;
    VCOMError GetImageData(void* first, void* second) override;

private:
    const StringTables& fResources;
    std::string fImage; // the PNG data; empty without an image
    std::string fShownSize;
};

} // namespace Standin
