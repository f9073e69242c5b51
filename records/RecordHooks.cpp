#include "records/RecordHooks.h"

RecordHooks& recordHooks() {
    static RecordHooks hooks;
    return hooks;
}

int32_t askRecordNumber(kelComponent* owner, double minimum, double maximum, int32_t decimals,
                        const kelString& prompt, kelString& number, const kelString& title) {
    if (!recordHooks().askNumber) return 0;
    return recordHooks().askNumber(owner, minimum, maximum, decimals, prompt, number, title);
}
