// What a screen tells the clerk when the save of a document it loaded is refused because another
// station stored that document meanwhile (changedElsewhereText, records/RecordRevision.h): the
// refusal, and the offer to load the stored document again in place of what the screen holds. Any
// other refusal is shown as it is. The screen keeps what was typed unless the clerk takes the offer.
#pragma once

#include <cstdint>

#include "core/kelString.h"

class kelComponent;

// Over the owner: for changedElsewhereText a Yes/No question under the title that names the document
// ("order", "quote"), 1 when the clerk chose to load it again; for any other error the error box under
// the title, 0.
int32_t OfferToLoadAgain(kelComponent& owner, const kelString& error, const kelString& title,
                         const char16_t* document);
