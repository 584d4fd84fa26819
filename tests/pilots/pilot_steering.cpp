/*
 * Turns screen points into direction keys and finds what threatens the craft. steerCraftToward
 * takes the signed turn from craftTurnTo and holds at most one key to bring the heading round,
 * while flyCraftToward sets the keys straight from the offset and serves the UFO chase and the
 * falling items. Both set all four direction keys, so the last call in a frame wins.
 */
#include "pilots/pilot_steering.h"

double craftTurnTo(float x, float y) {
  // Both offsets are negated so that up is 0 and angles grow leftward: a point straight left gives
  // 90, one straight right -90, which becomes 270.
  double bearing = std::atan2(-(x - SUZAKU_CENTRE_X), -(y - SUZAKU_CENTRE_Y)) * 180.0 / 3.14159265358979;
  if (bearing < 0) bearing += 360;
  double turn = bearing - playerHeading;
  while (turn > 180) turn -= 360;
  while (turn <= -180) turn += 360;
  return turn;
}

bool steerCraftToward(float x, float y) {
  const double turn = craftTurnTo(x, y);
  for (int key : {SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT}) setKey(key, false);
  if (std::fabs(turn) <= 7.5) return true;
  const int h = (playerHeading % 360 + 360) % 360;
  // The key held is the next of the four headings on the way round: from 100 a left turn holds
  // DOWN (180), a right turn LEFT (90).
  if (turn > 0) setKey(h < 90 ? SDLK_LEFT : h < 180 ? SDLK_DOWN : h < 270 ? SDLK_RIGHT : SDLK_UP, true);
  else setKey(h == 0 || h > 270 ? SDLK_RIGHT : h <= 90 ? SDLK_UP : h <= 180 ? SDLK_LEFT : SDLK_DOWN, true);
  return std::fabs(turn) <= 15;
}

bool nearestThreatToCraft(float within, float* x, float* y) {
  float best = within;
  nearestMissile(within, x, y, &best);
  auto consider = [&](float cx, float cy) {
    const float d = std::hypot(cx - SUZAKU_CENTRE_X, cy - SUZAKU_CENTRE_Y);
    if (d < best) best = d, *x = cx, *y = cy;
  };
  for (const EnemyRecord& r : zakoPool)
    if (r.state == ENEMY_ACTIVE) consider(r.x + 12, r.y + 12);
  for (const EnemyRecord& r : hayabusaPool)
    if (r.state == ENEMY_ACTIVE) consider(r.x + 12, r.y + 12);
  for (const EnemyRecord& r : manziPool)
    if (r.state == ENEMY_ACTIVE) consider(r.x + 12, r.y + 12);
  return best < within;
}

void flyCraftToward(float x, float y) {
  const float dx = x - SUZAKU_CENTRE_X, dy = y - SUZAKU_CENTRE_Y;
  setKey(SDLK_LEFT, dx < -4);
  setKey(SDLK_RIGHT, dx > 4);
  setKey(SDLK_UP, dy < -4);
  setKey(SDLK_DOWN, dy > 4);
}

void chaseUfo(const UnmoRecord& r) {
  flyCraftToward(r.x + 12, r.y + 12);
  const float distance = std::fmax(std::fabs(r.x + 12 - SUZAKU_CENTRE_X), std::fabs(r.y + 12 - SUZAKU_CENTRE_Y));
  setKey(SDLK_z, distance > 60 && playerSpeed < 250);
}

void flyUnderLowestFallingItem() {
  const FallingItem* target = nullptr;
  for (const FallingItem* pool : {botamochiPool, houzyuPool})
    for (int i = 0; i < FALLING_ITEM_COUNT; ++i) {
      const FallingItem& item = pool[i];
      if (item.state == FALLING_ITEM_FALLING && item.y < SUZAKU_CENTRE_Y && item.y > -24 &&
          (target == nullptr || item.y > target->y))
        target = &item;
    }
  if (target) flyCraftToward(target->x + 12, target->y + 12);
  else flyCraftToward(SUZAKU_CENTRE_X, SUZAKU_CENTRE_Y - 100);
}
