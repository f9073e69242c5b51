// The services of higher layers that the records call before those layers exist in the build order:
// the number question of the standard dialogs, through which the rental return asks for a late fee.
// The sale layer's install function fills the hook at start-up; tests fill their own.
#pragma once

#include <cstdint>
#include <functional>

#include "core/kelString.h"

class kelComponent;

// Asks for a number between the bounds with that many decimals, over the owner's window. On OK the
// number text holds the number entered and the answer is 1; on Cancel the answer is 0 and the text
// stays. Without an asker nothing is shown and the answer is 0, as if the user had cancelled.
using RecordNumberAsker = std::function<int32_t(kelComponent* owner, double minimum, double maximum, int32_t decimals,
                                                const kelString& prompt, kelString& number, const kelString& title)>;
void setRecordNumberAsker(RecordNumberAsker asker);
int32_t askRecordNumber(kelComponent* owner, double minimum, double maximum, int32_t decimals, const kelString& prompt,
                        kelString& number, const kelString& title);
