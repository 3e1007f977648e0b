#pragma once
// The "Attach Tag" check box of a pane: ticked, the object gets one of the host's "Tag Label" objects next
// to it, associated with it and filled from the drawing's tag-label defaults of the object's type; cleared,
// every tag label associated with the object is deleted. The box shows whether the object has a tag.

#include "frame/CShapePaneWidgetRaw.h"

namespace Zerazuzuro::Data {
class CDocumentTagLabelFormat;
}

namespace VWFC::PluginSupport {

class CShapePaneWidgetAttachTag : public CShapePaneWidgetRaw {
public:
    explicit CShapePaneWidgetAttachTag(const TXString& label) : CShapePaneWidgetRaw(kWidgetCheckBox, label) {}

    // Handles its own row: true exactly for a request of its id.
    bool TransferValue(bool direction,
                       VazavaZerev::Extension::SShapePaneWidgetTransferValue& request) override;

    bool HasAssociatedTag(MCObjectHandle object) const;
    void AttachTag(MCObjectHandle object);
    void DeleteAllAssociatedTags(MCObjectHandle object);
    // The tag symbol library for the object, relative to the host's default-resources folder.
    TXString GetResourceFile(MCObjectHandle object) const;
    // Moves the symbol definition into the drawing's tag-symbol folder, made when missing. When another
    // object has the folder's name, the symbol stays where it is.
    void AddSymbolToSpecialFolder(MCObjectHandle symbolDefinition);

private:
    MCObjectHandle CreateTag(MCObjectHandle object, Zerazuzuro::Data::CDocumentTagLabelFormat& format,
                             MCObjectHandle container);
    MCObjectHandle TagSymbol(MCObjectHandle object, const TXString& symbolName);
};

} // namespace VWFC::PluginSupport
