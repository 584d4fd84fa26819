// The painters of the sprite sheets, one group per family; the table in sprite_sheets.cpp binds them
// to stems and cell geometry. Cell painters draw one cell in cell coordinates; sheet painters fill a
// whole sheet where cells are crops of one picture, strips, or overlap.
#pragma once
#include "paint.h"

using SheetPainter = void (*)(Canvas& sheet, int variant);

// Heading conventions of the blitters.
constexpr float kCraftStep = 15.0f;  // craft sheets: cell k = 15k degrees, 0 up, counter-clockwise
constexpr float kSector16 = 22.5f;   // enemy sheets: cell k = 22.5k degrees, 0 along +x, 90 down
constexpr float kSector24 = 15.0f;   // laser and ring marks: 0 along +x, 90 down

// Paints `base` (drawn facing its own reference direction) turned by deg counter-clockwise on screen.
void paintRotated(Pen& p, CellPainter base, float deg, int col, int row, int variant);

// Craft, shots, bombs, lock and scope (sprite_craft.cpp)
void paintBase(Pen& p, int col, int row, int variant);
void paintCraft(Pen& p, int col, int row, int variant);
void paintAfterburner(Pen& p, int col, int row, int variant);
void paintExhaust(Pen& p, int col, int row, int variant);
void paintShield(Pen& p, int col, int row, int variant);
void paintShot(Pen& p, int col, int row, int variant);
void paintRearShot(Pen& p, int col, int row, int variant);
void paintLaserSegment(Pen& p, int col, int row, int variant);
void paintLaserMark(Pen& p, int col, int row, int variant);
void paintBomb(Pen& p, int col, int row, int variant);  // variant 0 bomb, 1 LOVELY BOMB
void paintLockMarker(Pen& p, int col, int row, int variant);
void paintScopeMark(Pen& p, int col, int row, int variant);  // variant 0 ring A, 1 ring B, 2 pointer
void paintScopeStrips(Canvas& sheet, int variant);           // 0 A_A, 1 B_A, 2 C_B, 3 D
// Pickups and KOSAME
void paintPickup(Pen& p, int col, int row, int variant);
void paintBotamochi(Pen& p, int col, int row, int variant);
void paintHouzyu(Pen& p, int col, int row, int variant);
void paintKosame(Pen& p, int col, int row, int variant);
// Giant flyby and UFOs
void paintFlybyPanel(Canvas& sheet, int variant);      // 0..3 top row, 4..7 bottom row
void paintUfo(Pen& p, int col, int row, int variant);  // 0 MI, 1 KIKA, 2 IWA, 3 KODAIZIN

// Small enemies, ZYAMA/SU/HEBI, squids, sea enemies, projectiles (sprite_enemies.cpp)
void paintDango(Pen& p, int col, int row, int variant);
void paintHoshi(Pen& p, int col, int row, int variant);
void paintOtori(Pen& p, int col, int row, int variant);  // 0 pool A, 1 pool B
void paintZako(Pen& p, int col, int row, int variant);
void paintHayabusa(Pen& p, int col, int row, int variant);
void paintManzi(Pen& p, int col, int row, int variant);
void paintSakana(Pen& p, int col, int row, int variant);
void paintMushi(Pen& p, int col, int row, int variant);
void paintKurage(Pen& p, int col, int row, int variant);
void paintWaterRing(Pen& p, int col, int row, int variant);
void paintZyamaCore(Pen& p, int col, int row, int variant);  // 0 ZYAMA, 1 ZYAMA SHIRO
void paintZyamaBody(Pen& p, int col, int row, int variant);
void paintSuCore(Pen& p, int col, int row, int variant);   // 0 SU, 1 SHIRO SU
void paintSuShell(Pen& p, int col, int row, int variant);  // kind * 8 + shell index 0..7
void paintSuNest(Pen& p, int col, int row, int variant);
void paintCrawler(Pen& p, int col, int row, int variant);  // 0 KURO HEBI, 1 HEBI, 2 MUKADE
void paintSquidGallery(Pen& p, int col, int row, int variant);
void paintSquidBase(Pen& p, int col, int row, int variant);
void paintSquidPart(Pen& p, int col, int row, int variant);  // kind * 5 + part (0 body, 1..4 arms)
void paintWake(Pen& p, int col, int row, int variant);
void paintSeaShip(Pen& p, int col, int row, int variant);  // 0 SAME, 1 SYACHI, 2 KAZIKI, 3 KUZIRA
void paintShuriken(Pen& p, int col, int row, int variant);
void paintEnemyBulletSheet(Canvas& sheet, int variant);
void paintEnemyMissile(Pen& p, int col, int row, int variant);
void paintMissileSmoke(Pen& p, int col, int row, int variant);
void paintHanagataSheet(Canvas& sheet, int variant);
void paintHanagataTrail(Pen& p, int col, int row, int variant);

// Carriers, KAME, LASUBOSU and the appearance animations (sprite_bosses.cpp)
void paintCarrierCore(Pen& p, int col, int row, int variant);  // variant 0 SHIRO YAKKAI, 1 YAKKAI
void paintCarrierPlate(Pen& p, int col, int row, int variant);
void paintCarrierBlock(Pen& p, int col, int row, int variant);
void paintCarrierBay(Pen& p, int col, int row, int variant);
void paintCarrierTurret(Pen& p, int col, int row, int variant);
void paintCarrierLauncher(Pen& p, int col, int row, int variant);
void paintCarrierBody(Pen& p, int col, int row, int variant);
void paintCarrierLayers(Canvas& sheet, int variant);  // 0 the six blinking layers, 1 the last layer
void paintKame(Canvas& sheet, int variant);           // 0..9: plates A-F, lights G, hatches H, bays I, glow x
void paintLasubosu(Canvas& sheet, int variant);       // 0..14 tile sheets A-O, 15 the core P
void paintAppearance(Canvas& sheet, int variant);     // 0 A, 1 B, 2 MS, 3 Cari, 4 CariC, 5 Boss, 6 ExB4

// Hits, explosions, smoke and weather (sprite_effects.cpp)
void paintHit(Pen& p, int col, int row, int variant);  // 0..8: A B C D E F G H K
void paintAir(Pen& p, int col, int row, int variant);  // set * 8 + picture
