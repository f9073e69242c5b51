// Every call that the records make into what stands above them, in one table: the message boxes
// through which the rebuilds, the version check and the rentals report and ask, and the number
// question of the standard dialogs, through which the rental return asks for a late fee (all filled
// by installSaleLayer). The records stand on the database layer alone, so that a program of records
// only (an import, a report batch) needs no window layer. main calls the install functions in layer
// order; nothing else fills the table, and tests fill it under a HookGuard (tests/support/HookGuard.h).
// Every hook is a std::function, and each says what happens while it is empty.
#pragma once

#include <cstdint>
#include <functional>

#include "core/kelString.h"

class kelComponent;

// The kinds of the records' message boxes.
enum class RecordMessage { information, warning, error };

struct RecordHooks {
    // Shows a message box of the kind over the owner's top-level window (none for a null owner).
    // Empty: nothing is shown; the title and the text go to the standard error stream.
    std::function<void(kelComponent* owner, RecordMessage kind, const kelString& message, const kelString& title)>
        showMessage;
    // Asks a Yes/No question over the owner's top-level window; 1 for Yes. Empty: nothing is asked and
    // the answer is 0, as for No.
    std::function<int32_t(kelComponent* owner, const kelString& message, const kelString& title)> askYesNo;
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

// The hooks as the records call them, with their empty behaviour.
void showRecordMessage(kelComponent* owner, RecordMessage kind, const kelString& message, const kelString& title);
int32_t askRecordYesNo(kelComponent* owner, const kelString& message, const kelString& title);
int32_t askRecordNumber(kelComponent* owner, double minimum, double maximum, int32_t decimals,
                        const kelString& prompt, kelString& number, const kelString& title);
