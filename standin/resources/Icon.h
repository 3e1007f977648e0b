#pragma once
// The host's icon (host/UIIcon.h), counted with the filing objects so that one never released is reported.

#include "host/UIIcon.h"
#include "standin/files/FilingObject.h"
#include "standin/resources/StringTables.h"

#include <optional>
#include <string>
#include <utility>

namespace Standin {

class Icon : public FilingObject<VazavaZerev::UI::IIcon> {
public:
    Icon(FilingService& service, const StringTables& resources)
        : FilingObject(service), fResources(resources) {}

    VCOMError LoadFromResource(const TXString& resourcePath, int32_t width, int32_t height) override;
    bool HasImage() override { return !fImage.empty(); }
    VCOMError GetImageDataSizes(size_t& firstSize, size_t& secondSize) override;
    VCOMError GetImageData(void* first, void* second) override;
    VCOMError LoadImageFromResource(const TXString& resourcePath) override;
    VCOMError GetImageSize(int32_t& width, int32_t& height) override;

    // The resource path of the image loaded; empty without an image.
    const TXString& ResourcePath() const { return fPath; }

private:
    // Loads the PNG image of the path, shown at the size given or, without one, at its own size.
    VCOMError Load(const TXString& resourcePath, std::optional<std::pair<int32_t, int32_t>> shownSize);

    const StringTables& fResources;
    std::string fImage; // the PNG data; empty without an image
    TXString fPath;
    int32_t fWidth = 0;
    int32_t fHeight = 0;
};

} // namespace Standin
