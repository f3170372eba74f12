// The system clipboard through SDL (needs the video subsystem, that is an open window).

#include "platform/input_platform.h"

#include <SDL2/SDL.h>

void PlatformSetClipboardText(const char *text)
{
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(text ? text : "");
}

bool PlatformGetClipboardText(std::string &text)
{
    text.clear();
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return false;
    char *copy = SDL_GetClipboardText();       // "" on failure, never NULL; always freed
    if (!copy) return false;
    text = copy;
    SDL_free(copy);
    return !text.empty();
}
