#include "app/sale/SaleLayer.h"

#include <memory>

#include "app/sale/payments/kelPaymentGatewayHelper.h"
#include "gui/controls/kelAskFunctions.h"
#include "gui/platform/PlatformHooks.h"
#include "gui/platform/kelMessageBox.h"
#include "records/RecordHooks.h"

namespace {

void showRecordBox(kelComponent* owner, RecordMessage kind, const kelString& message, const kelString& title) {
    switch (kind) {
    case RecordMessage::information:
        showInformationMessage(owner, message, title);
        return;
    case RecordMessage::warning:
        showWarningMessage(owner, message, title);
        return;
    case RecordMessage::error:
        showErrorMessage(owner, message, title);
        return;
    }
}

int32_t askRecordQuestion(kelComponent* owner, const kelString& message, const kelString& title) {
    return showQuestionMessage(owner, message, title, questionYesNo) == questionYes ? 1 : 0;
}

} // namespace

void installSaleLayer() {
    platformHooks().paymentGatewayHelper = [] { return std::make_unique<kelPaymentGatewayHelper>(); };
    // The records report and ask through the window layer's message boxes; the rental return asks for
    // its late fee with the standard number question.
    recordHooks().showMessage = showRecordBox;
    recordHooks().askYesNo = askRecordQuestion;
    recordHooks().askNumber = askNumber;
}
