// Menu pictures: the scrolling backdrop panels, the title, the setup and result pictures, campaign-map chips.
#include <algorithm>
#include <cmath>
#include <vector>

#include "paint.h"
#include "scene_painters.h"

namespace {

// The scroll is drawn over the menus, so it is a faint lattice on transparent pixels; its 50-px period
// divides both the 1200 x 750 picture and the 700-px pitch of its copies.
const Canvas& scrollPicture() {
  static Canvas picture;
  if (picture.width) return picture;
  picture = Canvas(1200, 750);
  for (int y = 0; y < 750; ++y)
    for (int x = 0; x < 1200; ++x) {
      int u = (x + y) % 50, v = ((x - y) % 50 + 50) % 50;
      if (u == 0 || v == 0) picture.at(x, y) = {170, 200, 255, 14};
    }
  for (int y = 0; y < 750; y += 50)
    for (int x = 0; x < 1200; x += 50) {
      bool big = ((x / 50) + (y / 50)) % 2 == 0;
      fillPolygon(picture, {x - 3.0f, float(y), float(x), y - 3.0f, x + 3.0f, float(y), float(x), y + 3.0f},
                  {210, 230, 255, uint8_t(big ? 34 : 22)});
      if (big) picture.at(x, y) = {255, 255, 255, 56};
    }
  return picture;
}

// The title picture is drawn first under every menu screen, so it is a quiet night scene: what is
// bright in it (the moon, its path on the water, the craft) lies where the title, the campaign map,
// the setup rows and the result lines put no text, and the name is only a small faint signature
// beside the footer.
const int kHorizonY = 262;
const float kMoonX = 548, kMoonY = 226, kMoonR = 19;

void drawNightSky(Canvas& p) {
  for (int y = 0; y < kHorizonY; ++y) {
    float t = y / float(kHorizonY);
    Rgba c = mixColour({5, 7, 26, 255}, {52, 22, 68, 255}, t * t * t);
    for (int x = 0; x < 600; ++x) p.at(x, y) = c;
  }
  // Stars: many faint, a few brighter; every one a single pixel, so no text cell is lit by them.
  AssetRandom rnd(6104);
  for (int i = 0; i < 320; ++i) {
    int x = rnd.below(600), y = rnd.below(kHorizonY - 30);
    float fade = 1.0f - float(y) / (kHorizonY - 30);
    int b = int((50 + rnd.below(rnd.below(8) == 0 ? 150 : 80)) * (0.45f + 0.55f * fade));
    blendPixel(p, x, y, {uint8_t(b), uint8_t(b), uint8_t(std::min(255, b + 40)), 255});
  }
  // A faint band of the galaxy, slanting down from the upper left.
  for (int y = 0; y < kHorizonY; ++y)
    for (int x = 0; x < 600; ++x) {
      float along = (x - 1.6f * y) / 90.0f;
      float n = tileFbm(float(x), float(y), 600, 375, 25, 4, 6105);
      float a = std::exp(-along * along) * smoothStep(0.45f, 0.8f, n) * 26;
      if (a > 0.5f) blendPixel(p, x, y, {120, 110, 170, uint8_t(a)});
    }
}

void drawMoon(Canvas& p) {
  softDisc(p, kMoonX, kMoonY, kMoonR * 3.2f, {110, 80, 150, 70});
  softDisc(p, kMoonX, kMoonY, kMoonR * 1.6f, {230, 210, 190, 60});
  fillCircle(p, kMoonX, kMoonY, kMoonR, {246, 232, 196, 255});
  // Shading toward the lower left and a few seas on the face.
  for (int y = int(kMoonY - kMoonR); y <= int(kMoonY + kMoonR); ++y)
    for (int x = int(kMoonX - kMoonR); x <= int(kMoonX + kMoonR); ++x) {
      float dx = x + 0.5f - kMoonX, dy = y + 0.5f - kMoonY;
      if (dx * dx + dy * dy > kMoonR * kMoonR) continue;
      float shade = smoothStep(-kMoonR, kMoonR, -dx * 0.7f + dy * 0.7f);
      blendPixel(p, x, y, {150, 120, 120, uint8_t(90 * shade)});
    }
  const float seas[][3] = {{-6, -5, 5}, {5, 2, 4}, {-2, 8, 3}, {8, -8, 2.5f}};
  for (const auto& m : seas) softDisc(p, kMoonX + m[0], kMoonY + m[1], m[2], {170, 150, 140, 120});
}

void drawIslands(Canvas& p) {
  // Low islands along the horizon, darker in front.
  std::vector<float> far = {0, float(kHorizonY)};
  for (int x = 0; x <= 600; x += 10)
    far.insert(far.end(), {float(x), kHorizonY - 4 - 7 * std::pow(std::max(0.0f, std::sin(x * 0.012f + 0.6f)), 2.0f) -
                                         3 * std::sin(x * 0.05f)});
  far.insert(far.end(), {600, float(kHorizonY)});
  fillPolygon(p, far, {30, 16, 46, 255});
  std::vector<float> near = {0, float(kHorizonY)};
  for (int x = 0; x <= 260; x += 10)
    near.insert(near.end(),
                {float(x), kHorizonY - 12 * std::exp(-std::pow((x - 70) / 60.0f, 2.0f)) - 2 * std::sin(x * 0.11f)});
  near.insert(near.end(), {260, float(kHorizonY)});
  fillPolygon(p, near, {16, 10, 30, 255});
}

void drawNightSea(Canvas& p) {
  for (int y = kHorizonY; y < 375; ++y) {
    float t = (y - kHorizonY) / float(375 - kHorizonY);
    for (int x = 0; x < 600; ++x) {
      Rgba c = mixColour({22, 24, 56, 255}, {5, 8, 24, 255}, std::sqrt(t));
      // Long low swells, barely lighter on their crests.
      float swell = std::sin(x * 0.05f / (1 + 3 * t) + y * 0.9f + 2 * std::sin(x * 0.013f + y * 0.2f));
      c = mixColour(c, {40, 46, 90, 255}, std::max(0.0f, swell) * 0.25f * (1 - t));
      p.at(x, y) = c;
    }
  }
  // The moon's path: short glints under it, narrowing and fading toward the viewer, gone before the
  // screens' lower text lines.
  AssetRandom rnd(6106);
  for (int i = 0; i < 140; ++i) {
    float t = rnd.unit();
    float y = kHorizonY + 2 + t * 34;
    float half = 16 - 8 * t;
    float x = kMoonX + (rnd.unit() * 2 - 1) * half;
    float len = 2 + rnd.unit() * (6 - 3 * t);
    uint8_t a = uint8_t((200 - 150 * t) * (0.5f + 0.5f * rnd.unit()));
    drawLine(p, x - len / 2, y, x + len / 2, y, 1.0f, {250, 226, 170, a});
  }
}

// SUZAKU climbing out of the lower left over the water, with its faint trail.
void drawTitleCraft(Canvas& p) {
  for (int i = 0; i < 24; ++i) softDisc(p, 50 + i * 3.4f, 350 - i * 4.4f, 5 + i * 0.28f, {255, 140, 80, 22});
  const float cx = 150, cy = 250;
  std::vector<float> bird = {cx, cy - 28, cx + 9, cy + 4,  cx + 44, cy + 20, cx + 14, cy + 20, cx + 8, cy + 40,
                             cx, cy + 28, cx - 8, cy + 40, cx - 14, cy + 20, cx - 44, cy + 20, cx - 9, cy + 4};
  fillPolygon(p, bird, {190, 34, 42, 255});
  fillPolygon(p, {cx, cy - 20, cx + 5, cy + 4, cx, cy + 12, cx - 5, cy + 4}, {240, 170, 80, 255});
  drawLine(p, cx - 38, cy + 18, cx - 12, cy + 10, 1.5f, {240, 110, 90, 255});
  drawLine(p, cx + 38, cy + 18, cx + 12, cy + 10, 1.5f, {240, 110, 90, 255});
  softDisc(p, cx, cy + 34, 7, {255, 190, 110, 150});
}

// The name, small and faint, low on the right: beside the footer's version line and under every
// screen's last line of text.
void drawFaintName(Canvas& p) {
  const char* name = "VELMORANTH";
  float h = 8, w = strokeTextWidth(name, h), x = 420 - w / 2, y = 362;
  strokeText(p, name, x, y, h, 1.5f, {150, 112, 60, 120});
  drawLine(p, x - 44, y + h / 2, x - 10, y + h / 2, 1, {150, 112, 60, 70});
  drawLine(p, x + w + 10, y + h / 2, x + w + 44, y + h / 2, 1, {150, 112, 60, 70});
}

const Canvas& titlePicture() {
  static Canvas picture;
  if (picture.width) return picture;
  picture = Canvas(600, 375);
  drawNightSky(picture);
  drawMoon(picture);
  drawIslands(picture);
  drawNightSea(picture);
  drawTitleCraft(picture);
  drawFaintName(picture);
  makeOpaque(picture);
  return picture;
}

// The result panel: 300 x 375 of translucent dark glass with a frame, cut into four 75-px pieces.
const Canvas& resultPicture() {
  static Canvas picture;
  if (picture.width) return picture;
  picture = Canvas(300, 375);
  Canvas& p = picture;
  for (int y = 0; y < 375; ++y)
    for (int x = 0; x < 300; ++x) {
      float t = y / 375.0f;
      p.at(x, y) = withAlpha(mixColour({16, 24, 60, 255}, {40, 14, 50, 255}, t), 150 + int(40 * std::sin(t * kPi)));
    }
  // A faint frame: the screens' lines run across the panel's edges and rules.
  strokeRect(p, 4, 4, 292, 367, {238, 180, 64, 70});
  strokeRect(p, 7, 7, 286, 361, {238, 180, 64, 36});
  fillRect(p, 8, 30, 284, 2, {238, 180, 64, 56});
  fillRect(p, 8, 340, 284, 2, {238, 180, 64, 56});
  return picture;
}

// The illustration box of a setup picture lies where the setup screen leaves room: left, below the
// technology lines and above the sea-base lines.
const int kBoxX = 8, kBoxY = 194, kBoxW = 140, kBoxH = 82;

void drawCraft(Canvas& c, float x, float y, float s, Rgba body) {
  fillPolygon(c,
              {x, y - 10 * s, x + 3 * s, y, x + 11 * s, y + 5 * s, x + 3 * s, y + 5 * s, x + 2 * s, y + 9 * s,
               x - 2 * s, y + 9 * s, x - 3 * s, y + 5 * s, x - 11 * s, y + 5 * s, x - 3 * s, y},
              body);
  fillCircle(c, x, y - 2 * s, 1.6f * s, {255, 220, 120, 255});
}

void drawSetUpIllustration(Canvas& c, int slot) {
  const float cx = kBoxX + kBoxW / 2.0f, cy = kBoxY + kBoxH / 2.0f;
  const Rgba red = {214, 38, 40, 255}, gold = {255, 200, 90, 255}, cyan = {90, 230, 255, 255};
  switch (slot) {
    case 0:  // ZYOSYU: a second seat and its rider behind the pilot
      drawCraft(c, cx - 22, cy + 6, 2.2f, red);
      fillCircle(c, cx + 30, cy - 12, 9, {250, 210, 180, 255});
      fillEllipse(c, cx + 30, cy + 14, 14, 16, {90, 140, 230, 255});
      fillCircle(c, cx + 26, cy - 14, 2, {30, 30, 40, 255});
      fillCircle(c, cx + 34, cy - 14, 2, {30, 30, 40, 255});
      drawLine(c, cx + 8, cy, cx + 16, cy, 2, gold);
      break;
    case 1:  // HANAGATA MISSILE: a flower-headed missile meeting an enemy missile
      drawLine(c, cx - 50, cy + 20, cx - 4, cy - 4, 5, {220, 220, 230, 255});
      for (int i = 0; i < 5; ++i) {
        float a = i * 2 * kPi / 5;
        fillCircle(c, cx + 6 * std::cos(a), cy - 8 + 6 * std::sin(a), 5, {255, 130, 190, 255});
      }
      fillCircle(c, cx, cy - 8, 4, gold);
      drawLine(c, cx + 50, cy - 24, cx + 22, cy - 12, 4, {160, 160, 170, 255});
      fillRing(c, cx + 16, cy - 10, 6, 9, {255, 160, 60, 200});
      break;
    case 2:  // LOVELY BOMB: two heart bombs falling
      for (int i = 0; i < 2; ++i) {
        float x = cx - 20 + i * 40, y = cy - 6 + i * 12;
        fillCircle(c, x - 6, y - 4, 8, {255, 90, 140, 255});
        fillCircle(c, x + 6, y - 4, 8, {255, 90, 140, 255});
        fillPolygon(c, {x - 14, y - 1, x + 14, y - 1, x, y + 16}, {255, 90, 140, 255});
        fillCircle(c, x - 6, y - 7, 3, {255, 200, 220, 255});
      }
      break;
    case 3:  // SCANNER: a screen with a target frame and data lines
      fillRect(c, int(cx) - 44, int(cy) - 30, 88, 60, {10, 40, 30, 255});
      strokeRect(c, int(cx) - 44, int(cy) - 30, 88, 60, {90, 255, 160, 255});
      strokeRect(c, int(cx) - 34, int(cy) - 18, 26, 26, {90, 255, 160, 255});
      fillCircle(c, cx - 21, cy - 5, 6, {255, 120, 80, 255});
      for (int i = 0; i < 4; ++i) fillRect(c, int(cx) + 2, int(cy) - 18 + i * 9, 30 - i * 5, 3, {90, 255, 160, 200});
      break;
    case 4:  // RADAR: a dish and its sweep
      fillRing(c, cx, cy, 26, 28, {90, 255, 160, 255});
      fillRing(c, cx, cy, 14, 15, {90, 255, 160, 160});
      for (int i = 0; i < 12; ++i) {
        float a = -kPi / 2 + i * 0.06f;
        drawLine(c, cx, cy, cx + 26 * std::cos(a), cy + 26 * std::sin(a), 2, {90, 255, 160, uint8_t(200 - i * 15)});
      }
      fillCircle(c, cx + 12, cy + 8, 3, {255, 90, 80, 255});
      fillCircle(c, cx - 16, cy - 10, 3, {255, 90, 80, 255});
      break;
    case 5:  // OSHIRI SHOT: the craft firing backwards
      drawCraft(c, cx, cy - 8, 2.0f, red);
      for (int i = 0; i < 3; ++i) fillEllipse(c, cx, cy + 16 + i * 7, 2.5f, 3, gold);
      break;
    case 6:  // TSUBAME ENGINE: swallow wings around a blazing nozzle
      fillPolygon(c, {cx - 56, cy - 20, cx - 6, cy - 2, cx - 6, cy + 6, cx - 36, cy + 2}, {60, 70, 120, 255});
      fillPolygon(c, {cx + 56, cy - 20, cx + 6, cy - 2, cx + 6, cy + 6, cx + 36, cy + 2}, {60, 70, 120, 255});
      fillEllipse(c, cx, cy, 9, 18, {180, 180, 200, 255});
      softDisc(c, cx, cy + 26, 12, {255, 180, 60, 255});
      fillEllipse(c, cx, cy + 22, 4, 9, {255, 255, 200, 255});
      break;
    default:  // PSYCHO LASER: beams curving onto two targets
      drawCraft(c, cx - 40, cy + 16, 1.6f, red);
      for (int b = 0; b < 2; ++b) {
        float px = cx - 40, py = cy + 6;
        for (int i = 1; i <= 10; ++i) {
          float t = i / 10.0f;
          float nx = cx - 40 + t * 86, ny = cy + 6 - std::sin(t * kPi) * (b ? 30 : 10) - t * (b ? 16 : -10);
          drawLine(c, px, py, nx, ny, 2.5f, cyan);
          px = nx;
          py = ny;
        }
        fillRing(c, px, py, 4, 6, {255, 120, 80, 255});
      }
      break;
  }
}

// The campaign map's node and path chips, 24 x 24 each.
void drawNode(Canvas& c, int ox, Rgba rim, Rgba face) {
  fillCircle(c, ox + 12, 12, 9, rim);
  fillCircle(c, ox + 12, 12, 7, face);
  fillCircle(c, ox + 10, 10, 2, mixColour(face, {255, 255, 255, 255}, 0.6f));
}

void drawPath(Canvas& c, int ox, bool n, bool e, bool s, bool w) {
  const Rgba path = {238, 180, 64, 230};
  const float m = ox + 12, y = 36;
  fillCircle(c, m, y, 2, path);
  if (n) fillRect(c, ox + 10, 24, 4, 12, path);
  if (s) fillRect(c, ox + 10, 36, 4, 12, path);
  if (w) fillRect(c, ox, 34, 12, 4, path);
  if (e) fillRect(c, ox + 12, 34, 12, 4, path);
}

}  // namespace

void paintScrollPanel(Canvas& c, int panel) {
  c = cropped(scrollPicture(), (panel % 4) * 300, (panel / 4) * 375, 300, 375);
}

void paintTitleHalf(Canvas& c, int half) { c = cropped(titlePicture(), half * 300, 0, 300, 375); }

void paintSetUpPicture(Canvas& c, int slot) {
  for (int y = kBoxY; y < kBoxY + kBoxH; ++y)
    for (int x = kBoxX; x < kBoxX + kBoxW; ++x)
      c.at(x, y) = withAlpha(mixColour({10, 16, 44, 255}, {30, 10, 40, 255}, float(y - kBoxY) / kBoxH), 200);
  strokeRect(c, kBoxX, kBoxY, kBoxW, kBoxH, {238, 180, 64, 255});
  strokeRect(c, kBoxX + 2, kBoxY + 2, kBoxW - 4, kBoxH - 4, {238, 180, 64, 100});
  // Slot number pips in the corner.
  for (int i = 0; i <= slot; ++i) fillRect(c, kBoxX + 6 + i * 4, kBoxY + kBoxH - 7, 2, 3, {255, 238, 170, 255});
  drawSetUpIllustration(c, slot);
}

void paintResultPiece(Canvas& c, int piece) { c = cropped(resultPicture(), piece * 75, 0, 75, 375); }

void paintMissionChips(Canvas& c, int) {
  drawNode(c, 0, {60, 60, 80, 255}, {26, 26, 40, 255});       // hidden
  drawNode(c, 24, {238, 180, 64, 255}, {60, 130, 230, 255});  // open
  drawNode(c, 48, {238, 180, 64, 255}, {70, 200, 110, 255});  // cleared, with a tick
  drawLine(c, 48 + 7, 12, 48 + 11, 16, 2, {255, 255, 255, 255});
  drawLine(c, 48 + 11, 16, 48 + 17, 7, 2, {255, 255, 255, 255});
  fillRing(c, 96 + 12, 12, 9, 11.5f, {255, 90, 90, 255});  // select mark (blinks)
  const Rgba cur = {255, 255, 255, 255};                   // cursor brackets
  for (int k = 0; k < 4; ++k) {
    bool right = k % 2, bottom = k / 2;
    int x = right ? 137 : 121, y = bottom ? 21 : 1;
    fillRect(c, x, y, 6, 2, cur);
    fillRect(c, right ? 141 : 121, bottom ? 17 : 1, 2, 6, cur);
  }
  drawPath(c, 0, false, true, false, true);    // horizontal
  drawPath(c, 24, true, false, true, false);   // vertical
  drawPath(c, 48, false, true, true, false);   // corner down-right
  drawPath(c, 72, false, false, true, true);   // corner down-left
  drawPath(c, 96, true, true, false, false);   // corner up-right
  drawPath(c, 120, true, false, false, true);  // corner up-left
}
