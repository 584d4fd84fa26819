// Facility chips with their animation frames and ruins, the ISEKI, HONKYOCHI and GOHREATH, the rebuild
// works and the small map's palette.
#include <algorithm>
#include <cmath>

#include "chip_layout.h"
#include "paint.h"
#include "scene_painters.h"

namespace {

// Paints strips of map chips into a canvas supplied by the caller, with one animation frame per
// chip-wide column. The paint functions turn their parameter into a look, kind or variant and hand
// each cell's pixel offset to the helpers, which share no state beyond constant tables and seed
// their own random generators. Later shapes cover earlier ones, so shadows and ground come first
// and lamps or glows last. The shapes inside a cell are laid out in literal pixels for a 24-pixel
// chip.
const int kChip = MAP_CHIP_SIZE;

// Ruins read only pad and wall; the other colours matter to intact buildings.
struct FacilityLook {
  Rgba pad, wall, roof, accent, light;
};
// Looks A, B and C.
const FacilityLook kLooks[3] = {
    {{150, 154, 150, 255}, {226, 226, 216, 255}, {70, 140, 90, 255}, {210, 50, 40, 255}, {255, 240, 120, 255}},
    {{150, 130, 100, 255}, {210, 190, 150, 255}, {120, 80, 50, 255}, {60, 110, 200, 255}, {255, 220, 150, 255}},
    {{70, 76, 88, 255}, {120, 128, 140, 255}, {44, 48, 60, 255}, {240, 200, 40, 255}, {120, 240, 255, 255}},
};

// The shadow must go down first: it covers pixels 2 to 23 and the pad 1 to 22, so a one-pixel edge
// shows at the right and bottom.
void pad(Canvas& c, int ox, int oy, const FacilityLook& l) {
  fillRect(c, ox + 2, oy + 2, 22, 22, {0, 0, 0, 80});
  fillRect(c, ox + 1, oy + 1, 22, 22, l.pad);
  strokeRect(c, ox + 1, oy + 1, 22, 22, scaledColour(l.pad, 0.7f));
}

// The shadow reaches two pixels past the right and bottom, so leave room for it: a block at x 15
// with width 6 darkens up to x 22. The paler top and left edges place the light at the upper left.
void block(Canvas& c, int x, int y, int w, int h, Rgba col) {
  fillRect(c, x + 2, y + 2, w, h, {0, 0, 0, 100});
  fillRect(c, x, y, w, h, col);
  fillRect(c, x, y, w, 1, scaledColour(col, 1.25f));
  fillRect(c, x, y, 1, h, scaledColour(col, 1.15f));
}

// Frame f 0..7 of an intact facility; lit is false for look C's first frame, which is also its ruin.
void drawFacility(Canvas& c, int ox, int kind, int f, const FacilityLook& l, bool lit) {
  pad(c, ox, 0, l);
  // Runs from 0 to exactly 1, so frame 7 shows the end position of each movement.
  float t = f / 7.0f;
  Rgba light = lit ? l.light : scaledColour(l.light, 0.35f);
  switch (kind) {
    case 0: {  // SHIREITOU: a command tower with a turning radar bar
      block(c, ox + 5, 5, 14, 14, l.wall);
      block(c, ox + 8, 8, 8, 8, l.roof);
      // Half a turn is a full cycle, because the bar extends equally to both sides of the centre:
      // frame 7 lies along the same line as frame 0.
      float a = t * kPi;
      drawLine(c, ox + 12 - 6 * std::cos(a), 12 - 6 * std::sin(a), ox + 12 + 6 * std::cos(a), 12 + 6 * std::sin(a), 2,
               l.accent);
      fillCircle(c, ox + 12, 12, 1.5f, light);
      break;
    }
    case 1: {  // KOUZYOU: a saw-tooth factory with a smoking chimney
      block(c, ox + 3, 8, 18, 13, l.wall);
      for (int i = 0; i < 3; ++i)
        fillPolygon(c, {ox + 3.0f + i * 6, 8, ox + 9.0f + i * 6, 8, ox + 9.0f + i * 6, 13}, l.roof);
      block(c, ox + 16, 3, 4, 7, l.accent);
      if (lit)
        for (int k = 0; k < 3; ++k) {
          // Three puffs a third of a cycle apart; one that reaches 1 wraps back to the chimney. As
          // p grows a puff drifts left, swells from radius 1.5 towards 3.5 and fades from alpha
          // 200 towards 50.
          float p = std::fmod(t + k / 3.0f, 1.0f);
          fillCircle(c, ox + 18 - p * 6, 3 - p * 1.0f, 1.5f + p * 2, {200, 200, 200, uint8_t(200 - p * 150)});
        }
      break;
    }
    case 2: {  // KUUKOU: a runway with chasing lights and a control tower
      fillRect(c, ox + 3, 9, 18, 6, {60, 60, 66, 255});
      for (int x = 5; x < 20; x += 4) fillRect(c, ox + x, 12, 2, 1, {240, 240, 240, 255});
      // The lamps start at x 3 and end at 3 + 16 = 19; being two pixels wide, they stop on the
      // runway's last column, 20.
      int lx = 3 + int(t * 16);
      fillRect(c, ox + lx, 8, 2, 1, light);
      fillRect(c, ox + lx, 15, 2, 1, light);
      block(c, ox + 4, 17, 5, 5, l.wall);
      block(c, ox + 15, 2, 6, 5, l.roof);
      fillPolygon(c, {ox + 10.0f, 3, ox + 14.0f, 5, ox + 10.0f, 7}, l.accent);
      break;
    }
    case 3: {  // MINATO: a pier into water with a swinging crane
      fillRect(c, ox + 1, 13, 22, 10, {40, 90, 150, 255});
      fillRect(c, ox + 1, 17, 22, 1, {90, 150, 200, 255});
      block(c, ox + 3, 3, 18, 9, l.wall);
      block(c, ox + 9, 11, 5, 10, l.pad);
      fillPolygon(c, {ox + 15.0f, 15, ox + 22.0f, 15, ox + 21.0f, 20, ox + 16.0f, 20}, l.accent);
      // The quarter turn is cancelled by the one added in the next line, so the arm swings from
      // -0.8 to 0.8 radians around pointing right.
      float a = -kPi / 2 + (t - 0.5f) * 1.6f;
      drawLine(c, ox + 6, 7, ox + 6 + 11 * std::cos(a + kPi / 2), 7 + 11 * std::sin(a + kPi / 2), 1.5f, l.accent);
      fillCircle(c, ox + 6, 7, 2, l.roof);
      break;
    }
    default: {  // SOUKO: a warehouse whose door opens and closes
      block(c, ox + 3, 4, 18, 16, l.roof);
      for (int i = 0; i < 4; ++i) fillRect(c, ox + 4 + i * 4, 5, 1, 14, scaledColour(l.roof, 1.2f));
      // The dark opening is 1 pixel high in frame 0 and 7 in frame 7. Subtracting its height from
      // 19 keeps the lower edge fixed while the top rises.
      int door = 1 + int(t * 6);
      fillRect(c, ox + 9, 19 - door, 6, door, {30, 30, 36, 255});
      fillRect(c, ox + 8, 20, 8, 2, l.wall);
      fillCircle(c, ox + 5, 21, 1, light);
      break;
    }
  }
}

void drawRuin(Canvas& c, int ox, int oy, const FacilityLook& l, uint32_t seed) {
  AssetRandom rnd(seed);
  fillRect(c, ox + 2, oy + 2, 20, 20, scaledColour(l.pad, 0.5f));
  fillCircle(c, ox + 12, oy + 12, 8, {40, 32, 28, 255});
  for (int i = 0; i < 7; ++i) {
    // Chunks start at 3 to 18 and are at most 4 pixels wide, so they stay on the darkened square,
    // which ends at 21.
    int x = 3 + rnd.below(16), y = 3 + rnd.below(16);
    fillRect(c, ox + x, oy + y, 2 + rnd.below(3), 2 + rnd.below(3), scaledColour(l.wall, 0.5f + rnd.unit() * 0.3f));
  }
  // Cracks run from the centre to a point at most 10 pixels away on each axis.
  for (int i = 0; i < 3; ++i)
    drawLine(c, ox + 12, oy + 12, ox + 12 + rnd.unit() * 20 - 10, oy + 12 + rnd.unit() * 20 - 10, 1, {20, 16, 14, 255});
  fillCircle(c, ox + 11, oy + 11, 1.5f, {255, 120, 40, 255});
}

// ISEKI: four ancient buildings whose runes brighten through the animation.
void drawIseki(Canvas& c, int ox, int oy, int variant, int f, bool ruined) {
  const Rgba stone = ruined ? Rgba{120, 112, 96, 255} : Rgba{176, 166, 140, 255};
  // Alpha climbs from 80 to 248 when intact and from 60 to 186 when ruined, so both fit in eight
  // bits.
  const Rgba glow = {90, 255, 220, uint8_t(ruined ? 60 + f * 18 : 80 + f * 24)};
  // Seeded by variant and not by frame, so the rubble stays in place through all eight frames
  // instead of jumping about.
  AssetRandom rnd(4850 + variant);
  fillRect(c, ox + 2, oy + 2, 21, 21, {0, 0, 0, 70});
  fillRect(c, ox + 1, oy + 1, 22, 22, {90, 110, 70, 255});
  switch (variant) {
    case 0:  // a stepped pyramid
      // Each step is inset two pixels on every side and slightly brighter, going from 18 pixels
      // wide at the base to 6 at the top.
      for (int s = 0; s < 4; ++s)
        block(c, ox + 3 + s * 2, oy + 3 + s * 2, 18 - s * 4, 18 - s * 4, scaledColour(stone, 0.8f + s * 0.08f));
      break;
    case 1:  // a ring of standing stones
      for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        block(c, ox + 10 + int(8 * std::cos(a)), oy + 10 + int(8 * std::sin(a)), 3, 3, stone);
      }
      fillCircle(c, ox + 12, oy + 12, 3, stone);
      break;
    case 2:  // a pillared temple
      block(c, ox + 3, oy + 5, 18, 14, scaledColour(stone, 0.85f));
      for (int i = 0; i < 4; ++i) block(c, ox + 4 + i * 5, oy + 3, 2, 18, stone);
      break;
    default:  // a great head statue
      fillCircle(c, ox + 13, oy + 13, 8, {0, 0, 0, 80});
      fillCircle(c, ox + 12, oy + 12, 8, stone);
      fillRect(c, ox + 8, oy + 10, 3, 2, {40, 36, 30, 255});
      fillRect(c, ox + 13, oy + 10, 3, 2, {40, 36, 30, 255});
      break;
  }
  if (ruined)
    for (int i = 0; i < 5; ++i) {
      int x = 2 + rnd.below(18), y = 2 + rnd.below(18);
      // This patch has the ground's colour, so it looks like a bite out of the building; the
      // darker stone below it is the fallen piece. Both come before the runes, which stay
      // unbroken.
      fillRect(c, ox + x, oy + y, 3, 2, {90, 110, 70, 255});
      fillRect(c, ox + x + 1, oy + y + 3, 2, 2, scaledColour(stone, 0.7f));
    }
  // Runes.
  fillRect(c, ox + 11, oy + 6, 2, 5, glow);
  fillRect(c, ox + 9, oy + 8, 6, 1, glow);
  // The halo's alpha would be zero in frame 0, so it is skipped there.
  if (f > 0) softDisc(c, ox + 12, oy + 9, 3 + f * 0.8f, {160, 255, 230, uint8_t(f * 14)});
}

}  // namespace

// The parameter is look * 5 + kind, from 0 to 14: 13 gives look 2, kind 3, the MINATO of look C.
void paintFacilitySheet(Canvas& c, int param) {
  int look = param / 5, kind = param % 5;
  const FacilityLook& l = kLooks[look];
  for (int f = 0; f < 8; ++f) drawFacility(c, f * kChip, kind, f, l, !(look == 2 && f == 0));
  // The canvas width decides whether there is a ruin: only a sheet with a ninth column gets one.
  if (c.width >= 9 * kChip) drawRuin(c, 8 * kChip, 0, l, 4700 + param);
}

void paintIsekiSheet(Canvas& c, int variant) {
  if (variant == 4) {  // SOUKO of the ruin look: a stone storehouse, and its rubble
    const FacilityLook stone = {
        {120, 126, 96, 255}, {186, 176, 150, 255}, {130, 110, 90, 255}, {90, 255, 220, 255}, {90, 255, 220, 255}};
    pad(c, 0, 0, stone);
    block(c, 4, 4, 16, 16, stone.roof);
    for (int i = 0; i < 3; ++i) fillRect(c, 5, 7 + i * 5, 14, 1, scaledColour(stone.roof, 0.7f));
    fillRect(c, 10, 15, 4, 5, {30, 28, 24, 255});
    drawRuin(c, 0, 24, stone, 4890);
    return;
  }
  // Variants 0 to 3 fill two rows, intact above and ruined 24 pixels below, with matching frames
  // in the same column.
  for (int f = 0; f < 8; ++f) {
    drawIseki(c, f * kChip, 0, variant, f, false);
    drawIseki(c, f * kChip, 24, variant, f, true);
  }
}

void paintHonkyochiStanding(Canvas& c, int) {
  // A great dark spire whose core pulses and whose ring turns, one step per frame.
  for (int f = 0; f < 9; ++f) {
    int ox = f * kChip;
    // Dividing by 9 rather than 8 leaves out the closing position, which would repeat frame 0 when
    // the strip loops.
    float t = f / 9.0f;
    fillRect(c, ox, 0, kChip, kChip, {50, 36, 70, 255});
    fillCircle(c, ox + 13, 13, 10, {0, 0, 0, 100});
    fillCircle(c, ox + 12, 12, 10, {70, 40, 100, 255});
    for (int k = 0; k < 3; ++k) {
      // The strip covers only a third of a turn. The three orbs are 120 degrees apart, so that
      // already brings the ring back onto itself, at about 13 degrees a frame.
      float a = t * 2 * kPi / 3 + k * 2 * kPi / 3;
      fillCircle(c, ox + 12 + 8 * std::cos(a), 12 + 8 * std::sin(a), 1.8f, {200, 90, 255, 255});
    }
    float pulse = 0.5f + 0.5f * std::sin(t * 2 * kPi);
    fillCircle(c, ox + 12, 12, 5, {120, 20, 60, 255});
    softDisc(c, ox + 12, 12, 4 + pulse * 3, {255, 80, 160, uint8_t(150 + pulse * 100)});
    fillCircle(c, ox + 12, 12, 1.5f + pulse, {255, 230, 250, 255});
  }
}

void paintGohreath(Canvas& c, int) {
  // An armoured egg with one great eye: awake (two frames, the second a blink), destroyed, sleeping.
  auto shell = [&](int ox, int oy, Rgba col) {
    fillEllipse(c, ox + 13, oy + 13, 10, 9, {0, 0, 0, 90});
    fillEllipse(c, ox + 12, oy + 12, 10, 9, col);
    fillEllipse(c, ox + 9, oy + 8, 4, 3, scaledColour(col, 1.4f));
    for (int i = 0; i < 6; ++i) {
      float a = i * kPi / 3;
      fillCircle(c, ox + 12 + 9 * std::cos(a), oy + 12 + 8 * std::sin(a), 1.3f, scaledColour(col, 0.6f));
    }
  };
  const Rgba body = {120, 60, 40, 255};
  shell(0, 0, body);
  fillEllipse(c, 12, 12, 5, 4, {255, 240, 200, 255});
  fillCircle(c, 12, 12, 2.5f, {230, 20, 30, 255});
  fillCircle(c, 11, 11, 0.8f, {255, 255, 255, 255});
  shell(24, 0, body);
  fillRect(c, 24 + 7, 12, 10, 1, {40, 10, 10, 255});
  // The repeated body colours merely fill the look, since a ruin takes nothing but pad and wall
  // from it.
  drawRuin(c, 0, 24, {{90, 70, 60, 255}, body, body, body, body}, 4900);
  shell(24, 24, scaledColour(body, 0.8f));
  drawLine(c, 24 + 7, 12 + 24, 24 + 17, 12 + 24, 1.5f, {40, 10, 10, 255});
  drawLine(c, 24 + 9, 14 + 24, 24 + 15, 14 + 24, 1, {70, 30, 20, 255});
}

void paintKouzi(Canvas& c, int) {
  // Rebuild works over a ruin: scaffolding that grows with each MUSHI inside.
  const Rgba pole = {240, 200, 40, 255}, board = {180, 130, 70, 255};
  for (int f = 0; f < 4; ++f) {
    int ox = f * kChip, levels = f + 1;
    for (int lvl = 0; lvl < levels; ++lvl) {
      // Levels are 5 pixels apart and poles 5 pixels high, so the poles of neighbouring levels
      // meet without a gap: rows 17 to 21, then 12 to 16.
      int y = 20 - lvl * 5;
      fillRect(c, ox + 3, y, 18, 2, board);
      for (int x = 3; x <= 19; x += 8) fillRect(c, ox + x, y - 3, 2, 5, pole);
      drawLine(c, ox + 4, y, ox + 20, y - 4, 1, withAlpha(pole, 200));
    }
    for (int i = 0; i < 2; ++i) {
      // The two figures stand at opposite ends, x 4 and 18, and swap sides with every frame.
      float x = ox + 4 + ((f + i) % 2) * 14, y = 4 + i * 3;
      fillRect(c, int(x), int(y), 2, 3, {255, 90, 40, 255});
      fillRect(c, int(x) + 2, int(y), 1, 3, {230, 230, 230, 255});
    }
  }
}

void paintRaderStrip(Canvas& c, int) {
  // One colour per terrain class 1..22: the sheets of areas A, B, C, the storm set, the otherworld set,
  // the ruins, and the facilities in red.
  static const Rgba kClass[22] = {{96, 168, 72, 255},   {40, 110, 44, 255},  {150, 130, 96, 255},  {70, 140, 210, 255},
                                  {96, 130, 84, 255},   {50, 90, 56, 255},   {200, 200, 210, 255}, {70, 110, 170, 255},
                                  {130, 140, 150, 255}, {90, 100, 110, 255}, {180, 186, 200, 255}, {60, 130, 160, 255},
                                  {80, 96, 84, 255},    {56, 70, 60, 255},   {120, 118, 130, 255}, {70, 90, 120, 255},
                                  {140, 60, 170, 255},  {110, 40, 130, 255}, {100, 230, 240, 255}, {40, 180, 190, 255},
                                  {190, 170, 120, 255}, {255, 40, 40, 255}};
  // Class k + 1 sits in column k, so class 22 is at x 21 and the canvas must be at least 22 pixels
  // wide.
  for (int k = 0; k < 22; ++k) c.at(k, 0) = kClass[k];
}
