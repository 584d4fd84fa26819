/*
 * Draws the cast as one tall column of sprites and names, from the small enemies through the
 * bosses, map targets and pickups down to the last boss. Rows sit at fixed offsets from X and Y,
 * so moving the origin moves the whole column, and each call issues every row without testing
 * whether it is in view. The frame counters live in castAnimFrames and unmoMi.anim and go on one
 * step per call, so animation speed follows the call rate. A counter shared by several sprites is
 * stepped after the last of them is drawn, which keeps them on the same frame.
 */
#include "screens/cast_roll.h"

#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/lasubosu_sprites.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_images.h"
#include "enemies/enemy_shots.h"
#include "enemies/sea_enemies.h"
#include "enemies/squids.h"
#include "field/map_drawing.h"
#include "player/craft_sprites.h"
#include "player/pickups.h"
#include "player/kaizyou_kichi.h"
#include "player/kosame_rain.h"
#include "player/ufos.h"
#include "shell/main_loop.h"
#include "shell/text.h"

int32_t castAnimFrames[CAST_ANIM_FRAME_COUNT] = {};

// Counters that grow below their top and fall back to 0 at it...
static void stepBelow(int32_t& counter, int32_t top) { counter = counter < top ? counter + 1 : 0; }
// ...those that fall back to 0 from their top or anything above it...
static void stepUpTo(int32_t& counter, int32_t top) { counter = counter >= top ? 0 : counter + 1; }
// ...and those that fall back only from their top itself.
static void stepAt(int32_t& counter, int32_t top) { counter = counter == top ? 0 : counter + 1; }

// The name goes in as an argument to "%s", so a percent sign in it would not be read as a format.
static void drawName(float x, float y, const char* name) { drawTextB6(screenSurface, x, y, "%s", name); }

// The facility rows: SHIREITOU, KOUZYOU, KUUKOU, MINATO, SOUKO of one look.
typedef void (*FacilityChip)(int32_t state, float x, float y);
// Runs parallel to facilityNames: five kinds for look A, then B, then C. The order matters, since
// drawCastRoll picks the name offset by index modulo 5.
static const FacilityChip facilityChips[15] = {
    drawMapTargetA0, drawMapTargetA1, drawMapTargetA2, drawMapTargetA3, drawMapTargetA4,
    drawMapTargetB0, drawMapTargetB1, drawMapTargetB2, drawMapTargetB3, drawMapTargetB4,
    drawMapTargetC0, drawMapTargetC1, drawMapTargetC2, drawMapTargetC3, drawMapTargetC4,
};
// clang-format off
static const char* const facilityNames[15] = {
    "SHIREITOU A", "KOUZYOU A", "KUUKOU A", "MINATO A", "SOUKO A",
    "SHIREITOU B", "KOUZYOU B", "KUUKOU B", "MINATO B", "SOUKO B",
    "SHIREITOU C", "KOUZYOU C", "KUUKOU C", "MINATO C", "SOUKO C",
};
// clang-format on
static const float facilityNameDx[5] = {72, 60, 54, 54, 48};
static const FacilityChip isekiChips[5] = {drawMapTargetI0, drawMapTargetI1, drawMapTargetI2, drawMapTargetI3,
                                           drawMapTargetI4};
static const char* const isekiNames[5] = {"ISEKI A", "ISEKI B", "ISEKI C", "ISEKI D", "ISEKI E"};

typedef void (*CrawlerSegment)(uint16_t row, float x, float y, float angleDeg);
// Four segments one under the other, facing up, and the name beside the first.
static void drawCrawler(CrawlerSegment segment, uint16_t rowStep, float x, float y, float step, const char* name,
                        float nameX) {
  // Both the sheet row and the height grow with the segment: HEBI, with 24 for each, uses rows 0,
  // 24, 48 and 72 at the same distances below y.
  for (int i = 0; i < 4; ++i) segment(uint16_t(rowStep * i), x, y + step * float(i), 270);
  drawName(nameX, y, name);
}

// Name offsets to the left of X mostly follow 6 per character plus 6, so names of different length
// end at one column: DANGO has 5 * 6 + 6 = 36 and HAYABUSA 8 * 6 + 6 = 54.
void drawCastRoll(float X, float Y) {
  int32_t* c = castAnimFrames;

  drawDangoSprite(c[0], X, Y);
  drawName(X - 36, Y, "DANGO");
  // The top itself is shown, so this cycle is 0 to 318, or 319 calls long.
  stepBelow(c[0], 318);
  drawHoshiSprite(c[1], X, Y + 30);
  drawName(X - 36, Y + 30, "HOSHI");
  stepBelow(c[1], 40);
  drawOtoriASprite(c[2], X, Y + 60);
  drawName(X - 36, Y + 60, "OTORI");
  drawOtoriBSprite(c[2], X, Y + 90);
  drawName(X - 36, Y + 90, "OTORI");
  // Stepped once for both OTORI rows. On integers stepUpTo counts just as stepBelow does, here 0
  // to 22.
  stepUpTo(c[2], 22);
  drawZakoSprite(X, Y + 120, 270);
  drawName(X - 30, Y + 120, "ZAKO");
  drawHayabusaSprite(X, Y + 150, 270);
  drawName(X - 54, Y + 150, "HAYABUSA");
  drawManziSprite(c[3], X, Y + 180);
  drawName(X - 36, Y + 180, "MANZI");
  stepUpTo(c[3], 7);
  drawSakanaSprite(c[4], X, Y + 210, 270);
  drawName(X - 42, Y + 210, "SAKANA");
  drawMushiSprite(X, Y + 240, 270);
  drawName(X - 36, Y + 240, "MUSHI");
  drawKurageSprite(c[4], X, Y + 270);
  drawName(X - 42, Y + 270, "KURAGE");
  // SAKANA and KURAGE share this counter, so the step waits until both are drawn.
  stepBelow(c[4], 41);

  drawZyamaFigure(1, X - 48, Y + 300);
  drawZyamaShiroFigure(1, X - 48, Y + 354);
  drawSuFigure(1, X - 24, Y + 408);
  drawShiroSuFigure(1, X - 24, Y + 462);
  drawIkaFigure(1, X - 56, Y + 516);
  drawMidoriIkaFigure(1, X - 56, Y + 594);

  drawSameSprite(6, c[5], 1, X, Y + 678);
  drawName(X - 30, Y + 678, "SAME");
  drawSyachiSprite(6, c[5], 1, X - 6, Y + 708);
  drawName(X - 42, Y + 708, "SYACHI");
  drawKazikiSprite(6, c[5], 1, X - 6, Y + 750);
  drawName(X - 42, Y + 750, "KAZIKI");
  drawKuziraSprite(6, c[5], 1, X - 12, Y + 792);
  drawName(X - 42, Y + 792, "KUZIRA");
  stepUpTo(c[5], 160);

  drawCrawler(drawMukadeSegment, 12, X + 6, Y + 846, 12, "MUKADE", X - 42);
  drawCrawler(drawHebiSegment, 24, X, Y + 900, 24, "HEBI", X - 30);
  drawCrawler(drawKuroHebiSegment, 24, X, Y + 1002, 24, "KURO HEBI", X - 60);

  drawYakkaiFigure(1, X - 168, Y + 1104);
  drawShiroYakkaiFigure(1, X - 168, Y + 1206);
  // The casts drop the fraction toward zero, so the figure stays on whole coordinates while its
  // name keeps the fraction: X = 400.5 puts the figure at 280 and the name at 250.5.
  drawKame(1, int(X - 120), int(Y + 1308));
  drawName(X - 150, Y + 1308, "KAME");

  for (int j = 0; j < 15; ++j) {
    // Row 7, KUUKOU B, lands at 1392 + 210 = 1602 with name offset 54, from 7 % 5 = 2. The last
    // row is at 1812, 30 above HONKYOCHI, so adding a row means moving everything below.
    float y = Y + 1392 + float(30 * j);
    facilityChips[j](0, X, y);
    drawName(X - facilityNameDx[j % 5], y, facilityNames[j]);
  }
  drawMapTargetH(X, Y + 1842);
  drawName(X - 60, Y + 1842, "HONKYOCHI");
  drawGohreath(0, X, Y + 1872);
  drawName(X - 54, Y + 1872, "GOHREATH");
  for (int j = 0; j < 5; ++j) {
    float y = Y + 1902 + float(30 * j);
    isekiChips[j](0, X, y);
    drawName(X - 48, y, isekiNames[j]);
  }

  drawSuzakuIcon(X, Y + 2052);
  drawName(X - 42, Y + 2052, "SUZAKU");
  drawKaizyouKichiSprite(X, Y + 2082);
  drawName(X - 84, Y + 2082, "KAIZYOU KICHI");
  // A reference to the real UFO record, not a copy: the roll moves unmoMi's own frame on, and the
  // other two UFOs and the KODAIZIN are drawn from it too.
  int32_t& unmoFrame = unmoMi.anim;
  drawUnmoMiSprite(unmoFrame, X, Y + 2112);
  drawName(X - 48, Y + 2112, "UNMO MI");
  drawUnmoKikaSprite(unmoFrame, X, Y + 2142);
  drawName(X - 60, Y + 2142, "UNMO KIKA");
  drawUnmoIwaSprite(unmoFrame, X, Y + 2172);
  drawName(X - 54, Y + 2172, "UNMO IWA");
  drawKodaizinSprite(unmoFrame, X, Y + 2202);
  drawName(X - 54, Y + 2202, "KODAIZIN");
  // Wraps after 32, the last frame these sprites have.
  stepBelow(unmoFrame, 32);

  drawPickupSprite(c[7], 0, X, Y + 2232);
  drawName(X - 48, Y + 2232, "BUHIN A");
  drawPickupSprite(c[7], 48, X, Y + 2262);
  drawName(X - 48, Y + 2262, "BUHIN B");
  drawPickupSprite(c[7], 24, X, Y + 2292);
  drawName(X - 42, Y + 2292, "HAKASE");
  drawPickupSprite(c[7], 72, X, Y + 2322);
  drawName(X - 54, Y + 2322, "UTYUUZIN");
  drawBotamochiSprite(X, Y + 2352, 0);
  drawName(X - 60, Y + 2352, "BOTAMOCHI");
  drawHouzyuSprite(uint8_t(c[7]), X, Y + 2382, 0);
  drawName(X - 42, Y + 2382, "HOUZYU");
  // Held until the four pickups and the HOUZYU are drawn. The range 0 to 17 also fits the HOUZYU's
  // uint8_t cast.
  stepBelow(c[7], 17);
  drawKosameSprite(X - 24, Y + 2412);
  drawName(X - 66, Y + 2412, "KOSAME");

  drawShurikenSprite(c[8], X + 12, Y + 2490);
  drawName(X - 42, Y + 2490, "SYURIKEN");
  // stepAt wraps only on the exact top, so a counter that started above 10 would keep growing;
  // from 0 it cycles 0 to 10.
  stepAt(c[8], 10);
  drawEnemyMissileSprite(X + 12, Y + 2508, 270);
  drawName(X - 36, Y + 2508, "MISSILE");
  drawEnemyBulletSprite(c[9], X + 17, Y + 2526);
  drawName(X - 13, Y + 2526, "TAMA");
  stepAt(c[9], 5);

  drawLasubosuFigure(X - 408, Y + 2532);
  drawName(X - 414, Y + 2532, "LASUBOSU");
}
