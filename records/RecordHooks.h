// Every call that the records make into what stands above them, in one table: the number question of
// the standard dialogs, through which the rental return asks for a late fee (filled by
// installSaleLayer). main calls the install functions in layer order; nothing else fills the table,
// and tests fill it under a HookGuard (tests/support/HookGuard.h). Every hook is a std::function, and
// each says what happens while it is empty.
#pragma once

#include <cstdint>
#include <functional>

#include "core/kelString.h"

class kelComponent;

struct RecordHooks {
    // Asks for a number between the bounds with that many decimals, over the owner's window: owner,
    // minimum, maximum, decimals, prompt, in/out number text, title. On OK the text holds the number
    // entered and the answer is 1; on Cancel the answer is 0 and the text stays. Empty: nothing is
    // shown and the answer is 0, as if the user had cancelled.
    std::function<int32_t(kelComponent* owner, double minimum, double maximum, int32_t decimals,
                          const kelString& prompt, kelString& number, const kelString& title)>
        askNumber;
};

// The table of the process.
RecordHooks& recordHooks();

// The hook as the records call it, with its empty behaviour.
int32_t askRecordNumber(kelComponent* owner, double minimum, double maximum, int32_t decimals,
                        const kelString& prompt, kelString& number, const kelString& title);
