/*
 * Keeps a journal of the dialog's use, one record per opening. Advances and updates go straight
 * into the last record while it is open, whereas the step and text calls only alter the pending
 * picture in fShown, which reaches the record when Update copies it.
 */
#include "standin/application/ProgressRecorder.h"

namespace Standin {

void ProgressRecorder::Open(const TXString& title, uint16_t count) {
    // A previous record that was never closed stays marked open, but it gets no more entries,
    // because Current looks only at the last one.
    fRecords.push_back(ProgressRecord{title, count, {}, {}, false});
    fShown = {};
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

void ProgressRecorder::Start(uint16_t steps) {
    if (!Current())
        return;
    // The three texts survive a new start and show again at the next update unless they are set
    // anew.
    fShown.steps = steps;
    fShown.position = 0;
}

void ProgressRecorder::Step() {
    // The position stops at the step count: after Start(2), a third Step leaves it at 2.
    if (Current() && fShown.position < fShown.steps)
        ++fShown.position;
}

void ProgressRecorder::SetCounterText(const TXString& text) {
    if (Current())
        fShown.counter = text;
}

void ProgressRecorder::SetMessageText(const TXString& text) {
    if (Current())
        fShown.message = text;
}

void ProgressRecorder::SetDetailText(const TXString& text) {
    if (Current())
        fShown.detail = text;
}

void ProgressRecorder::Update() {
    if (ProgressRecord* current = Current())
        current->updates.push_back(fShown);
}

} // namespace Standin
