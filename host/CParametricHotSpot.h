#pragma once
// The host framework's hot spots of a tool. CParametricHotSpot is one hot spot the tool registered with
// the host: its identifier, type, position, cursor image and tip. CParametricHotSpotArray keeps a tool's
// hot spots each beside one data record of the tool's own, entry i of one list belonging to entry i of the
// other, and takes them from the host again.

#include "host/ISDK.h"

#include <optional>
#include <utility>
#include <vector>

namespace VWFC::PluginSupport {

struct CParametricHotSpot {
    HotSpotID id = 0;
    int16_t type = 0;
    WorldPt3 position;
    TXString cursorImage;
    TXString tooltip;
};

template <class TData> class CParametricHotSpotArray {
public:
    // Registers a hot spot with the host and keeps it with its record; answers its position in the list.
    size_t Add(int16_t type, const WorldPt3& position, const TXString& cursorImage, const TXString& tooltip,
               TData data) {
        fHotSpots.push_back(
            {gSDK->AddHotSpot(type, position, cursorImage, tooltip), type, position, cursorImage, tooltip});
        fData.push_back(std::move(data));
        return fHotSpots.size() - 1;
    }

    // Takes every hot spot from the host and empties both lists.
    void RemoveAll() {
        for (const CParametricHotSpot& hotSpot : fHotSpots)
            gSDK->RemoveHotSpot(hotSpot.id);
        fHotSpots.clear();
        fData.clear();
    }

    size_t GetCount() const { return fHotSpots.size(); }
    const CParametricHotSpot& GetHotSpot(size_t index) const { return fHotSpots[index]; }
    const TData& GetData(size_t index) const { return fData[index]; }

    // The position of the hot spot with that identifier; none for 0 or an identifier not in the list.
    std::optional<size_t> Find(HotSpotID id) const {
        for (size_t i = 0; id != 0 && i < fHotSpots.size(); ++i)
            if (fHotSpots[i].id == id)
                return i;
        return std::nullopt;
    }

private:
    std::vector<CParametricHotSpot> fHotSpots;
    std::vector<TData> fData;
};

} // namespace VWFC::PluginSupport
