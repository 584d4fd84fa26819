#include "bosses/yakkai_sprites.h"

#include <SDL.h>

#include "bosses/carrier_parts.h"
#include "field/blit_cell.h"
#include "shell/image_bank.h"
#include "shell/main_loop.h"
#include "shell/text.h"

namespace {

const int KEEP = -1;           // no new cell: the source of the previous call is drawn
const int LAST_DEFINED = 122;  // 123, one past every table, shows the cell of 122
const int BLANK_X = -192;      // a source wholly left of the sheet: the blit draws nothing

int withinCycle(int anim) { return anim == LAST_DEFINED + 1 ? LAST_DEFINED : anim; }

// Eleven cells forward and back, five counts each.
int pingPongColumn(int anim) {
  anim = withinCycle(anim);
  if (anim < 5) return 0;
  if (anim <= 54) return anim / 5;
  if (anim <= 99) return 20 - anim / 5;
  if (anim <= LAST_DEFINED) return 0;
  return KEEP;
}

// Eleven cells forward and back twice, three counts each.
int bayColumn(int anim) {
  anim = withinCycle(anim);
  if (anim > LAST_DEFINED) return KEEP;
  const int m = (anim < 3 ? 0 : anim / 3) % 20;
  return m <= 10 ? m : 20 - m;
}

// The core's cell number: 0..10 along the first row, 11..20 along the second, then held on 21.
int coreCell(int anim) {
  anim = withinCycle(anim);
  if (anim < 3) return 0;
  if (anim <= 62) return anim / 3;
  if (anim <= LAST_DEFINED) return 21;
  return KEEP;
}

struct CellRects {
  SDL_Rect source;
  SDL_Rect destination;
};

// The source's column and row are written only when given; otherwise they keep their last values.
void blitKept(SDL_Surface* sheet, CellRects& rects, int sourceX, int sourceY, int width, int height, float x, float y) {
  const int keptX = sourceX == KEEP ? rects.source.x : sourceX;
  const int keptY = sourceY == KEEP ? rects.source.y : sourceY;
  rects.source.x = Sint16(keptX);
  rects.source.y = Sint16(keptY);
  blitCell(sheet, rects.source, rects.destination, keptX, keptY, width, height, x, y);
}

int columnX(int column, int width) { return column == KEEP ? KEEP : column * width; }

CellRects bossAPartARects, bossAPartBRects, bossAPartCRects, bossAPartDRects, bossAPartERects, bossAPartFRects;
CellRects bossALayerXaRects, bossALayerXbRects;
SDL_Rect bossABodyDestination;
CellRects bossBPartARects, bossBPartBRects, bossBPartCRects, bossBPartDRects, bossBPartERects, bossBPartFRects;

// The blinking layer: shown on 0..3 and 6k+1..6k+3, six stages up by 30 counts to the sixth,
// held to 376, and back down from 381; blank from 528.
int layerXaX(int anim) {
  if (anim < 0 || anim >= 528) return BLANK_X;
  if (anim <= 376) {
    const bool shown = anim <= 3 || (anim >= 373) || (anim - 1) % 6 < 3;
    if (!shown) return BLANK_X;
    const int stage = anim <= 30 ? 0 : anim <= 150 ? (anim - 1) / 30 : 5;
    return 192 * stage;
  }
  if (anim <= 380 || (anim - 381) % 6 >= 3) return BLANK_X;
  return 192 * (4 - (anim - 381) / 30);
}

int layerXbX(int anim) {
  const int k = anim < 31 ? 0 : (anim - 1) / 30;
  return 192 * (k < 9 ? k : 9);
}

}  // namespace

// ---- SHIRO YAKKAI ----

void drawBossAPartA(int anim, float x, float y) {
  // The row changes only at the start of each row's run; in between the last row set holds.
  const int a = withinCycle(anim);
  int sourceX = KEEP;
  int sourceY = KEEP;
  if (a <= 2) sourceX = 0, sourceY = 0;
  else if (a <= 32) sourceX = 48 * (a / 3);
  else if (a <= 35) sourceX = 0, sourceY = 48;
  else if (a <= 62) sourceX = 48 * ((a - 33) / 3);
  else if (a <= LAST_DEFINED) sourceX = 480;
  blitKept(imgBossA_A, bossAPartARects, sourceX, sourceY, 48, 48, x, y);
}

void drawBossAPartB(int anim, uint16_t row, float x, float y) {
  blitKept(imgBossA_B, bossAPartBRects, columnX(pingPongColumn(anim), 48), row, 48, 24, x, y);
}
void drawBossAPartC(int anim, uint16_t row, float x, float y) {
  blitKept(imgBossA_C, bossAPartCRects, columnX(pingPongColumn(anim), 48), row, 48, 24, x, y);
}
void drawBossAPartD(int anim, float x, float y) {
  blitKept(imgBossA_D, bossAPartDRects, columnX(bayColumn(anim), 24), 0, 24, 24, x, y);
}
void drawBossAPartE(int anim, uint16_t row, float x, float y) {
  blitKept(imgBossA_E, bossAPartERects, columnX(pingPongColumn(anim), 24), row, 24, 12, x, y);
}
void drawBossAPartF(int anim, uint16_t row, float x, float y) {
  blitKept(imgBossA_F, bossAPartFRects, columnX(pingPongColumn(anim), 12), row, 12, 24, x, y);
}

void drawBossABody(float x, float y) { blitWhole(imgBossA_G, bossABodyDestination, x, y); }

void drawBossALayerXa(int anim, uint16_t row, float x, float y) {
  blitKept(imgBossA_Xa, bossALayerXaRects, layerXaX(anim), row, 192, 96, x, y);
}
void drawBossALayerXb(int anim, uint16_t row, float x, float y) {
  blitKept(imgBossA_Xb, bossALayerXbRects, layerXbX(anim), row, 192, 96, x, y);
}

// ---- YAKKAI ----

void drawBossBPartA(int anim, float x, float y) {
  const int cell = coreCell(anim);
  if (cell == KEEP) blitKept(imgBossB_A, bossBPartARects, KEEP, KEEP, 48, 48, x, y);
  else blitKept(imgBossB_A, bossBPartARects, 48 * (cell % 11), 48 * (cell / 11), 48, 48, x, y);
}
void drawBossBPartB(int anim, uint16_t row, float x, float y) {
  blitKept(imgBossB_B, bossBPartBRects, columnX(pingPongColumn(anim), 48), row, 48, 24, x, y);
}
void drawBossBPartC(int anim, uint16_t row, float x, float y) {
  blitKept(imgBossB_C, bossBPartCRects, columnX(pingPongColumn(anim), 48), row, 48, 24, x, y);
}
void drawBossBPartD(int anim, float x, float y) {
  if (frameParity != 0) return;
  blitKept(imgBossB_D, bossBPartDRects, columnX(bayColumn(anim), 24), 0, 24, 24, x, y);
}
void drawBossBPartE(int anim, uint16_t row, float x, float y) {
  blitKept(imgBossB_E, bossBPartERects, columnX(pingPongColumn(anim), 24), row, 24, 12, x, y);
}
void drawBossBPartF(int anim, uint16_t row, float x, float y) {
  blitKept(imgBossB_F, bossBPartFRects, columnX(pingPongColumn(anim), 12), row, 12, 24, x, y);
}

const CarrierSprites yakkaiSprites = {drawBossBPartA, drawBossBPartB, drawBossBPartC,
                                      drawBossBPartD, drawBossBPartE, drawBossBPartF};
const CarrierSprites shiroYakkaiSprites = {drawBossAPartA, drawBossAPartB, drawBossAPartC,
                                           drawBossAPartD, drawBossAPartE, drawBossAPartF};

// ---- still figures ----

namespace {

// Body and every part, whatever a live record holds, then the borrowed clock stepped.
void drawCarrierFigure(const CarrierSprites& sprites, int32_t& clock, const char* name, float nameX, int showName,
                       float x, float y) {
  drawBossABody(x, y);
  for (uint8_t piece : carrierDrawOrder) drawCarrierPiece(sprites, piece, clock, x, y);
  if (showName == 1) drawTextB6(screenSurface, nameX, y, "%s", name);
  clock = clock > LAST_DEFINED ? 0 : clock + 1;
}

}  // namespace

void drawYakkaiFigure(int showName, float x, float y) {
  drawCarrierFigure(yakkaiSprites, yakkaiPool[0].animCounter, "YAKKAI", x - 42.0f, showName, x, y);
}

void drawShiroYakkaiFigure(int showName, float x, float y) {
  drawCarrierFigure(shiroYakkaiSprites, shiroYakkai.animCounter, "SHIRO YAKKAI", x - 78.0f, showName, x, y);
}
