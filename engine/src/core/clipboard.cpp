// Clipboard text.

#include "platform/input_platform.h"
#include "replay/observation.h"

#include "engine.h"

#include <string>

static std::string clipboardText;      // what GetClipboardText last answered

// Set clipboard text content
void SetClipboardText(const char *text)
{
    PlatformSetClipboardText(text);
}

// Get clipboard text content; NULL when the clipboard holds no text.
// The string stays valid until the next call.
const char *GetClipboardText(void)
{
    bool present = PlatformGetClipboardText(clipboardText);
    return ObservedClipboard(clipboardText, present) ? clipboardText.c_str() : nullptr;
}
