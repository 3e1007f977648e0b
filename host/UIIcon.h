#pragma once
// The host's icon: an image the host shows in its palettes and menus, loaded from a module's resource. A
// host interface object: every query by its identifier makes a new instance, deleted when its last
// reference is released. An icon holds two image blocks: the PNG data of the image as stored, and the size
// the host shows it at (width and height, two 32-bit integers in little-endian order).

#include "host/HostTypes.h"
#include "host/VCOM.h"
#include "host/VWIID.h"

#include <cstddef>
#include <cstdint>

namespace VazavaZerev::UI {

inline constexpr VWIID IID_Icon = MakeVWIID("AA7ACEEE-E97A-4938-BE97-1900DFD9BF13");

class IIcon : public IVWUnknown {
public:
    // Loads the PNG image of a resource path ("Zeruzid/images/Name.png", found without regard to letter
    // case) to be shown at the size; kVCOMError_Failed when the resource is missing or no PNG image, and the
    // icon then holds no image.
    virtual VCOMError LoadFromResource(const TXString& resourcePath, int32_t width, int32_t height) = 0;
    virtual bool HasImage() = 0;
    // The sizes of the two image blocks; kVCOMError_NotInitialized without an image.
    virtual VCOMError GetImageDataSizes(size_t& firstSize, size_t& secondSize) = 0;
    // Copies the blocks into room of at least their sizes.
    virtual VCOMError GetImageData(void* first, void* second) = 0;
    // Loads the PNG image of a resource path (a module's or the host's own, "Vazavazerev/Images/...") to be
    // shown at the size stored in the image; kVCOMError_Failed as LoadFromResource.
    virtual VCOMError LoadImageFromResource(const TXString& resourcePath) = 0;
    // The size the image is shown at; kVCOMError_NotInitialized without an image.
    virtual VCOMError GetImageSize(int32_t& width, int32_t& height) = 0;
};

} // namespace VazavaZerev::UI
