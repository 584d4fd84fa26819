// The painters of the scene sheets. Each fills a canvas already made at its sheet's size; param picks
// the member of its family (a quarter, a panel, a chip sheet ...), as listed in the table of scene_sheets.cpp.
#pragma once
#include "canvas.h"

using ScenePainter = void (*)(Canvas& c, int param);

// Menu pictures and campaign-map chips (scene_menu.cpp).
void paintScrollPanel(Canvas& c, int panel);  // 0..7: A1..A4, B1..B4
void paintTitleHalf(Canvas& c, int half);     // 0 left, 1 right
void paintSetUpPicture(Canvas& c, int slot);  // 0..7 in slot order
void paintResultPiece(Canvas& c, int piece);  // 0..3
void paintMissionChips(Canvas& c, int);

// Backdrops, sea, rain, sky, petals (scene_field.cpp).
void paintBackQuad(Canvas& c, int param);    // set * 4 + quarter
void paintBackAnim(Canvas& c, int param);    // set * 6 + image
void paintBackC(Canvas& c, int index);       // 0..15
void paintSeaPanel(Canvas& c, int panel);    // 0..31, row by row
void paintRainRipples(Canvas& c, int pool);  // 0 A, 1 B
void paintSkyA(Canvas& c, int piece);        // 0 AA1, 1 AA2, 2 AB1, 3 AB2
void paintSkyB(Canvas& c, int layer);        // 0..2
void paintPetal(Canvas& c, int param);       // set * 9 + kind * 3 + size
void paintFubuki(Canvas& c, int);

// Terrain, decoration and facility chips (scene_chips.cpp).
void paintTerrainSheet(Canvas& c, int param);  // set * 4 + sheet; sets in code order (Bonchi .. Iseki)
void paintTownSheet(Canvas& c, int param);     // style * 2 + half
void paintRoadSheet(Canvas& c, int param);     // style * 2 + half
void paintGroundSheet(Canvas& c, int sheet);   // 0..3
void paintFlowerSheet(Canvas& c, int);
void paintHonkyotiSheet(Canvas& c, int);
void paintFacilitySheet(Canvas& c, int param);  // look * 5 + kind, looks A, B, C
void paintIsekiSheet(Canvas& c, int variant);   // 0..3 ISEKI, 4 the ruin-look SOUKO
void paintHonkyochiStanding(Canvas& c, int);
void paintGohreath(Canvas& c, int);
void paintKouzi(Canvas& c, int);
void paintRaderStrip(Canvas& c, int);
