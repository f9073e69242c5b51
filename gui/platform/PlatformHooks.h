// Every call that gui/platform makes into what stands above its component model, in one table: the
// window layer's native parts of dialogs, frames and tooltips (filled by
// kelApplication::installWindowLayer; without them a window lives in memory only, which is what the
// component tests run on), the controls layer's content pane, label menu, tab-name prompt and
// printed-value formatting (filled by installControlsLayer), the card-gateway facade of the sale area
// (installSaleLayer) and the database export dialog of the administration area (filled by its install
// function). main calls the install functions in layer order; nothing else fills the table, and
// tests fill it under a HookGuard (tests/support/HookGuard.h). Every hook is a std::function, and
// each says what happens while it is empty.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/kelString.h"
#include "gui/platform/kelPoint.h"

class IDialogPlatform;
class IFramePlatform;
class IPaymentGatewayHelper;
class IWindowTooltip;
class kelComponent;
class kelContainer;
class kelWindow;

struct PlatformHooks {
    // ---- The window layer.
    // The platform part of every new dialog. Empty: the dialog has none (doModal answers 0).
    std::function<std::unique_ptr<IDialogPlatform>()> dialogPlatform;
    // The platform part of every new frame. Empty: the frame has none and no native window.
    std::function<std::unique_ptr<IFramePlatform>()> framePlatform;
    // The tooltip of every new window. Empty: the window shows no tooltips.
    std::function<std::unique_ptr<IWindowTooltip>()> windowTooltip;

    // ---- The controls layer.
    // The content pane of every new window (a table panel). Empty: a plain container.
    std::function<std::unique_ptr<kelContainer>()> contentPane;
    // The label menu ("Change Text", "Reset To Default Text") that the chrome opens on a right click
    // over a text: component, screen point, label, showMenu (0 goes straight to the translations
    // dialog); non-zero when the label's stored translation changed. Empty: no menu, 0.
    std::function<int32_t(kelComponent* component, const kelPoint& screenPosition, const kelString& label,
                          int32_t showMenu)>
        labelTextMenu;
    // The text prompt (the standard string dialog) of the tab bar's "Rename Tab": parent, prompt,
    // in/out text, password flag, title, field span; 1 when the user confirmed. Empty: renaming does
    // nothing.
    std::function<int32_t(kelComponent* parent, const kelString& prompt, kelString& text,
                          int32_t& passwordFlag, const kelString& title, int32_t fieldSpan)>
        tabTextPrompt;
    // How a printed cell's stored value becomes its shown text (value, kind, mask, unused, decimals).
    // Empty: values print as stored.
    std::function<kelString(const kelString& value, int32_t kind, const kelString& mask, int32_t unused,
                            int32_t decimals)>
        printedValue;

    // ---- The sale area.
    // Makes the application's card-gateway facade when the application object is first asked for it;
    // a facade made before the maker was set stays. Empty (or making none): the facade has no gateway,
    // and every operation does nothing, shows nothing and answers 0 or the empty text.
    std::function<std::unique_ptr<IPaymentGatewayHelper>()> paymentGatewayHelper;

    // ---- The administration area.
    // Ctrl+Shift+F12 in any window runs the database export dialog modally over that window.
    // Empty: the keys do nothing.
    std::function<void(kelWindow* parent)> databaseExport;
};

// The table of the process.
PlatformHooks& platformHooks();

// The card-gateway facade as the application object makes it, with its empty behaviour.
std::unique_ptr<IPaymentGatewayHelper> makePaymentGatewayHelper();
