#include "standin/resources/Icon.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace Standin {

namespace {

constexpr std::string_view kPNGSignature("\x89PNG\r\n\x1a\n", 8);

std::string LittleEndian(int32_t value) {
    std::string bytes(4, '\0');
    for (size_t i = 0; i < 4; ++i)
        bytes[i] = char(uint32_t(value) >> (8 * i) & 0xFF);
    return bytes;
}

} // namespace

VCOMError Icon::LoadFromResource(const TXString& resourcePath, int32_t width, int32_t height) {
    fImage.clear();
    fShownSize.clear();
    const auto path = fResources.ResolveFile(resourcePath);
    if (!path || width <= 0 || height <= 0)
        return kVCOMError_Failed;
    std::ifstream in(*path, std::ios::binary);
    std::string image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!image.starts_with(kPNGSignature))
        return kVCOMError_Failed;
    fImage = std::move(image);
    fShownSize = LittleEndian(width) + LittleEndian(height);
    return kVCOMError_NoError;
}

VCOMError Icon::GetImageDataSizes(size_t& firstSize, size_t& secondSize) {
    if (!HasImage())
        return kVCOMError_NotInitialized;
    firstSize = fImage.size();
    secondSize = fShownSize.size();
    return kVCOMError_NoError;
}

VCOMError Icon::GetImageData(void* first, void* second) {
    if (!HasImage())
        return kVCOMError_NotInitialized;
    if (!first || !second)
        return kVCOMError_InvalidArg;
    std::memcpy(first, fImage.data(), fImage.size());
    std::memcpy(second, fShownSize.data(), fShownSize.size());
    return kVCOMError_NoError;
}

} // namespace Standin
