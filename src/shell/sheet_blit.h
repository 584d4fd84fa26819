// The one blit that every sprite, chip, glyph and picture goes through: a rectangle of a sheet
// onto a surface, clipped exactly as SDL's blit clips. Sheets registered once they no longer
// change (the image bank registers each sheet at load) are drawn faster with the same pixels:
//  - a rectangle without one visible pixel is not blitted at all;
//  - a rectangle whose visible runs draw faster than SDL blends the whole of it (by a fixed cost
//    rule from the sheet's runs and coverage and the rectangle's size) is drawn run by run:
//    opaque runs copied, translucent pixels blended with the very arithmetic of SDL's blender,
//    checked against SDL once per screen format.
// An unregistered sheet, or a target in another format, takes SDL's own blit.
#pragma once
#include <SDL.h>

#include <cstdint>

// Registers a sheet whose pixels will not change any more: its visible runs per row, whether it
// is wholly opaque, and what its runs cost beside SDL's blit. The registry keeps a reference
// to the sheet, so its address is not reused while it is registered.
void registerSheet(SDL_Surface* sheet);
// Drops a sheet from the registry (and the registry's reference). Call before freeing a sheet.
void forgetSheet(SDL_Surface* sheet);
// Forgets every registered sheet, as at the program's start, dropping the registry's references.
void forgetEverySheet();
bool isSheetRegistered(const SDL_Surface* sheet);
// Every pixel of a registered sheet has alpha 255.
bool isSheetOpaque(const SDL_Surface* sheet);
// No pixel of the rectangle (already inside the sheet) of a registered sheet is visible.
bool isSheetRectClear(const SDL_Surface* sheet, int x, int y, int width, int height);
// Whether the runs of this sheet reproduce SDL's blend onto this target's format; then an
// opaque pixel of the sheet lands on the target as its raw value.
bool canDrawRunsOnto(const SDL_Surface* sheet, const SDL_Surface* target);
// Whether a clipped width x height rectangle of a registered sheet, not wholly clear, is drawn
// onto this target by its runs (in the mode set below); otherwise SDL's blit draws it.
bool drawsRectByRuns(const SDL_Surface* sheet, const SDL_Surface* target, int width, int height);
// Changes whenever the registry changes, so caches built from sheets know to rebuild.
uint32_t sheetRegistryGeneration();

// SDL_UpperBlit's contract: a NULL source is the whole sheet; the destination's x and y place
// it and receive, with w and h, the clipped rectangle drawn. Returns 0, or SDL's result.
int blitSheet(SDL_Surface* sheet, SDL_Rect* source, SDL_Surface* target, SDL_Rect* destination);

// A picture that sheets are composed into, width x height in the given format. It is never
// registered, so blitSheet copies from it with SDL's own blit. NULL when it cannot be made.
SDL_Surface* makeComposedPicture(int width, int height, const SDL_PixelFormat* format);
// Frees a composed picture; NULL is nothing.
void freeComposedPicture(SDL_Surface* picture);

// How registered sheets are drawn: by the cost rule, always by SDL's plain blit (the
// straightforward path, for the benchmarks' and tests' comparisons), or by runs wherever the
// formats allow (for the tests of the runs' pixels).
enum SheetBlitMode { SHEET_BLIT_BY_RULE, SHEET_BLIT_PLAIN, SHEET_BLIT_RUNS };
void setSheetBlitMode(SheetBlitMode mode);
