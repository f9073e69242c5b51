/*
 * Keeps one table of hooks for the process and looks a hook up at each call, so that one installed
 * or emptied later counts from the next call on.
 */
#include "records/RecordHooks.h"

#include <iostream>

RecordHooks& recordHooks() {
    // Built at the first call, so it exists for whichever code asks first.
    static RecordHooks hooks;
    return hooks;
}

void showRecordMessage(kelComponent* owner, RecordMessage kind, const kelString& message, const kelString& title) {
    if (recordHooks().showMessage) {
        recordHooks().showMessage(owner, kind, message, title);
        return;
    }
    std::cerr << title << ": " << message << '\n';
}

int32_t askRecordYesNo(kelComponent* owner, const kelString& message, const kelString& title) {
    return recordHooks().askYesNo ? recordHooks().askYesNo(owner, message, title) : 0;
}

int32_t askRecordNumber(kelComponent* owner, double minimum, double maximum, int32_t decimals,
                        const kelString& prompt, kelString& number, const kelString& title) {
    // Returns before number is touched.
    if (!recordHooks().askNumber) return 0;
    return recordHooks().askNumber(owner, minimum, maximum, decimals, prompt, number, title);
}
