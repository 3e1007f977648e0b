#pragma once
// The host framework's bases of a tool's event sink. VWTool_EventSink answers every event with the host's
// default behaviour and gives derived sinks the session requests (points, snap geometry, mode bar).
// VWToolDefault_EventSink adds the hand-over to one of the host's default tools, which collects the clicks.

#include "host/ExtensionTool.h"
#include "host/SDKTools.h"
#include "host/VCOMImpl.h"
#include "host/VWPoint3D.h"

#include <vector>

namespace VWFC::PluginSupport {

class VWTool_EventSink : public VCOMImpl<IToolEventSink> {
public:
    explicit VWTool_EventSink(IVWUnknown* parent) : VCOMImpl<IToolEventSink>(parent) {}

    void Init(const TXString& toolName) override;
    bool DoSetUp(bool restore, bool withModeBar) override;
    void DoSetDown(bool restore) override;
    TXString GetCursorSpecifier() override;
    ToolStatus GetStatus() override;
    void PointAdded() override;
    void PointRemoved(bool keepLast) override;
    void MouseMove() override;
    void Draw(IToolDrawProvider& provider) override;
    void HandleComplete() override;
    void DoModeEvent(size_t group, size_t item, size_t previousItem) override;
    void DoDoubleClick() override;
    bool OnRefreshModeBar() override;
    void GenericStateChange() override;
    void OnDefaultEvent() override;

    const TXString& GetToolName() const { return fToolName; }

protected:
    size_t GetToolPointsCount() const;
    // The clicked point; (0, 0, 0) past the last one.
    VWFC::Math::VWPoint3D GetToolPt3D(size_t index, bool absolute) const;
    VWFC::Math::VWPoint3D GetToolPtCurrent3D() const;
    void ClearAllToolPoints();
    void PopLastToolPt();
    SnapGeometryID SnapGeometryAdd(const VWFC::Math::VWPoint3D& point);
    void SnapGeometryRemove(SnapGeometryID id);
    void AddRadioModeGroup(size_t initialItem, const std::vector<TXString>& images);
    void AddEditTextModeGroup(const TXString& label, const TXString& text);
    void AddButtonModeGroup(const TXString& image);
    void AddPullDownModeGroup(const TXString& label);
    void AddPullDownModeItem(size_t group, const TXString& text);
    void SetModeGroupValue(size_t group, size_t item);
    void EnableModeGroup(size_t group, bool enable);
    void SetButtonsHelpText(const std::vector<TXString>& texts);

private:
    TXString fToolName;
};

class VWToolDefault_EventSink : public VWTool_EventSink {
public:
    VWToolDefault_EventSink(IVWUnknown* parent, int16_t defaultToolKind)
        : VWTool_EventSink(parent), fDefaultToolKind(defaultToolKind) {}

    // The host's default tool completes the run (ISDKTools::CompleteDefaultTool).
    void HandleComplete() override;

    int16_t GetDefaultToolKind() const { return fDefaultToolKind; }

protected:
    // Init of the sink, then the host's default tool is made ready to collect the clicks for objects of
    // the parametric type.
    void InitDefaultTool(const TXString& toolName, const TXString& parametricName);
    // Takes the tool's interactive objects from the host, when there are any.
    void ClearAllToolInteractiveObjects();

private:
    int16_t fDefaultToolKind;
};

} // namespace VWFC::PluginSupport
