#include "app/shell/ChangedElsewherePrompt.h"

#include "gui/platform/kelComponent.h"
#include "records/RecordClaim.h"

int32_t OfferToLoadAgain(kelComponent& owner, const kelString& error, const kelString& title,
                         const char16_t* document) {
    if (error.compareTo(changedElsewhereText) != 0) {
        owner.showError(error, title);
        return 0;
    }
    const kelString question = error + u".\n\nLoad the stored " + document +
                               u" again? The changes made on this screen will then be lost.";
    return owner.askQuestion(question, title, kelComponent::askYesNo) == kelComponent::answeredYes ? 1 : 0;
}
