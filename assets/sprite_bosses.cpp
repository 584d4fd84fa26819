// The large machines: the carriers YAKKAI and SHIRO YAKKAI with their parts and arrival layers,
// the KAME fortress, the last boss's face of tiles, and the appearance animations of every enemy.
#include <algorithm>
#include <cmath>
#include <vector>

#include "sprite_families.h"

namespace {

// One palette per carrier. The part painters index kCarrier with their variant, so for them
// variant must be 0 or 1.
struct CarrierLook {
  Rgba hull, dark, trim, energy;
};
const CarrierLook kCarrier[2] = {{hex(0xe4e6ee), hex(0x7a8098), hex(0xe0b040), hex(0x60d0ff)},   // SHIRO YAKKAI
                                 {hex(0x5a5e6a), hex(0x2a2c34), hex(0xc03a2a), hex(0xff7030)}};  // YAKKAI

// Overwrites rather than blends: a transparent source pixel replaces what was in dst. Pixels that
// fall outside dst are skipped, so x and y may place src partly off the sheet.
void copyInto(Canvas& dst, const Canvas& src, int x, int y) {
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i)
      if (dst.inside(x + i, y + j)) dst.at(x + i, y + j) = src.at(i, j);
}

// The part rows are the same part seen at the four places of the carrier: mirrored across and down.
void mirrorRows(Pen& p, int row) {
  // Bit 1 of row mirrors across and bit 0 mirrors down, so row 3 does both. The flip works on the
  // whole canvas drawn so far, which is why the painters call this last; anything drawn afterwards
  // would stay unmirrored.
  if (row == 0) return;
  Canvas m = flipped(p.c, row & 2, row & 1);
  p.c = m;
}

// --- the carrier's whole figure, for the arrival layers ---

struct PartPlace {
  // Indexes both painters and sizes in carrierFigure, so the numbering here and the order of those
  // two arrays must change together.
  int kind;  // 0 core, 1 plate, 2 block, 3 bay, 4 turret, 5 launcher
  int x, y, row;
};
// Positions are top left corners in the 192 by 96 figure, and entries are pasted in this order, so
// turrets and launchers land on top of bays and blocks. Mirrored places follow from the cell size:
// the plate at 48, 24 has its row 2 twin at 192 - 48 - 48 = 96 and its row 1 twin at 96 - 24 - 24
// = 48.
const PartPlace kCarrierParts[] = {
    {3, 12, 0, 0},   {3, 12, 72, 0},  {3, 156, 0, 0},  {3, 156, 72, 0}, {3, 48, 12, 0},  {3, 48, 60, 0},
    {3, 120, 12, 0}, {3, 120, 60, 0}, {0, 72, 24, 0},  {1, 48, 24, 0},  {1, 48, 48, 1},  {1, 96, 24, 2},
    {1, 96, 48, 3},  {2, 12, 12, 0},  {2, 12, 60, 1},  {2, 132, 12, 2}, {2, 132, 60, 3}, {4, 0, 24, 0},
    {4, 12, 12, 0},  {4, 108, 18, 0}, {4, 0, 60, 1},   {4, 12, 72, 1},  {4, 108, 66, 1}, {4, 60, 18, 2},
    {4, 156, 12, 2}, {4, 168, 24, 2}, {4, 60, 66, 3},  {4, 156, 72, 3}, {4, 168, 60, 3}, {5, 48, 0, 0},
    {5, 144, 54, 0}, {5, 48, 72, 1},  {5, 144, 18, 1}, {5, 36, 54, 2},  {5, 132, 0, 2},  {5, 36, 18, 3},
    {5, 132, 72, 3},
};

// Paints each carrier once and keeps it in a static, where a width of zero means not painted yet.
// The returned reference therefore stays valid for later calls.
const Canvas& carrierFigure(int variant) {
  static Canvas figures[2];
  Canvas& f = figures[variant];
  if (f.width) return f;
  // The body painter ignores its variant, so both carriers share one grey hull and differ just by
  // the palette of the parts pasted on it.
  f = paintCell(paintCarrierBody, 192, 96, 2, 0, 0, 0);
  static const CellPainter painters[6] = {paintCarrierCore, paintCarrierPlate,  paintCarrierBlock,
                                          paintCarrierBay,  paintCarrierTurret, paintCarrierLauncher};
  static const int sizes[6][2] = {{48, 48}, {48, 24}, {48, 24}, {24, 24}, {24, 12}, {12, 24}};
  for (const PartPlace& pp : kCarrierParts) {
    // Column 0 is the shut pose of the parts, so the arriving carrier shows closed bays and vents.
    // The row goes through as the mirroring, except for the core, whose row is part of its
    // animation and is 0 here.
    Canvas cell = paintCell(painters[pp.kind], sizes[pp.kind][0], sizes[pp.kind][1], 2, 0, pp.row, variant);
    paste(f, cell, pp.x, pp.y);
  }
  return f;
}

// --- KAME: one picture of the whole fortress per look, cut into its plates ---

const Canvas& kameHull(int look) {  // 0..7 closed to open, 8 destroyed, 9 burnt out
  // One cached picture per look; paintKame cuts its large plates out of these, so a plate always
  // matches its neighbours in the same look.
  static Canvas hulls[10];
  Canvas& h = hulls[look];
  if (h.width) return h;
  // Drawn at twice the size with a pen scale of 2 and halved at the end. Coordinates below are
  // thus in the final 144 by 72 picture, the same units as the cuts in paintKame.
  Canvas hi(288, 144);
  Pen p(hi, 2);
  bool wreck = look >= 8;
  // Look 0 gives 0 and look 7 gives 1. The two wrecks use a fixed 0.3, which leaves their hatches
  // ajar, with a slit 2.4 + 6.4 * 0.3 = 4.32 high.
  float open = wreck ? 0.3f : look / 7.0f;
  Rgba shell = hex(0x3a7a4a), rim = hex(0x1e4428), skin = hex(0x8aa060), glowC = hex(0xff5020);
  if (look == 8) {
    shell = hex(0x3a4a34);
    rim = hex(0x1a2218);
    skin = hex(0x5a6040);
  }
  if (look == 9) {
    shell = hex(0x2a2624);
    rim = hex(0x121010);
    skin = hex(0x3a3430);
  }
  // Flippers, head and the tail gun first, then the shell over them.
  p.poly({34, 10, 60, 1, 82, 4, 70, 16}, skin);
  p.poly({34, 62, 60, 71, 82, 68, 70, 56}, skin);
  p.poly({92, 12, 104, 7, 108, 16, 98, 22}, skin);
  p.poly({92, 60, 104, 65, 108, 56, 98, 50}, skin);
  p.ellipse(12, 36, 11, 8, rim);
  p.ellipse(12, 36, 10, 7, skin);
  p.circle(7, 32, 1.6f, look == 9 ? hex(0x303030) : hex(0xffe040));
  p.circle(7, 40, 1.6f, look == 9 ? hex(0x303030) : hex(0xffe040));
  p.rect(110, 32.5f, 34, 7, rim);
  p.rect(112, 34, 31, 4, hex(0x707070));
  p.ellipse(68, 36, 48, 30, rim);
  p.ellipse(68, 36, 46, 28, shell);
  // Scutes: a ring of plates round a central one, each with a hatch that opens.
  std::vector<std::pair<float, float>> scutes = {{68, 36}};
  // Six centres 60 degrees apart, starting at 30, on an ellipse of 30 by 17 so that the ring
  // follows the flattened shell. For k = 1 the angle is 90 degrees and the centre is 68, 53.
  for (int k = 0; k < 6; ++k)
    scutes.push_back({68 + 30 * std::cos(k * kPi / 3 + kPi / 6), 36 + 17 * std::sin(k * kPi / 3 + kPi / 6)});
  for (auto [sx, sy] : scutes) {
    p.star(sx, sy, 11, 9.5f, 6, 0, rim);
    p.star(sx, sy, 9.6f, 8.3f, 6, 0, shade(shell, 1.15f));
    // Strictly greater, so look 0 shows no slit at all. The slit grows evenly up and down from the
    // centre: at look 7 it starts 4.4 above sy and is 8.8 high.
    if (open > 0) {
      p.rect(sx - 6, sy - 1.2f - 3.2f * open, 12, 2.4f + 6.4f * open, hex(0x200c08));
      if (!wreck) p.glow(sx, sy, 4 + 5 * open, alphaScaled(glowC, 0.4f + 0.6f * open));
    }
  }
  p.line(20, 36, 116, 36, 1.0f, alphaScaled(rim, 0.6f));
  if (wreck) {
    // The seed depends on the look, 253 for look 8 and 284 for look 9, so the two wrecks do not
    // share a seed for their cracks.
    AssetRandom rnd(look * 31u + 5u);
    for (int k = 0; k < 9; ++k) {  // cracks and scorch marks
      float x = 30 + rnd.unit() * 80, y = 14 + rnd.unit() * 44;
      p.line(x, y, x + rnd.unit() * 14 - 7, y + rnd.unit() * 12 - 6, 1.2f, hex(0x0c0a08));
      p.glow(x, y, 5, look == 8 ? hex(0xff8030, 160) : hex(0x000000, 120));
    }
  }
  h = downsampled(hi, 2);
  return h;
}

// Handles variants 6 to 9. Frames 0 to 7 run the animation and frame 8 is the broken state, except
// for variant 9, which has four frames and no broken one.
void kameSmallPart(Canvas& sheet, int variant) {
  // Cell sizes by variant: 6 is 3 by 8, 7 is 6 by 6, 8 is 48 by 3 and 9 is 48 by 48. The same
  // sizes set the spacing on the sheet further down.
  int cw = variant == 6 ? 3 : variant == 7 ? 6 : 48, ch = variant == 6 ? 8 : variant == 7 ? 6 : variant == 8 ? 3 : 48;
  int cells = variant == 9 ? 4 : 9, rows = variant == 6 ? 2 : 1;
  for (int r = 0; r < rows; ++r)
    for (int i = 0; i < cells; ++i) {
      // These cells are a few pixels across, so they are drawn six times larger and averaged down
      // to keep fractional edges such as 0.6 visible as soft pixels.
      const int S = 6;
      Canvas hi(cw * S, ch * S);
      Pen p(hi, S);
      // Clamped so that frame 7 is exactly 1 and the broken frame 8 stays in range instead of
      // reaching 8 / 7.
      float t = std::min(i, 7) / 7.0f;
      bool broken = i == 8;
      if (variant == 6) {  // light rows: a lamp that fills rising (row 0) or falling (row 1)
        p.rect(0, 0, 3, 8, hex(0x202428));
        if (!broken) {
          float lit = 8 * t;
          // Row 0 keeps the bottom edge fixed and row 1 the top edge. At frame 7 lit is 8, so both
          // fill the lamp from end to end.
          p.rect(0.5f, r == 0 ? 8 - lit : 0, 2, lit, hex(0x60ff90));
        } else {
          p.rect(0.5f, 3, 2, 2, hex(0x502010));
        }
      } else if (variant == 7) {  // hatches
        p.rect(0, 0, 6, 6, hex(0x1e4428));
        p.rect(0.6f, 0.6f, 4.8f, 4.8f, broken ? hex(0x2a2420) : hex(0x5a8a5a));
        if (!broken) {
          // The opening widens from the middle: at t = 1 it runs from 0.6 to 5.4, exactly the
          // width of the lid painted above.
          p.rect(3 - 2.4f * t, 1, 4.8f * t, 4, hex(0x200c08));
          p.glow(3, 3, 1 + 2.5f * t, alphaScaled(hex(0xff5020), t));
        }
      } else if (variant == 8) {  // launch bays: lights run along the slot
        p.rect(0, 0, 48, 3, hex(0x1e2a22));
        for (int k = 0; k < 8; ++k) {
          // Frame i lights lamps 0 to i, so frame 0 already has one lit and frame 7 has all eight.
          bool on = !broken && (k <= i);
          p.rect(2 + 6 * k, 0.8f, 3.5f, 1.4f, on ? hex(0xffd040) : hex(0x3a3a30));
        }
      } else {  // engine glow, four brightness steps
        float b = (i + 1) / 4.0f;
        p.glow(24, 24, 12 + 10 * b, alphaScaled(hex(0x40c0ff), 0.35f + 0.5f * b), 1.3f);
        p.glow(24, 24, 6 + 5 * b, alphaScaled(hex(0xe8ffff), 0.5f + 0.5f * b), 1.5f);
      }
      Canvas cell = downsampled(hi, S);
      // Variants 8 and 9 stack their cells down the sheet; 6 and 7 run across it, with variant 6
      // using a second row for the falling lamp.
      int x = variant == 8 || variant == 9 ? 0 : i * cw, y = variant == 8 || variant == 9 ? i * ch : r * ch;
      copyInto(sheet, cell, x, y);
    }
}

// --- LASUBOSU: one face of 61 tiles ---

const int kLasPart0[15][2] = {{144, 0},  {192, 0}, {240, 0},  {48, 48},  {96, 48},  {144, 48},  {192, 48}, {240, 48},
                              {288, 48}, {96, 96}, {144, 96}, {192, 96}, {240, 96}, {144, 144}, {192, 144}};

// Turns a tile place by a quarter turn per part about the centre of the 432 square. Since the
// place is a top left corner, the mirror value is 432 - 48 = 384. Sheet 0 at 144, 0 goes to 384,
// 144, then 240, 384, then 0, 240. Sheet must be 0 to 14: the fifteen entries give 60 tiles, and
// the centre one is handled by the caller.
void lasTilePlace(int sheet, int part, int& x, int& y) {
  int a = kLasPart0[sheet][0], b = kLasPart0[sheet][1];
  switch (part) {
    case 0: x = a, y = b; break;
    case 1: x = 384 - b, y = a; break;
    case 2: x = 384 - a, y = 384 - b; break;
    default: x = b, y = 384 - a; break;
  }
}

const Canvas& lasFace(int frame, bool fallen) {
  // Slots 0 to 7 hold the live frames and slot 8 the fallen face. That slot ignores the frame
  // number, so the first fallen call decides the expression that is kept; paintLasubosu passes 0,
  // the narrowest mouth.
  static Canvas faces[9];
  Canvas& f = faces[fallen ? 8 : frame];
  if (f.width) return f;
  f = Canvas(432, 432);
  Pen p(f, 1);
  float t = frame / 7.0f;
  Rgba skin = hex(0x8a7aa8), dark = hex(0x3a2e52), light = hex(0xc8b8e8),
       glowC = mixColour(hex(0xff4060), hex(0xffe060), t);
  // The mask fills the diamond of the formation; its features sit across many tiles.
  p.poly({216, -4, 340, 40, 436, 216, 340, 392, 216, 436, 92, 392, -4, 216, 92, 40}, dark);
  p.poly({216, 8, 330, 50, 424, 216, 330, 382, 216, 424, 102, 382, 8, 216, 102, 50}, skin);
  p.poly({216, 0, 176, 60, 256, 60}, light);  // crown
  p.poly({150, 10, 176, 70, 130, 60}, light);
  p.poly({282, 10, 256, 70, 302, 60}, light);
  for (int side = -1; side <= 1; side += 2) {
    // The eyes sit at x = 138 and 294. Multiplying offsets by side mirrors the slanted brow and
    // cheek lines, so both halves come from one set of numbers.
    float ex = 216 + side * 78;
    p.poly({ex - 46, 128.0f, ex + 46, 128.0f + side * 0.0f, ex + side * 40, 112, ex - side * 40, 116}, dark);  // brow
    p.ellipse(ex, 168, 42, 24, dark);
    // The opening grows from 7 to 20 in half height and stays inside the 24 of the dark ellipse
    // before it, so the socket keeps a rim even when wide open.
    p.ellipse(ex, 168, 38, 20 * (0.35f + 0.65f * t), hex(0x120a1c));
    p.glow(ex, 168, 30 + 14 * t, alphaScaled(glowC, 0.4f + 0.6f * t));
    p.ellipse(ex, 168, 10 + 6 * t, 8 + 6 * t, alphaScaled(hex(0xffffff), 0.5f + 0.5f * t));
    p.line(ex + side * 20, 200, ex + side * 50, 300, 6, alphaScaled(dark, 0.6f));  // cheek lines
  }
  p.poly({216, 190, 190, 262, 242, 262}, shade(skin, 1.2f));
  p.glow(216, 216, 34, alphaScaled(glowC, 0.5f + 0.5f * t));  // the core jewel at the centre
  // Eight frames of 11.25 degrees make 90, after which a four pointed star looks the same, so the
  // jewel turns on smoothly when the loop restarts.
  p.star(216, 216, 20, 12, 4, 45 + 11.25f * frame, hex(0xfff0ff));
  float mouth = 10 + 28 * t;
  p.ellipse(216, 318, 72, mouth, dark);
  p.ellipse(216, 318, 64, mouth * 0.8f, hex(0x200818));
  p.glow(216, 318, 40 + 20 * t, alphaScaled(glowC, 0.3f + 0.5f * t));
  // Seven teeth hang from the upper lip and scale with the mouth. Fully open, mouth is 38, so they
  // reach from about y = 288 to 310.
  for (int k = -3; k <= 3; ++k)
    p.poly({216.0f + 18 * k - 7, 318 - mouth * 0.8f, 216.0f + 18 * k + 7, 318 - mouth * 0.8f, 216.0f + 18 * k,
            318 - mouth * 0.2f},
           light);
  // Tile seams, so the face reads as built of plates.
  for (int k = 0; k <= 9; ++k) {
    // A seam is two pixels wide and centred on a multiple of 48, so when the tiles are cut each
    // side of the joint carries one pixel of it.
    p.rect(48 * k - 1, 0, 2, 432, alphaScaled(dark, 0.55f));
    p.rect(0, 48 * k - 1, 432, 2, alphaScaled(dark, 0.55f));
  }
  if (fallen) {  // a fallen tile is dead stone: grey, dim and cracked
    // Tinting comes after the features and seams so that they grey together; the cracks are drawn
    // later and keep their own colour.
    tint(f, hex(0x404048), 0.65f);
    AssetRandom rnd(99);
    for (int k = 0; k < 120; ++k) {
      float x = rnd.unit() * 432, y = rnd.unit() * 432;
      p.line(x, y, x + rnd.unit() * 30 - 15, y + rnd.unit() * 30 - 15, 2, hex(0x18181c));
    }
  }
  return f;
}

Canvas stageOf(const Canvas& full, int stage, int stages, Rgba glowColour, uint32_t seed) {
  // Stage 0 starts at 0.12 so the first frame is not empty, and the last stage is exactly 1, the
  // finished figure. With six stages, stage 3 gives 0.12 + 0.88 * 3 / 5 = 0.648. The test for a
  // single stage avoids dividing by zero.
  float t = stages > 1 ? 0.12f + 0.88f * stage / (stages - 1) : 1.0f;
  return materialised(full, t, glowColour, seed);
}
}  // namespace

void paintCarrierCore(Pen& p, int col, int row, int variant) {
  const CarrierLook& L = kCarrier[variant];
  // Here row is the second half of the animation, not a mirroring: cells 0 to 10 are row 0 and 11
  // to 21 are row 1. Row 1, column 10 gives 21 / 21 = 1.
  float t = (row * 11 + col) / 21.0f;  // runs once from shut to fully charged, then holds
  p.star(24, 24, 23, 21, 8, 22.5f, L.dark);
  p.star(24, 24, 21, 19, 8, 22.5f, L.hull);
  p.circle(24, 24, 15, L.dark);
  p.circle(24, 24, 13.5f, hex(0x101018));
  p.glow(24, 24, 6 + 12 * t, alphaScaled(L.energy, 0.3f + 0.7f * t));
  for (int k = 0; k < 6; ++k) {  // iris blades slide back as it opens
    // The inner ends move out from radius 4 to 12 while turning 90 degrees, and the outer ends
    // stay at 13. The blades therefore shorten as they swing and uncover the glow.
    float a = (60.0f * k + 90 * t) * kPi / 180.0f, r = 4 + 8 * t;
    p.line(24 + r * std::cos(a), 24 + r * std::sin(a), 24 + 13 * std::cos(a + 0.6f), 24 + 13 * std::sin(a + 0.6f), 3,
           shade(L.hull, 0.8f));
  }
  p.circle(24, 24, 2 + 4 * t, shade(L.energy, 1.5f));
  for (int k = 0; k < 4; ++k) p.circle(24 + 18 * std::cos(k * kPi / 2), 24 + 18 * std::sin(k * kPi / 2), 1.5f, L.trim);
}

void paintCarrierPlate(Pen& p, int col, int row, int variant) {
  const CarrierLook& L = kCarrier[variant];
  float open = col / 10.0f;
  p.rect(0, 1, 48, 22, L.dark);
  p.rect(1, 2, 46, 20, L.hull);
  for (int k = 0; k < 3; ++k) {  // vent slats sliding open
    float y = 5 + 5 * k;
    // Order matters: the dark slot, then the glow, then the slat over both. The slat's right edge
    // stays at 42 while its left moves from 6 to 36, so at column 10 a stub 6 wide remains.
    p.rect(6, y, 36, 3.5f, hex(0x181820));
    p.glow(24, y + 1.75f, 3 + 16 * open, alphaScaled(L.energy, open), 2.0f);
    p.rect(6 + 30 * open, y, 36 - 30 * open, 3.5f, shade(L.hull, 0.85f));
  }
  p.rect(1, 2, 4, 20, L.trim);
  mirrorRows(p, row);
}

void paintCarrierBlock(Pen& p, int col, int row, int variant) {
  const CarrierLook& L = kCarrier[variant];
  p.rect(0, 0, 48, 24, L.dark);
  p.rect(1.5f, 1.5f, 45, 21, shade(L.hull, 0.92f));
  p.rect(4, 4, 40, 6, shade(L.hull, 1.15f));
  p.rect(4, 13, 18, 7, L.dark);
  p.rect(26, 13, 18, 7, L.dark);
  for (int k = 0; k < 11; ++k) {  // a row of lamps with one running light
    bool lit = std::abs(k - col) <= 0;
    // Eleven lamps match columns 0 to 10, so the light reaches the last lamp, at 41.5, in column
    // 10.
    p.rect(3.5f + 3.8f * k, 21, 2.2f, 1.6f, lit ? shade(L.energy, 1.3f) : hex(0x303038));
  }
  mirrorRows(p, row);
}

// The bay looks the same mirrored either way, so its row is ignored and mirrorRows is not needed.
void paintCarrierBay(Pen& p, int col, int, int variant) {
  const CarrierLook& L = kCarrier[variant];
  float open = col / 10.0f;
  p.rect(0, 0, 24, 24, L.dark);
  p.rect(2, 2, 20, 20, hex(0x101014));
  p.glow(12, 12, 4 + 6 * open, alphaScaled(L.energy, open));
  // Shut, w is 10 and the doors meet at x = 12; at column 10 it is 0 and they are gone. The trim
  // uses the same w, so it moves with them.
  float w = 10 * (1 - open);
  p.rect(2, 2, w, 20, L.hull);  // the doors slide apart
  p.rect(22 - w, 2, w, 20, L.hull);
  p.rect(2, 11.3f, w, 1.4f, L.trim);
  p.rect(22 - w, 11.3f, w, 1.4f, L.trim);
}

void paintCarrierTurret(Pen& p, int col, int row, int variant) {
  const CarrierLook& L = kCarrier[variant];
  // The barrel swings from -25 degrees at column 0 through level at column 5 to 25 at column 10.
  // Its height is scaled by 0.45 below to suit the flat cell, and the dome is drawn after it to
  // cover its root.
  float a = (-25 + 5.0f * col) * kPi / 180.0f;
  p.line(12, 6, 12 + 11 * std::cos(a), 6 + 11 * std::sin(a) * 0.45f, 2.4f, L.dark);
  p.ellipse(9, 6, 7.5f, 5.5f, L.dark);
  p.ellipse(9, 6, 6.3f, 4.5f, L.hull);
  p.circle(9, 6, 2, L.trim);
  mirrorRows(p, row);
}

void paintCarrierLauncher(Pen& p, int col, int row, int variant) {
  const CarrierLook& L = kCarrier[variant];
  float open = col / 10.0f;
  p.rect(0, 0, 12, 24, L.dark);
  p.rect(1, 1, 10, 22, L.hull);
  for (int k = 0; k < 2; ++k) {
    float x = 3.5f + 5 * k;
    p.rect(x - 1.5f, 3, 3, 18, hex(0x141418));
    // The missile's foot stays at 21 and its top rises with open, reaching 21 - 14 = 7 at column
    // 10; the red tip uses the same height.
    p.rect(x - 1, 21 - 14 * open, 2, 14 * open, hex(0xd8d8d8));
    p.circle(x, 21 - 14 * open, 1, hex(0xff3020));
  }
  p.rect(1, 1, 10, 2, L.trim);
  mirrorRows(p, row);
}

void paintCarrierBody(Pen& p, int, int, int) {
  Rgba hull = hex(0x8a90a4), dark = hex(0x40444e), trim = hex(0xc8a040);
  p.poly({20, 2, 172, 2, 191, 26, 191, 70, 172, 94, 20, 94, 1, 70, 1, 26}, dark);
  p.poly({22, 4, 170, 4, 188.5f, 27, 188.5f, 69, 170, 92, 22, 92, 3.5f, 69, 3.5f, 27}, hull);
  p.rect(6, 44, 180, 8, dark);  // the spine
  for (int k = 0; k < 15; ++k) p.rect(10 + 12 * k, 46.5f, 6, 3, trim);
  for (int k = 0; k < 8; ++k) {  // deck plating
    p.line(24 + 20 * k, 6, 24 + 20 * k, 42, 1, alphaScaled(dark, 0.5f));
    p.line(24 + 20 * k, 54, 24 + 20 * k, 90, 1, alphaScaled(dark, 0.5f));
  }
  p.rect(60, 20, 72, 56, shade(hull, 0.85f));
  p.rect(64, 22, 64, 52, dark);
  p.rect(2, 40, 6, 16, trim);
  p.rect(184, 40, 6, 16, trim);
}

void paintCarrierLayers(Canvas& sheet, int variant) {
  // Both sheets are built from figure 0, the first palette; figure 1 appears in paintAppearance
  // instead.
  const Canvas& fig = carrierFigure(0);
  Rgba glowColour = hex(0x80e0ff);
  if (variant == 0) {  // six layers, each one band of the figure, six stages of forming
    for (int layer = 0; layer < 6; ++layer)
      for (int stage = 0; stage < 6; ++stage) {
        // The band keeps its height inside a full size cell, so six layers drawn at the same
        // position add up to the whole figure without offsets.
        Canvas band(192, 96);
        for (int y = layer * 16; y < layer * 16 + 16; ++y)
          for (int x = 0; x < 192; ++x) band.at(x, y) = fig.at(x, y);
        copyInto(sheet, stageOf(band, stage, 6, glowColour, 40u + layer), stage * 192, layer * 96);
      }
  } else {
    for (int stage = 0; stage < 10; ++stage) copyInto(sheet, stageOf(fig, stage, 10, glowColour, 77), stage * 192, 0);
  }
}

void paintKame(Canvas& sheet, int variant) {
  struct Cut {
    int x, y, w, h;
  };
  static const Cut cuts[6] = {{0, 24, 48, 24},  {36, 12, 36, 48}, {62, 20, 36, 32},
                              {96, 30, 48, 12}, {24, 0, 62, 24},  {82, 6, 24, 24}};
  // Must come before the table lookup, since cuts has six entries.
  if (variant >= 6) {
    kameSmallPart(sheet, variant);
    return;
  }
  const Cut& c = cuts[variant];
  for (int look = 0; look < 10; ++look) {
    const Canvas& hull = kameHull(look);
    // Variant 1 lays its ten looks across the sheet, while variants 0, 2 and 3 stack theirs
    // downward.
    if (variant == 1) {
      copyInto(sheet, cropped(hull, c.x, c.y, c.w, c.h), look * c.w, 0);
    } else if (variant == 4) {  // E1 and E2 interleaved down the sheet
      // The pair is mirrored about the middle of the 72 high hull: 72 - 0 - 24 = 48. A look takes
      // 48 rows, so look 3 has its first half at y = 144 and its second at 168.
      copyInto(sheet, cropped(hull, 24, 0, 62, 24), 0, 48 * look);
      copyInto(sheet, cropped(hull, 24, 48, 62, 24), 0, 24 + 48 * look);
    } else if (variant == 5) {  // F1 on row 0, F2 on row 1
      copyInto(sheet, cropped(hull, 82, 6, 24, 24), 24 * look, 0);
      copyInto(sheet, cropped(hull, 82, 42, 24, 24), 24 * look, 24);
    } else {
      copyInto(sheet, cropped(hull, c.x, c.y, c.w, c.h), 0, look * c.h);
    }
  }
}

void paintLasubosu(Canvas& sheet, int variant) {
  if (variant == 15) {  // the core, always animated
    // The centre tile starts at (432 - 48) / 2 = 192 both ways. It maps to itself under the
    // quarter turns, so one row is enough, and no fallen picture is made for it.
    for (int f = 0; f < 8; ++f) copyInto(sheet, cropped(lasFace(f, false), 192, 192, 48, 48), 48 * f, 0);
    return;
  }
  for (int part = 0; part < 4; ++part) {
    int x, y;
    lasTilePlace(variant, part, x, y);
    for (int f = 0; f < 8; ++f) copyInto(sheet, cropped(lasFace(f, false), x, y, 48, 48), 48 * f, 48 * part);
    // The fallen tile goes into the ninth column, x = 8 * 48 = 384, right after the live frames.
    copyInto(sheet, cropped(lasFace(0, true), x, y, 48, 48), 384, 48 * part);
  }
}

void paintAppearance(Canvas& sheet, int variant) {
  Rgba glowColour = hex(0x90f0ff);
  // Writes one strip of forming stages, spaced by the picture's own width. The caller chooses y,
  // which must advance by the picture's height or strips would overwrite each other.
  auto row = [&](const Canvas& full, int y, int stages, uint32_t seed) {
    for (int s = 0; s < stages; ++s) copyInto(sheet, stageOf(full, s, stages, glowColour, seed), s * full.width, y);
  };
  switch (variant) {
    case 0:
      row(paintCell(paintDango, 24, 24, 4, 0, 0), 0, 6, 1);
      row(paintCell(paintHoshi, 24, 24, 4, 0, 0), 24, 6, 2);
      row(paintCell(paintOtori, 24, 24, 4, 0, 0, 0), 48, 6, 3);
      row(paintCell(paintOtori, 24, 24, 4, 0, 0, 1), 72, 6, 4);
      break;
    case 1:  // ZAKO and HAYABUSA facing left (180) then right (0), then MANZI
      row(paintCell(paintZako, 24, 24, 4, 8, 0), 0, 6, 5);
      row(paintCell(paintZako, 24, 24, 4, 0, 0), 24, 6, 6);
      row(paintCell(paintHayabusa, 24, 24, 4, 8, 0), 48, 6, 7);
      row(paintCell(paintHayabusa, 24, 24, 4, 0, 0), 72, 6, 8);
      row(paintCell(paintManzi, 24, 24, 4, 0, 0), 96, 6, 9);
      break;
    case 2:  // the missile moving left (turn 0) and right (turn 1)
      row(paintCell(paintEnemyMissile, 11, 11, 6, 8, 0), 0, 6, 10);
      row(paintCell(paintEnemyMissile, 11, 11, 6, 0, 0), 11, 6, 11);
      break;
    case 3: {  // ZYAMA: body, four bays, core
      Canvas full = paintCell(paintZyamaBody, 72, 48, 3, 0, 0);
      Canvas bay = paintCell(paintCarrierBay, 24, 24, 4, 0, 0, 1);
      for (int k = 0; k < 4; ++k) paste(full, bay, (k & 1) * 48, (k >> 1) * 24);
      // Pasted after the bays because it covers x = 12 to 60 and so overlaps their inner halves;
      // earlier, the bays would lie on top of it.
      paste(full, paintCell(paintZyamaCore, 48, 24, 3, 0, 0, 0), 12, 12);
      row(full, 0, 8, 12);
      break;
    }
    case 4: {  // SU: core under the nest, then the eight shells
      Canvas full(48, 48);
      paste(full, paintCell(paintSuCore, 10, 10, 6, 0, 0, 0), 19, 19);
      paste(full, paintCell(paintSuNest, 48, 48, 3, 0, 0), 0, 0);
      static const int boxes[8][2] = {{0, 0}, {24, 0}, {0, 24}, {24, 24}, {12, 0}, {0, 12}, {24, 12}, {12, 24}};
      // The shells overlap, so the order of boxes decides what is on top: the four corner ones go
      // down first and the four side ones over them.
      for (int k = 0; k < 8; ++k) paste(full, paintCell(paintSuShell, 24, 24, 4, 0, 0, k), boxes[k][0], boxes[k][1]);
      row(full, 0, 8, 13);
      break;
    }
    case 5: row(carrierFigure(1), 0, 8, 14); break;
    default: row(paintCell(paintUfo, 24, 24, 4, 0, 0, 3), 0, 8, 15); break;
  }
}
