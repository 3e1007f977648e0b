/*
 * Holds a PNG file's bytes unchanged together with the size to show it at. Both load methods go
 * through Load, and the getters report an error while there is no image. A caller asks
 * GetImageDataSizes first, provides two buffers of those sizes and has GetImageData fill them.
 */
#include "standin/resources/Icon.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace Standin {

namespace {

// The hex escape ends before the P, which is not a hex digit.
constexpr std::string_view kPNGSignature("\x89PNG\r\n\x1a\n", 8);
// A PNG file begins with its signature and its header chunk: length, "IHDR", then the width and height as
// 32-bit big-endian integers.
constexpr size_t kPNGWidthOffset = 16;
constexpr size_t kPNGHeaderEnd = 24;

// 258 becomes the bytes 2, 1, 0, 0.
std::string LittleEndian(int32_t value) {
    std::string bytes(4, '\0');
    for (size_t i = 0; i < 4; ++i)
        bytes[i] = char(uint32_t(value) >> (8 * i) & 0xFF);
    return bytes;
}

int32_t BigEndian(const std::string& bytes, size_t offset) {
    uint32_t value = 0;
    // The cast to uint8_t keeps bytes above 127 from being sign-extended over the higher ones.
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | uint8_t(bytes[offset + i]);
    return int32_t(value);
}

} // namespace

VCOMError Icon::Load(const TXString& resourcePath, std::optional<std::pair<int32_t, int32_t>> shownSize) {
    // Clearing first means that a failed load leaves no image, not the previous one.
    fImage.clear();
    fPath.Clear();
    const auto path = fResources.ResolveFile(resourcePath);
    if (!path)
        return kVCOMError_Failed;
    std::ifstream in(*path, std::ios::binary);
    std::string image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The length check covers both ways of loading, because the argument of value_or below reads
    // the header even when a size was given. A file that cannot be opened reads as empty and fails
    // here.
    if (!image.starts_with(kPNGSignature) || image.size() < kPNGHeaderEnd)
        return kVCOMError_Failed;
    const auto [width, height] = shownSize.value_or(
        std::pair(BigEndian(image, kPNGWidthOffset), BigEndian(image, kPNGWidthOffset + 4)));
    // A header value of 2^31 or more turns negative as int32_t and is refused too.
    if (width <= 0 || height <= 0)
        return kVCOMError_Failed;
    fImage = std::move(image);
    fPath = resourcePath;
    fWidth = width;
    fHeight = height;
    return kVCOMError_NoError;
}

VCOMError Icon::LoadFromResource(const TXString& resourcePath, int32_t width, int32_t height) {
    return Load(resourcePath, std::pair(width, height));
}

VCOMError Icon::LoadImageFromResource(const TXString& resourcePath) {
    return Load(resourcePath, std::nullopt);
}

VCOMError Icon::GetImageSize(int32_t& width, int32_t& height) {
    if (!HasImage())
        return kVCOMError_NotInitialized;
    width = fWidth;
    height = fHeight;
    return kVCOMError_NoError;
}

VCOMError Icon::GetImageDataSizes(size_t& firstSize, size_t& secondSize) {
    if (!HasImage())
        return kVCOMError_NotInitialized;
    firstSize = fImage.size();
    secondSize = 2 * sizeof(int32_t);
    return kVCOMError_NoError;
}

VCOMError Icon::GetImageData(void* first, void* second) {
    if (!HasImage())
        return kVCOMError_NotInitialized;
    if (!first || !second)
        return kVCOMError_InvalidArg;
    // The second buffer receives eight bytes, width before height.
    const std::string shownSize = LittleEndian(fWidth) + LittleEndian(fHeight);
    std::memcpy(first, fImage.data(), fImage.size());
    std::memcpy(second, shownSize.data(), shownSize.size());
    return kVCOMError_NoError;
}

} // namespace Standin
