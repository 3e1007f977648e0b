#include "standin/application/ProgressRecorder.h"

namespace Standin {

void ProgressRecorder::Open(const TXString& title, uint16_t count) {
    fRecords.push_back(ProgressRecord{title, count, {}, false});
}

ProgressRecord* ProgressRecorder::Current() {
    return fRecords.empty() || fRecords.back().closed ? nullptr : &fRecords.back();
}

void ProgressRecorder::Advance(uint16_t index) {
    if (ProgressRecord* current = Current())
        current->advances.push_back(index);
}

void ProgressRecorder::Close() {
    if (ProgressRecord* current = Current())
        current->closed = true;
}

} // namespace Standin
