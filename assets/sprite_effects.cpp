// Effects that grow and fade across their cells (explosions, hits, sparks, smoke) and the weather
// particles: clouds and rainy mist, storm debris, snowflakes.
#include <algorithm>
#include <cmath>

#include "sprite_families.h"

namespace {

// A ragged ball of fire at age t (0 fresh, 1 spent): white-hot core, orange body, smoky rim that
// takes over as it burns out.
void fireball(Pen& p, float cx, float cy, float r, float t, float alpha, uint32_t seed) {
  // With noise between 0 and 1, the noise term shifts d by at most 0.275, so the ragged edge
  // reaches no further than 1.275 r. The 1.3 r box therefore holds the whole ball; a stronger
  // noise factor needs a wider box.
  float px0 = p.X(cx - r * 1.3f), px1 = p.X(cx + r * 1.3f), py0 = p.Y(cy - r * 1.3f), py1 = p.Y(cy + r * 1.3f);
  for (int y = std::max(0, int(py0)); y < std::min(p.c.height, int(py1) + 1); ++y)
    for (int x = std::max(0, int(px0)); x < std::min(p.c.width, int(px1) + 1); ++x) {
      float lx = (x + 0.5f) / p.s + p.ox - cx, ly = (y + 0.5f) / p.s + p.oy - cy;
      // Dividing by r ties the lumps to the ball's size, so they grow with it instead of
      // multiplying. Inside the box the scaled offset runs from about -6.5 to 6.5, and the + 10
      // keeps both noise coordinates positive.
      float n = valueNoise(lx * 5.0f / r + 10, ly * 5.0f / r + 10, seed);
      float d = std::sqrt(lx * lx + ly * ly) / r + (n - 0.5f) * 0.55f;
      if (d >= 1.0f) continue;
      // Heat falls both outward and with age. At the centre, without noise, it is 1.2 when t is 0,
      // which picks white, and 0.2 when t is 1, which picks dark red.
      float heat = (1.0f - d) * (1.2f - t);
      Rgba c = heat > 0.75f   ? hex(0xfffbe0)
               : heat > 0.5f  ? hex(0xffd040)
               : heat > 0.28f ? hex(0xff7a18)
               : heat > 0.1f  ? hex(0xc8301a)
                              : hex(0x5a4a48);
      // Opacity drops over the outer third of d: at 0.9 it is 0.3 of alpha, which softens the rim.
      float a = alpha * std::min(1.0f, (1.0f - d) * 3.0f);
      blendPixel(p.c, x, y, alphaScaled(c, a));
    }
}

void sparkle(Pen& p, float x, float y, float r, Rgba c) {
  p.star(x, y, r, r * 0.22f, 4, 0, c);
  p.glow(x, y, r * 0.8f, alphaScaled(c, 0.6f));
}

// Five overlapping puffs sit 72 degrees apart around a paler core. The seed is added to the angle
// as radians, so paintHit, whose seed rises by one per column, turns the puff one radian from cell
// to cell.
void smokePuff(Pen& p, float cx, float cy, float r, float alpha, uint32_t seed) {
  for (int k = 0; k < 5; ++k) {
    float a = k * 2 * kPi / 5 + seed, d = r * 0.35f;
    p.glow(cx + d * std::cos(a), cy + d * std::sin(a), r * 0.75f, alphaScaled(hex(0x9a9898), alpha), 0.9f);
  }
  p.glow(cx, cy, r * 0.6f, alphaScaled(hex(0xc8c4c0), alpha), 1.0f);
}

void cloud(Pen& p, float size, int pic, bool rainy) {
  // The blobs and then the rain draw from this one generator in order, so adding or reordering a
  // draw changes the shapes that come after it.
  AssetRandom rnd(1000u + pic * 17u + (rainy ? 7u : 0u));
  float c = size / 2;
  int blobs = 6 + pic % 3;
  for (int k = 0; k < blobs; ++k) {
    float x = c + (rnd.unit() - 0.5f) * size * 0.5f, y = c + (rnd.unit() - 0.5f) * size * 0.3f;
    float r = size * (0.16f + rnd.unit() * 0.14f);
    // The darker glow goes down first and 0.15 r lower, so it shows as a shaded underside below
    // the lighter one.
    p.glow(x, y + r * 0.15f, r, alphaScaled(hex(rainy ? 0x6a7078 : 0xa8acb4), 0.35f), 1.2f);
    p.glow(x, y, r * 0.9f, alphaScaled(hex(rainy ? 0xb8c0c8 : 0xf4f6fa), 0.45f), 1.4f);
  }
  if (rainy)
    for (int k = 0; k < 9; ++k) {
      // With unit() between 0 and 1, a streak starts at most 0.2 size below the middle and falls
      // 0.3 size, so the lowest possible end meets the cell's bottom edge.
      float x = size * (0.15f + 0.7f * rnd.unit()), y = c + rnd.unit() * size * 0.2f;
      p.line(x, y, x - size * 0.06f, y + size * 0.3f, size / 60.0f, hex(0xa0c8f0, 150));
    }
}

void debris(Pen& p, float size, int pic) {
  float c = size / 2, s = size / 24.0f;
  float spin = pic * 47.0f;
  switch (pic) {
    case 0:
    case 1:
    case 2: {  // leaves
      Rgba leaf = pic == 0 ? hex(0x5a9a30) : pic == 1 ? hex(0xc08a30) : hex(0x9a3a1a);
      p.shape({-8, 0, -3, -4, 5, -3, 9, 0, 5, 3, -3, 4}, c, c, spin, s, leaf);
      p.shape({-8, -0.4f, 9, -0.4f, 9, 0.4f, -8, 0.4f}, c, c, spin, s, shade(leaf, 0.6f));
      break;
    }
    case 3:
    case 4:  // twigs
      p.shape({-9, -0.8f, 9, -0.6f, 9, 0.6f, -9, 0.8f}, c, c, spin, s, hex(0x6a4a2a));
      p.shape({0, -0.5f, 5, -4, 5.6f, -3.4f, 0.6f, 0.5f}, c, c, spin, s, hex(0x6a4a2a));
      break;
    case 5:  // a scrap of paper
      p.shape({-6, -5, 6, -4, 5, 5, -5, 4}, c, c, spin, s, hex(0xe8e4d8, 230));
      p.shape({-4, -2, 4, -1.5f, 4, -1, -4, -1.5f}, c, c, spin, s, hex(0x8090a0));
      break;
    case 6:  // a dust swirl
      for (int k = 0; k < 3; ++k) p.ring(c, c, (3 + 2.5f * k) * s, 0.8f * s, hex(0xc0a880, 120 - 30 * k));
      break;
    default:  // wind-blown spray
      for (int k = 0; k < 5; ++k)
        p.line(c - 8 * s, c - 6 * s + 3 * k * s, c + 8 * s, c - 8 * s + 3 * k * s, 0.8f * s, hex(0xd0e0f0, 140));
      break;
  }
}

void snowflake(Pen& p, float size, int pic, bool soft) {
  // pic % 4 gives four sizes, from 0.315 to 0.45 of the cell.
  float c = size / 2, r = size * 0.45f * (0.7f + 0.3f * ((pic % 4) / 3.0f));
  if (soft) {
    p.glow(c, c, r, hex(0xffffff, 230), 0.8f);
    p.circle(c, c, r * 0.45f, hex(0xffffff));
    return;
  }
  for (int k = 0; k < 6; ++k) {
    // The tilt reaches 52.5 degrees at pic 7, short of the 60 at which the arms would fall on each
    // other again.
    float a = (k * 60.0f + pic * 7.5f) * kPi / 180.0f, x = c + r * std::cos(a), y = c + r * std::sin(a);
    p.line(c, c, x, y, size / 12.0f, hex(0xf4faff));
    float bx = c + r * 0.55f * std::cos(a), by = c + r * 0.55f * std::sin(a);
    p.line(bx, by, bx + r * 0.3f * std::cos(a + 1), by + r * 0.3f * std::sin(a + 1), size / 16.0f, hex(0xe0f0ff));
  }
  p.circle(c, c, size / 10.0f, hex(0xffffff));
}
}  // namespace

void paintHit(Pen& p, int col, int, int variant) {
  static const int frames[9] = {6, 13, 13, 13, 14, 13, 12, 12, 8};  // the cell after these is the empty end cell
  int n = frames[variant];
  // Columns past the animation are left untouched. Column n - 1 is the last one drawn, so t runs
  // from 0 to exactly 1: variant 0 has 6 frames and steps by 0.2.
  if (col >= n) return;
  float t = float(col) / std::max(1, n - 1);
  float size = p.width(), c = size / 2;
  // The column is part of the seed so that the noise changes between cells. Variants are 31 apart
  // with at most 14 drawn columns, so no two cells share a seed.
  uint32_t seed = 300u + variant * 31u + col;
  switch (variant) {
    case 0:  // medium explosion: bursts out, then burns away
      // The square root puts the growth early: the radius is 7 at first, already 14 at t = 0.25,
      // and 21 at the end.
      fireball(p, c, c, 7 + 14 * std::sqrt(t), t, 1.0f - t * 0.6f, seed);
      break;
    case 1:  // the big one's second part: a wide fireball breaking up into smoke
      // Age starts at 0.3, so this fireball opens already partly cooled. Smoke joins at column 5,
      // where t is 5/12.
      fireball(p, c, c, 17 + 6 * t, 0.3f + 0.7f * t, 1.0f - t * 0.85f, seed);
      if (t > 0.4f) smokePuff(p, c, c, 10 + 14 * t, (1 - t) * 0.5f, seed);
      break;
    case 2: {  // UFO touch burst: a cyan ring of energy
      float r = 4 + 18 * t;
      p.glow(c, c, r + 4, alphaScaled(hex(0x60f0ff), 0.5f * (1 - t)));
      p.ring(c, c, r, 3 * (1 - t) + 1, alphaScaled(hex(0xc0ffff), 1 - t * 0.7f));
      for (int k = 0; k < 6; ++k) {
        // The sparkles use the ring's own r, so they ride on it while turning two radians over the
        // animation.
        float a = k * kPi / 3 + t * 2;
        sparkle(p, c + r * std::cos(a), c + r * std::sin(a), 3 * (1 - t) + 1, hex(0xffffff));
      }
      break;
    }
    case 3: {  // the craft is hit: a red and white spiked flash that shrinks
      float r = 20 * (1 - t) + 3;
      p.glow(c, c, r, alphaScaled(hex(0xff3020), 0.8f * (1 - t)));
      p.star(c, c, r * 0.9f, r * 0.25f, 8, col * 11.0f, alphaScaled(hex(0xffe0d0), 1 - t * 0.8f));
      break;
    }
    case 4: {  // item get: a golden ring opening with sparkles
      float r = 3 + 17 * t;
      p.ring(c, c, r, 2.2f, alphaScaled(hex(0xffd040), 1 - t * 0.5f));
      p.glow(c, c, 8 * (1 - t) + 2, alphaScaled(hex(0xfff8c0), 1 - t));
      for (int k = 0; k < 4; ++k) {
        float a = k * kPi / 2 + t * kPi;
        sparkle(p, c + r * 0.8f * std::cos(a), c + r * 0.8f * std::sin(a), 4, hex(0xffffe0));
      }
      break;
    }
    case 5:  // craft flash: white-blue light fading
      p.glow(c, c, 22 - 6 * t, alphaScaled(hex(0xd0f0ff), 0.95f * (1 - t)), 1.0f);
      p.glow(c, c, 10 * (1 - t) + 2, alphaScaled(hex(0xffffff), 1 - t), 1.0f);
      break;
    case 6: {  // small hit: a spark star and flying bits
      p.star(c, c, 10 * (1 - t) + 1.5f, 1.2f, 4, col * 22.5f, alphaScaled(hex(0xffffa0), 1 - t * 0.6f));
      for (int k = 0; k < 5; ++k) {
        float a = k * 2 * kPi / 5 + 0.4f, d = 2 + 9 * t;
        p.circle(c + d * std::cos(a), c + d * std::sin(a), 1.1f, alphaScaled(hex(0xffa040), 1 - t));
      }
      break;
    }
    case 7:  // small explosion
      fireball(p, c, c, 4 + 7 * std::sqrt(t), t, 1.0f - t * 0.6f, seed);
      break;
    default:  // smoke puff
      smokePuff(p, c, c, 4 + 7 * t, 0.8f * (1 - t) + 0.1f, seed);
      break;
  }
}

// variant counts in sets of eight: 0 to 15 are plain clouds, 16 to 23 rainy ones, 24 to 47 debris,
// 48 to 55 branched flakes and 56 to 63 soft ones. Adding the set makes each debris set start at a
// different picture: variant 26 is set 3, pic 2, so debris 5, the paper scrap.
void paintAir(Pen& p, int, int, int variant) {
  int set = variant / 8, pic = variant % 8;
  float size = p.width();
  if (set <= 1) cloud(p, size, pic + set * 8, false);
  else if (set == 2) cloud(p, size, pic, true);
  else if (set <= 5) debris(p, size, (pic + set) % 8);
  else snowflake(p, size, pic, set == 7);
}
