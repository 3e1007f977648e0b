#pragma once
// What the plug-in's tag-label data providers share: the listing of an object's parameters and the value
// texts by field style. A parameter is listed when its name does not begin with "__" (names shorter than
// three characters are always taken) and its localized name is not empty; the listing is walked anew for
// every request. A derived provider decides which objects it takes and how it shows number parameters
// (field styles 1 to 3).

#include "host/ProviderTagLabel.h"
#include "host/VCOMImpl.h"
#include "host/VWParametricObj.h"

#include <memory>
#include <vector>

namespace Zerazuzuro::Data {

class CTagLabelProviderBase : public VCOMImpl<IProviderTagLabel> {
public:
    int16_t GetTDType() override;
    TXString GetSubType() override;
    size_t GetParamsCount() override;
    TXString GetParamUniversalName(size_t index) override;
    TXString GetParamLocalizedName(size_t index) override;
    // Formats while host program variable 163 (unit marks) holds withUnitMark, and restores it afterwards.
    TXString GetParamValue(const TXString& parameterName, bool withUnitMark) override;

protected:
    void OnRefCountZero() override { delete this; }

    void Describe(MCObjectHandle object) {
        fObject = std::make_shared<VWFC::VWObjects::VWParametricObj>(object);
    }
    // The text of a number parameter (field styles 1, 2 and 3).
    virtual TXString NumberValueText(const VWFC::VWObjects::VWParametricObj& object,
                                     const TXString& parameterName, bool withUnitMark) = 0;

private:
    // The indexes of the listed parameters, in parameter order; empty without an object.
    std::vector<int16_t> ListedParams() const;
    TXString ValueText(const TXString& parameterName, bool withUnitMark);

    std::shared_ptr<VWFC::VWObjects::VWParametricObj> fObject;
};

} // namespace Zerazuzuro::Data
