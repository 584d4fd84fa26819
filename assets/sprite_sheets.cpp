// The sprite half of the image sheets: one table row per sheet, painted cell by cell (supersampled)
// or whole, and written as an RGBA PNG under its data/<stem>.dat name.
#include <cstdio>
#include <string>

#include "data_files.h"
#include "generator.h"
#include "sprite_families.h"

namespace {

// Turns a table of sprite sheets into image files. Each row binds a file stem to a cell size, a
// grid and one painter; generateSpriteSheets walks the rows, paintSheet builds the canvas for one
// row, and the result goes straight to disk before the next row starts. A row takes one of two
// paths: its sheet painter fills the canvas in one call, or its cell painter is run once per grid
// cell and the finished cells are copied side by side. paintRotated stands apart from that walk,
// as a helper with which painters turn a picture drawn in one fixed direction.
struct SpriteSheet {
  // Becomes the file name, so it has to be unique in the table: two rows with the same stem would
  // both be written to the same path.
  const char* stem;
  // Size in final pixels, after the supersampled picture has been filtered down; raising scale
  // does not change it.
  int cellW, cellH;  // one cell; a whole-sheet painter gets cols x rows of them
  // Columns run along x and rows along y. With 24 x 24 cells, 24 columns and 7 rows (ImgKemu) the
  // sheet is 576 x 168 pixels.
  int cols, rows;
  // A 24 x 24 cell at scale 4 is painted on 96 x 96 pixels and then averaged down, which smooths
  // its edges. Small cells mostly take a higher factor, such as 6 for 10 x 10, and large ones a
  // lower one, such as 2 for 96 x 96. Rows with a sheet painter never have it read and carry 1.
  int scale;           // supersampling of the cell painter
  // Used only when sheet is null, and called without a check of its own, so a row without a sheet
  // painter must name a cell painter.
  CellPainter cell;    // either a cell painter ...
  // Takes precedence when set. It receives only the canvas and the variant, so it must know for
  // itself how the sheet is divided into cells.
  SheetPainter sheet;  // ... or a painter of the whole sheet
  // Passed to the painter unchanged, and its meaning belongs to that painter. Some pack two
  // numbers into it: ImgAirD3 is set 3, picture 3, so 3 * 8 + 3 = 27, and ImgEnemyFb4 is kind 1,
  // part 3, so 1 * 5 + 3 = 8.
  int variant;
};

// Values are matched to the fields by position. Swapping the two painter columns does not compile,
// because their function types differ, but swapped integers go unnoticed and yield a wrongly cut
// sheet. Each row sets one painter and leaves the other null. Several rows may share a painter and
// differ in variant, and sometimes in cell size too, as the ImgHit rows do, so such a painter has
// to cope with each size listed for it. A new row is picked up by the generator loop without
// further registration.
const SpriteSheet kSpriteSheets[] = {
    // Craft, shots, bombs, lock and scope (sea base first)
    {"ImgBase", 24, 24, 10, 1, 4, paintBase, nullptr, 0},
    {"ImgMeA", 24, 24, 24, 1, 4, paintCraft, nullptr, 0},
    {"ImgMeB", 24, 24, 24, 1, 4, paintAfterburner, nullptr, 0},
    {"ImgKemu", 24, 24, 24, 7, 4, paintExhaust, nullptr, 0},
    {"ImgFeild", 24, 24, 24, 1, 4, paintShield, nullptr, 0},
    {"ImgShot", 24, 24, 24, 1, 4, paintShot, nullptr, 0},
    {"ImgShotB", 24, 24, 24, 1, 4, paintRearShot, nullptr, 0},
    {"ImgShotL_A", 7, 7, 24, 7, 4, paintLaserSegment, nullptr, 0},
    {"ImgShotL_B", 24, 24, 1, 1, 4, paintLaserMark, nullptr, 0},
    {"ImgBombA", 24, 24, 14, 1, 4, paintBomb, nullptr, 0},
    {"ImgBombB", 24, 24, 14, 1, 4, paintBomb, nullptr, 1},
    {"ImgBombS", 24, 24, 8, 2, 4, paintLockMarker, nullptr, 0},
    {"ImgScopeA_A", 1056, 24, 1, 1, 1, nullptr, paintScopeStrips, 0},
    {"ImgScopeA_B", 24, 24, 24, 1, 4, paintScopeMark, nullptr, 0},
    {"ImgScopeB_A", 960, 24, 1, 1, 1, nullptr, paintScopeStrips, 1},
    {"ImgScopeB_B", 24, 24, 24, 1, 4, paintScopeMark, nullptr, 1},
    {"ImgScopeC_A", 24, 24, 24, 1, 4, paintScopeMark, nullptr, 2},
    {"ImgScopeC_B", 576, 24, 1, 1, 1, nullptr, paintScopeStrips, 2},
    {"ImgScopeD", 1056, 24, 1, 1, 1, nullptr, paintScopeStrips, 3},
    // Pickups and KOSAME
    {"ImgItem0", 24, 24, 5, 4, 4, paintPickup, nullptr, 0},
    {"ImgItem1", 24, 24, 1, 1, 4, paintBotamochi, nullptr, 0},
    {"ImgItem2", 24, 24, 5, 1, 4, paintHouzyu, nullptr, 0},
    {"ImgKosame", 48, 72, 8, 2, 3, paintKosame, nullptr, 0},
    // Giant flyby and UFOs
    {"ImgExA1A1", 150, 150, 1, 1, 1, nullptr, paintFlybyPanel, 0},
    {"ImgExA1A2", 150, 150, 1, 1, 1, nullptr, paintFlybyPanel, 1},
    {"ImgExA1A3", 150, 150, 1, 1, 1, nullptr, paintFlybyPanel, 2},
    {"ImgExA1A4", 150, 150, 1, 1, 1, nullptr, paintFlybyPanel, 3},
    {"ImgExA1B1", 150, 150, 1, 1, 1, nullptr, paintFlybyPanel, 4},
    {"ImgExA1B2", 150, 150, 1, 1, 1, nullptr, paintFlybyPanel, 5},
    {"ImgExA1B3", 150, 150, 1, 1, 1, nullptr, paintFlybyPanel, 6},
    {"ImgExA1B4", 150, 150, 1, 1, 1, nullptr, paintFlybyPanel, 7},
    {"ImgExB1", 24, 24, 16, 1, 4, paintUfo, nullptr, 0},
    {"ImgExB2", 24, 24, 16, 1, 4, paintUfo, nullptr, 1},
    {"ImgExB3", 24, 24, 16, 1, 4, paintUfo, nullptr, 2},
    {"ImgExB4", 24, 24, 16, 1, 4, paintUfo, nullptr, 3},
    // Small enemies
    {"ImgEnemyA0", 24, 24, 20, 1, 4, paintDango, nullptr, 0},
    {"ImgEnemyA1", 24, 24, 20, 1, 4, paintHoshi, nullptr, 0},
    {"ImgEnemyA2", 24, 24, 11, 1, 4, paintOtori, nullptr, 0},
    {"ImgEnemyA3", 24, 24, 11, 1, 4, paintOtori, nullptr, 1},
    {"ImgEnemyB0", 24, 24, 16, 1, 4, paintZako, nullptr, 0},
    {"ImgEnemyB1", 24, 24, 16, 1, 4, paintHayabusa, nullptr, 0},
    {"ImgEnemyB2", 24, 24, 8, 1, 4, paintManzi, nullptr, 0},
    {"ImgEnemyC0", 24, 24, 16, 1, 4, paintSakana, nullptr, 0},
    {"ImgEnemyC1", 24, 24, 16, 1, 4, paintMushi, nullptr, 0},
    {"ImgEnemyC2", 24, 24, 8, 1, 4, paintKurage, nullptr, 0},
    {"ImgEnemyCx", 24, 24, 8, 1, 4, paintWaterRing, nullptr, 0},
    // ZYAMA, SU and HEBI families
    {"ImgEnemyDA0", 48, 24, 11, 2, 3, paintZyamaCore, nullptr, 0},
    {"ImgEnemyDA1", 72, 48, 1, 1, 3, paintZyamaBody, nullptr, 0},
    {"ImgEnemyDB", 48, 24, 11, 2, 3, paintZyamaCore, nullptr, 1},
    {"ImgEnemyDC0", 10, 10, 8, 1, 6, paintSuCore, nullptr, 0},
    {"ImgEnemyDC1", 24, 24, 2, 1, 4, paintSuShell, nullptr, 0},
    {"ImgEnemyDC2", 24, 24, 2, 1, 4, paintSuShell, nullptr, 1},
    {"ImgEnemyDC3", 24, 24, 2, 1, 4, paintSuShell, nullptr, 2},
    {"ImgEnemyDC4", 24, 24, 2, 1, 4, paintSuShell, nullptr, 3},
    {"ImgEnemyDC5", 24, 24, 2, 1, 4, paintSuShell, nullptr, 4},
    {"ImgEnemyDC6", 24, 24, 2, 1, 4, paintSuShell, nullptr, 5},
    {"ImgEnemyDC7", 24, 24, 2, 1, 4, paintSuShell, nullptr, 6},
    {"ImgEnemyDC8", 24, 24, 2, 1, 4, paintSuShell, nullptr, 7},
    {"ImgEnemyDC9", 48, 48, 2, 1, 3, paintSuNest, nullptr, 0},
    {"ImgEnemyDD0", 10, 10, 8, 1, 6, paintSuCore, nullptr, 1},
    {"ImgEnemyDD1", 24, 24, 2, 1, 4, paintSuShell, nullptr, 8},
    {"ImgEnemyDD2", 24, 24, 2, 1, 4, paintSuShell, nullptr, 9},
    {"ImgEnemyDD3", 24, 24, 2, 1, 4, paintSuShell, nullptr, 10},
    {"ImgEnemyDD4", 24, 24, 2, 1, 4, paintSuShell, nullptr, 11},
    {"ImgEnemyDD5", 24, 24, 2, 1, 4, paintSuShell, nullptr, 12},
    {"ImgEnemyDD6", 24, 24, 2, 1, 4, paintSuShell, nullptr, 13},
    {"ImgEnemyDD7", 24, 24, 2, 1, 4, paintSuShell, nullptr, 14},
    {"ImgEnemyDD8", 24, 24, 2, 1, 4, paintSuShell, nullptr, 15},
    {"ImgEnemyE0a", 24, 24, 16, 4, 4, paintCrawler, nullptr, 0},
    {"ImgEnemyE0b", 24, 24, 16, 4, 4, paintCrawler, nullptr, 1},
    {"ImgEnemyE1", 12, 12, 16, 4, 6, paintCrawler, nullptr, 2},
    // Squids
    {"ImgEnemyF0", 48, 48, 8, 1, 3, paintSquidGallery, nullptr, 0},
    {"ImgEnemyFa0", 48, 48, 1, 1, 3, paintSquidBase, nullptr, 0},
    {"ImgEnemyFa1", 36, 36, 8, 1, 3, paintSquidPart, nullptr, 0},
    {"ImgEnemyFa2", 36, 36, 8, 1, 3, paintSquidPart, nullptr, 1},
    {"ImgEnemyFa3", 36, 36, 8, 1, 3, paintSquidPart, nullptr, 2},
    {"ImgEnemyFa4", 24, 36, 8, 1, 3, paintSquidPart, nullptr, 3},
    {"ImgEnemyFa5", 36, 24, 8, 1, 3, paintSquidPart, nullptr, 4},
    {"ImgEnemyFb1", 36, 36, 8, 1, 3, paintSquidPart, nullptr, 5},
    {"ImgEnemyFb2", 36, 36, 8, 1, 3, paintSquidPart, nullptr, 6},
    {"ImgEnemyFb3", 36, 36, 8, 1, 3, paintSquidPart, nullptr, 7},
    {"ImgEnemyFb4", 24, 36, 8, 1, 3, paintSquidPart, nullptr, 8},
    {"ImgEnemyFb5", 36, 24, 8, 1, 3, paintSquidPart, nullptr, 9},
    // SHIRO YAKKAI (BossA) and YAKKAI (BossB)
    {"ImgBossA_A", 48, 48, 11, 2, 3, paintCarrierCore, nullptr, 0},
    {"ImgBossA_B", 48, 24, 11, 4, 3, paintCarrierPlate, nullptr, 0},
    {"ImgBossA_C", 48, 24, 11, 4, 3, paintCarrierBlock, nullptr, 0},
    {"ImgBossA_D", 24, 24, 11, 1, 4, paintCarrierBay, nullptr, 0},
    {"ImgBossA_E", 24, 12, 11, 4, 4, paintCarrierTurret, nullptr, 0},
    {"ImgBossA_F", 12, 24, 11, 4, 4, paintCarrierLauncher, nullptr, 0},
    {"ImgBossA_G", 192, 96, 1, 1, 2, paintCarrierBody, nullptr, 0},
    {"ImgBossA_Xa", 192, 96, 6, 6, 1, nullptr, paintCarrierLayers, 0},
    {"ImgBossA_Xb", 192, 96, 10, 1, 1, nullptr, paintCarrierLayers, 1},
    {"ImgBossB_A", 48, 48, 11, 2, 3, paintCarrierCore, nullptr, 1},
    {"ImgBossB_B", 48, 24, 11, 4, 3, paintCarrierPlate, nullptr, 1},
    {"ImgBossB_C", 48, 24, 11, 4, 3, paintCarrierBlock, nullptr, 1},
    {"ImgBossB_D", 24, 24, 11, 1, 4, paintCarrierBay, nullptr, 1},
    {"ImgBossB_E", 24, 12, 11, 4, 4, paintCarrierTurret, nullptr, 1},
    {"ImgBossB_F", 12, 24, 11, 4, 4, paintCarrierLauncher, nullptr, 1},
    // Appearance (materialise) animations
    {"ImgStartEneA", 24, 24, 6, 4, 1, nullptr, paintAppearance, 0},
    {"ImgStartEneB", 24, 24, 6, 5, 1, nullptr, paintAppearance, 1},
    {"ImgStartEneMS", 11, 11, 6, 2, 1, nullptr, paintAppearance, 2},
    {"ImgStartEneCari", 72, 48, 8, 1, 1, nullptr, paintAppearance, 3},
    {"ImgStartEneCariC", 48, 48, 8, 1, 1, nullptr, paintAppearance, 4},
    {"ImgStartEneBoss", 192, 96, 8, 1, 1, nullptr, paintAppearance, 5},
    {"ImgStartExB4", 24, 24, 8, 1, 1, nullptr, paintAppearance, 6},
    // Hits, explosions, smoke
    {"ImgHitA", 48, 48, 7, 1, 3, paintHit, nullptr, 0},
    {"ImgHitB", 48, 48, 14, 1, 3, paintHit, nullptr, 1},
    {"ImgHitC", 48, 48, 14, 1, 3, paintHit, nullptr, 2},
    {"ImgHitD", 48, 48, 14, 1, 3, paintHit, nullptr, 3},
    {"ImgHitE", 48, 48, 15, 1, 3, paintHit, nullptr, 4},
    {"ImgHitF", 48, 48, 14, 1, 3, paintHit, nullptr, 5},
    {"ImgHitG", 24, 24, 13, 1, 4, paintHit, nullptr, 6},
    {"ImgHitH", 24, 24, 13, 1, 4, paintHit, nullptr, 7},
    {"ImgHitK", 24, 24, 9, 1, 4, paintHit, nullptr, 8},
    // KAME boss
    {"ImgBossC_A", 48, 24, 1, 10, 1, nullptr, paintKame, 0},
    {"ImgBossC_B", 36, 48, 10, 1, 1, nullptr, paintKame, 1},
    {"ImgBossC_C", 36, 32, 1, 10, 1, nullptr, paintKame, 2},
    {"ImgBossC_D", 48, 12, 1, 10, 1, nullptr, paintKame, 3},
    {"ImgBossC_E", 62, 24, 1, 20, 1, nullptr, paintKame, 4},
    {"ImgBossC_F", 24, 24, 10, 2, 1, nullptr, paintKame, 5},
    {"ImgBossC_G", 3, 8, 9, 2, 1, nullptr, paintKame, 6},
    {"ImgBossC_H", 6, 6, 9, 1, 1, nullptr, paintKame, 7},
    {"ImgBossC_I", 48, 3, 1, 9, 1, nullptr, paintKame, 8},
    {"ImgBossC_x", 48, 48, 1, 4, 1, nullptr, paintKame, 9},
    // Sea enemies
    {"ImgEneGx", 36, 36, 8, 4, 3, paintWake, nullptr, 0},
    {"ImgEneG0", 24, 24, 8, 8, 4, paintSeaShip, nullptr, 0},
    {"ImgEneG1", 36, 36, 8, 8, 3, paintSeaShip, nullptr, 1},
    {"ImgEneG2", 36, 36, 8, 8, 3, paintSeaShip, nullptr, 2},
    {"ImgEneG3", 48, 48, 8, 1, 3, paintSeaShip, nullptr, 3},
    // Enemy projectiles
    {"bulletA", 12, 12, 2, 1, 6, paintShuriken, nullptr, 0},
    {"bulletB", 8, 5, 1, 1, 1, nullptr, paintEnemyBulletSheet, 0},
    {"bulletC", 11, 11, 16, 1, 6, paintEnemyMissile, nullptr, 0},
    {"bulletD", 11, 11, 8, 1, 6, paintMissileSmoke, nullptr, 0},
    // HANAGATA MISSILE
    {"ImgShotH", 24, 12, 1, 1, 1, nullptr, paintHanagataSheet, 0},
    {"ImgShotHk", 12, 12, 9, 1, 6, paintHanagataTrail, nullptr, 0},
    // Last boss LASUBOSU
    {"lasA", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 0},
    {"lasB", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 1},
    {"lasC", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 2},
    {"lasD", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 3},
    {"lasE", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 4},
    {"lasF", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 5},
    {"lasG", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 6},
    {"lasH", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 7},
    {"lasI", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 8},
    {"lasJ", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 9},
    {"lasK", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 10},
    {"lasL", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 11},
    {"lasM", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 12},
    {"lasN", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 13},
    {"lasO", 48, 48, 9, 4, 1, nullptr, paintLasubosu, 14},
    {"lasP", 48, 48, 8, 1, 1, nullptr, paintLasubosu, 15},
    // Weather particles: air and cloud (A-C), storm debris (D-F), snowflakes (G, H)
    {"ImgAirA0", 96, 96, 1, 1, 2, paintAir, nullptr, 0},
    {"ImgAirA1", 96, 96, 1, 1, 2, paintAir, nullptr, 1},
    {"ImgAirA2", 96, 96, 1, 1, 2, paintAir, nullptr, 2},
    {"ImgAirA3", 96, 96, 1, 1, 2, paintAir, nullptr, 3},
    {"ImgAirA4", 96, 96, 1, 1, 2, paintAir, nullptr, 4},
    {"ImgAirA5", 96, 96, 1, 1, 2, paintAir, nullptr, 5},
    {"ImgAirA6", 96, 96, 1, 1, 2, paintAir, nullptr, 6},
    {"ImgAirA7", 96, 96, 1, 1, 2, paintAir, nullptr, 7},
    {"ImgAirB0", 72, 72, 1, 1, 2, paintAir, nullptr, 8},
    {"ImgAirB1", 72, 72, 1, 1, 2, paintAir, nullptr, 9},
    {"ImgAirB2", 72, 72, 1, 1, 2, paintAir, nullptr, 10},
    {"ImgAirB3", 72, 72, 1, 1, 2, paintAir, nullptr, 11},
    {"ImgAirB4", 72, 72, 1, 1, 2, paintAir, nullptr, 12},
    {"ImgAirB5", 72, 72, 1, 1, 2, paintAir, nullptr, 13},
    {"ImgAirB6", 72, 72, 1, 1, 2, paintAir, nullptr, 14},
    {"ImgAirB7", 72, 72, 1, 1, 2, paintAir, nullptr, 15},
    {"ImgAirC0", 60, 60, 1, 1, 2, paintAir, nullptr, 16},
    {"ImgAirC1", 60, 60, 1, 1, 2, paintAir, nullptr, 17},
    {"ImgAirC2", 60, 60, 1, 1, 2, paintAir, nullptr, 18},
    {"ImgAirC3", 60, 60, 1, 1, 2, paintAir, nullptr, 19},
    {"ImgAirC4", 60, 60, 1, 1, 2, paintAir, nullptr, 20},
    {"ImgAirC5", 60, 60, 1, 1, 2, paintAir, nullptr, 21},
    {"ImgAirC6", 60, 60, 1, 1, 2, paintAir, nullptr, 22},
    {"ImgAirC7", 60, 60, 1, 1, 2, paintAir, nullptr, 23},
    {"ImgAirD0", 48, 48, 1, 1, 3, paintAir, nullptr, 24},
    {"ImgAirD1", 48, 48, 1, 1, 3, paintAir, nullptr, 25},
    {"ImgAirD2", 48, 48, 1, 1, 3, paintAir, nullptr, 26},
    {"ImgAirD3", 48, 48, 1, 1, 3, paintAir, nullptr, 27},
    {"ImgAirD4", 48, 48, 1, 1, 3, paintAir, nullptr, 28},
    {"ImgAirD5", 48, 48, 1, 1, 3, paintAir, nullptr, 29},
    {"ImgAirD6", 48, 48, 1, 1, 3, paintAir, nullptr, 30},
    {"ImgAirD7", 48, 48, 1, 1, 3, paintAir, nullptr, 31},
    {"ImgAirE0", 36, 36, 1, 1, 3, paintAir, nullptr, 32},
    {"ImgAirE1", 36, 36, 1, 1, 3, paintAir, nullptr, 33},
    {"ImgAirE2", 36, 36, 1, 1, 3, paintAir, nullptr, 34},
    {"ImgAirE3", 36, 36, 1, 1, 3, paintAir, nullptr, 35},
    {"ImgAirE4", 36, 36, 1, 1, 3, paintAir, nullptr, 36},
    {"ImgAirE5", 36, 36, 1, 1, 3, paintAir, nullptr, 37},
    {"ImgAirE6", 36, 36, 1, 1, 3, paintAir, nullptr, 38},
    {"ImgAirE7", 36, 36, 1, 1, 3, paintAir, nullptr, 39},
    {"ImgAirF0", 24, 24, 1, 1, 3, paintAir, nullptr, 40},
    {"ImgAirF1", 24, 24, 1, 1, 3, paintAir, nullptr, 41},
    {"ImgAirF2", 24, 24, 1, 1, 3, paintAir, nullptr, 42},
    {"ImgAirF3", 24, 24, 1, 1, 3, paintAir, nullptr, 43},
    {"ImgAirF4", 24, 24, 1, 1, 3, paintAir, nullptr, 44},
    {"ImgAirF5", 24, 24, 1, 1, 3, paintAir, nullptr, 45},
    {"ImgAirF6", 24, 24, 1, 1, 3, paintAir, nullptr, 46},
    {"ImgAirF7", 24, 24, 1, 1, 3, paintAir, nullptr, 47},
    {"ImgAirG0", 12, 12, 1, 1, 6, paintAir, nullptr, 48},
    {"ImgAirG1", 12, 12, 1, 1, 6, paintAir, nullptr, 49},
    {"ImgAirG2", 12, 12, 1, 1, 6, paintAir, nullptr, 50},
    {"ImgAirG3", 12, 12, 1, 1, 6, paintAir, nullptr, 51},
    {"ImgAirG4", 12, 12, 1, 1, 6, paintAir, nullptr, 52},
    {"ImgAirG5", 12, 12, 1, 1, 6, paintAir, nullptr, 53},
    {"ImgAirG6", 12, 12, 1, 1, 6, paintAir, nullptr, 54},
    {"ImgAirG7", 12, 12, 1, 1, 6, paintAir, nullptr, 55},
    {"ImgAirH0", 8, 8, 1, 1, 6, paintAir, nullptr, 56},
    {"ImgAirH1", 8, 8, 1, 1, 6, paintAir, nullptr, 57},
    {"ImgAirH2", 8, 8, 1, 1, 6, paintAir, nullptr, 58},
    {"ImgAirH3", 8, 8, 1, 1, 6, paintAir, nullptr, 59},
    {"ImgAirH4", 8, 8, 1, 1, 6, paintAir, nullptr, 60},
    {"ImgAirH5", 8, 8, 1, 1, 6, paintAir, nullptr, 61},
    {"ImgAirH6", 8, 8, 1, 1, 6, paintAir, nullptr, 62},
    {"ImgAirH7", 8, 8, 1, 1, 6, paintAir, nullptr, 63},
};

// Returns the finished sheet at its final size, cellW * cols by cellH * rows, whichever kind of
// painter the row names.
Canvas paintSheet(const SpriteSheet& s) {
  Canvas sheet(s.cellW * s.cols, s.cellH * s.rows);
  // A whole-sheet painter draws directly in final sheet pixels. No supersampling or cell clipping
  // happens on this path, so smooth edges and cell borders are its own concern.
  if (s.sheet) {
    s.sheet(sheet, s.variant);
    return sheet;
  }
  // Each cell gets the same variant and differs only in column and row, from which the painter
  // works out its heading or animation frame.
  for (int r = 0; r < s.rows; ++r)
    for (int c = 0; c < s.cols; ++c) {
      // Every cell is painted on a canvas of its own, so a shape that reaches past the cell border
      // is cut off there instead of spilling into the neighbouring cell.
      Canvas cell = paintCell(s.cell, s.cellW, s.cellH, s.scale, c, r, s.variant);
      // Plain assignment, not blending, so the cell's alpha reaches the sheet unchanged. For 24 x
      // 24 cells, column 5 of row 2 starts at pixel (120, 48).
      for (int y = 0; y < s.cellH; ++y)
        for (int x = 0; x < s.cellW; ++x) sheet.at(c * s.cellW + x, r * s.cellH + y) = cell.at(x, y);
    }
  return sheet;
}

}  // namespace

// Lets a painter draw its figure once and get every heading by turning it. The angle is
// counter-clockwise, so craft sheets can pass column * kCraftStep for a figure drawn pointing up:
// cell 6 gives 90 degrees and points left. Enemy headings run clockwise on screen, so a figure
// drawn along +x needs the negated angle: cell 4 is -90 and points down. It lies outside the
// unnamed namespace because painters in other source files call it.
void paintRotated(Pen& p, CellPainter base, float deg, int col, int row, int variant) {
  // The figure goes onto a separate canvas first, so that whatever p already holds is not turned
  // with it. The size is that of the enlarged canvas, not of the logical cell.
  Canvas flat(p.c.width, p.c.height);
  // Same scale and origin as p, so base draws in the coordinates it would use on p itself, even
  // when p is shifted to show a crop.
  Pen q(flat, p.s, p.ox, p.oy);
  base(q, col, row, variant);
  // The turned picture is already in the canvas pixels of p, so it goes in at (0, 0) without
  // applying the pen's scale or origin again.
  paste(p.c, rotated(flat, deg), 0, 0);
}

// Writes every sheet in the table and returns true only if all the writes succeeded. A failure
// neither stops the run nor removes files already written, and the result does not tell which
// sheet failed.
bool generateSpriteSheets(const std::string& dataDir) {
  bool ok = true;
  for (const SpriteSheet& s : kSpriteSheets) {
    // The separator is added here, so dataDir is given without a trailing slash: "data" and
    // ImgBase make data/ImgBase.dat. An empty dataDir would point at the root directory, so the
    // current one has to be passed as ".".
    std::string path = dataDir + "/" + s.stem + ".dat";
    // The write stands left of && on purpose: with ok first, short-circuit evaluation would skip
    // all sheets after the first failure. Once ok is false it stays false. The painted canvas is a
    // temporary that is gone after this statement, so the sheets do not pile up in memory.
    ok = writeDataPng(paintSheet(s), path) && ok;
  }
  return ok;
}
