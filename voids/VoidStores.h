#pragma once
// What the void stores share: their value ids, the reading of every row that can be read completely (a row
// that cannot, a gap, is passed over, so that the rows after it survive the next rewrite), and the
// rewriting of a whole store inside the undo event the caller has open, recorded there by the rewrite or by
// the caller.

#include "host/VWDataSerializerSimple.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace VWFC::Definitions::VoidStores {

// Value id n of a void store: 0xFFFF0000 + n.
inline VWFC::Tools::GroupID Value(int16_t n) {
    return {n, int16_t{-1}};
}

// An owner's three texts (identifier, name, company) in one row, at value ids `first` to `first` + 2: the
// owners' store and the signature of a comment.
bool ReadOwnerTexts(const VWFC::Tools::VWDataSerializerSimple& store, uint32_t row, int16_t first,
                    TXString& identifier, TXString& name, TXString& company);
void WriteOwnerTexts(VWFC::Tools::VWDataSerializerSimple& store, uint32_t row, int16_t first,
                     const TXString& identifier, const TXString& name, const TXString& company);

// The rows of the object's store under the tag that `readRow(store, index, row)` reads completely, in
// index order; a row it cannot read is left out and the rows after it are still read.
template <class Row, class ReadRow>
std::vector<Row> ReadRows(MCObjectHandle object, OSType tag, ReadRow readRow) {
    std::vector<Row> rows;
    VWFC::Tools::VWDataSerializerSimple store(object, tag);
    store.Load();
    for (const uint32_t index : store.GetIndexes()) {
        Row row;
        if (readRow(store, index, row))
            rows.push_back(std::move(row));
    }
    return rows;
}

// Who records the object of a rewrite in the open undo event: the rewrite itself, or its caller, who has
// recorded the object before (a dialog that owns the event records the record once for all its stores).
enum class eUndoRecord { kByRewrite, kByCaller };

// Records the object in the open undo event (unless the caller does), empties its store under the tag, lets
// `write` fill it and saves it.
void Rewrite(MCObjectHandle object, OSType tag,
             const std::function<void(VWFC::Tools::VWDataSerializerSimple&)>& write,
             eUndoRecord undo = eUndoRecord::kByRewrite);

// Rewrites the store with one row a list entry, entry i as row i.
template <class Row, class WriteRow>
void RewriteRows(MCObjectHandle object, OSType tag, const std::vector<Row>& rows, WriteRow writeRow,
                 eUndoRecord undo = eUndoRecord::kByRewrite) {
    Rewrite(
        object, tag,
        [&](VWFC::Tools::VWDataSerializerSimple& store) {
            for (uint32_t index = 0; index < rows.size(); ++index)
                writeRow(store, index, rows[index]);
        },
        undo);
}

} // namespace VWFC::Definitions::VoidStores
