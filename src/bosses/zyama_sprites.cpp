// The ZYAMA's and the ZYAMA SHIRO's body with its animated core, and their still figures.
#include <SDL.h>

#include "bosses/yakkai_sprites.h"
#include "bosses/zyama.h"
#include "field/blit_cell.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/text.h"

namespace {

struct CoreRects {
  SDL_Rect body;
  SDL_Rect source;
  SDL_Rect destination;
};
CoreRects zyamaCoreRects, shiroCoreRects;

// An anim past the table keeps the cell of the routine's previous call.
void drawCore(SDL_Surface* coreSheet, CoreRects& rects, int anim, float x, float y) {
  blitWhole(imgEnemyDA1, rects.body, x, y);
  int sourceX = rects.source.x;
  int sourceY = rects.source.y;
  zyamaCoreCell(anim, &sourceX, &sourceY);
  blitCell(coreSheet, rects.source, rects.destination, sourceX, sourceY, 48, 24, x + 12, y + 12);
}

void drawFigure(void (*bay)(int, float, float), void (*core)(int, float, float), int32_t& counter, const char* name,
                float nameX, int showName, float x, float y) {
  bay(counter, x, y);
  bay(counter, x, y + 24);
  bay(counter, x + 48, y);
  bay(counter, x + 48, y + 24);
  core(counter, x, y);
  if (showName == 1) drawTextB6(screenSurface, x + nameX, y, "%s", name);
  counter = counter >= 123 ? 0 : counter + 1;
}

}  // namespace

bool zyamaCoreCell(int anim, int* sourceX, int* sourceY) {
  if (anim >= 123) return false;
  if (anim < 0) {
    *sourceX = *sourceY = 0;
    return true;
  }
  // Eleven columns forward and back along each row, three counts a cell.
  const int k = anim / 3;
  const int row = k <= 20 ? 0 : 1;
  const int step = row == 0 ? k : k - 21;
  *sourceX = 48 * (step <= 10 ? step : 20 - step);
  *sourceY = 24 * row;
  return true;
}

void drawZyamaCore(int anim, float x, float y) { drawCore(imgEnemyDA0, zyamaCoreRects, anim, x, y); }
void drawZyamaShiroCore(int anim, float x, float y) { drawCore(imgEnemyDB, shiroCoreRects, anim, x, y); }

void drawZyamaFigure(int showName, float x, float y) {
  drawFigure(drawBossBPartD, drawZyamaCore, zyamaPool[0].animCounter, "ZYAMA", -36, showName, x, y);
}
void drawZyamaShiroFigure(int showName, float x, float y) {
  drawFigure(drawBossAPartD, drawZyamaShiroCore, zyamaShiro.animCounter, "ZYAMA SHIRO", -72, showName, x, y);
}
