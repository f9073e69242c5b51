#include "records/RecordHooks.h"

#include <utility>

namespace {
RecordNumberAsker& numberAsker() {
    static RecordNumberAsker asker;
    return asker;
}
}  // namespace

void setRecordNumberAsker(RecordNumberAsker asker) { numberAsker() = std::move(asker); }

int32_t askRecordNumber(kelComponent* owner, double minimum, double maximum, int32_t decimals, const kelString& prompt,
                        kelString& number, const kelString& title) {
    if (!numberAsker()) return 0;
    return numberAsker()(owner, minimum, maximum, decimals, prompt, number, title);
}
