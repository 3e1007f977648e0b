#pragma once
// One row of a plug-in object's Object-Info pane. A widget is added to a CShapePaneWidgetContainer, which
// gives it its widget id and asks it to create its host row; afterwards the container hands it the pane's
// events. A widget acts only on requests that carry its own id and keeps no object between events.

#include "host/CWidgetsEditProvider.h"
#include "host/ProviderShapePane.h"

namespace VWFC::PluginSupport {

class CShapePaneWidgetContainer;

class CAbstractShapePaneWidgetBase {
public:
    CAbstractShapePaneWidgetBase() = default;
    CAbstractShapePaneWidgetBase(const CAbstractShapePaneWidgetBase&) = delete;
    CAbstractShapePaneWidgetBase& operator=(const CAbstractShapePaneWidgetBase&) = delete;
    virtual ~CAbstractShapePaneWidgetBase() = default;

    // Creates the widget's host row under the widget's id, indented, and returns its handle.
    virtual CWidgetsEditProvider::CWidget OnAddWidget(CWidgetsEditProvider& rows, int indent) = 0;
    virtual bool OnWidgetChange(MCObjectHandle object,
                                VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange& change,
                                bool& needsReset);
    // True when the widget handled the request, which ends the container's walk.
    virtual bool TransferValue(bool direction,
                               VazavaZerev::Extension::SShapePaneWidgetTransferValue& request);
    virtual void Update(MCObjectHandle object, IWidgetsProvider* widgets);

    void SetWidgetID(int widgetID, CShapePaneWidgetContainer* container);
    int GetWidgetID() const { return fWidgetID; }
    CShapePaneWidgetContainer* GetContainer() const { return fContainer; }

protected:
    bool IsOwnRequest(const VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) const {
        return request.fWidgetID == fWidgetID;
    }

private:
    int fWidgetID = 0;
    CShapePaneWidgetContainer* fContainer = nullptr;
};

} // namespace VWFC::PluginSupport
