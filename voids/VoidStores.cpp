/*
 * Keeps an owner's three texts in neighbouring values of a row and replaces whole stores. Rewrite
 * hands the caller's function an emptied store and saves it afterwards, so that function must
 * write every row that is to survive.
 */
#include "voids/VoidStores.h"

#include "frame/UndoSupport.h"

namespace VWFC::Definitions::VoidStores {

bool ReadOwnerTexts(const VWFC::Tools::VWDataSerializerSimple& store, uint32_t row, int16_t first,
                    TXString& identifier, TXString& name, TXString& company) {
    // Reading stops at the first failure, so after false some of the texts may already be
    // overwritten.
    return store.GetValueOutTXString(Value(first), row, identifier) &&
           store.GetValueOutTXString(Value(int16_t(first + 1)), row, name) &&
           store.GetValueOutTXString(Value(int16_t(first + 2)), row, company);
}

void WriteOwnerTexts(VWFC::Tools::VWDataSerializerSimple& store, uint32_t row, int16_t first,
                     const TXString& identifier, const TXString& name, const TXString& company) {
    store.SetValueTXString(Value(first), row, identifier);
    store.SetValueTXString(Value(int16_t(first + 1)), row, name);
    store.SetValueTXString(Value(int16_t(first + 2)), row, company);
}

void Rewrite(MCObjectHandle object, OSType tag,
             const std::function<void(VWFC::Tools::VWDataSerializerSimple&)>& write, eUndoRecord undo) {
    // Recorded before the store changes, so that undo has the earlier state to return to; a caller
    // passing kByCaller must have done this already.
    if (undo == eUndoRecord::kByRewrite)
        CUndoSupport().AddBothSwapObject(object);
    VWFC::Tools::VWDataSerializerSimple store(object, tag);
    store.Clear();
    write(store);
    store.Save();
}

} // namespace VWFC::Definitions::VoidStores
