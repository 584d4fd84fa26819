// The craft's own drawing: SUZAKU with its afterburner, the SUTEKI SHIELD overlay, the icon,
// the exhaust trail left while boosting and the speed streaks.
#pragma once
#include <SDL.h>

#include <cstdint>

enum { EXHAUST_PUFF_COUNT = 17 };

// The 17 puffs, stored as parallel arrays.
struct ExhaustPuff {
  float x[EXHAUST_PUFF_COUNT];
  float y[EXHAUST_PUFF_COUNT];
  int32_t active[EXHAUST_PUFF_COUNT];
  int32_t column[EXHAUST_PUFF_COUNT];  // the craft's sheet column when the puff was made
  int32_t age[EXHAUST_PUFF_COUNT];     // frames
};

extern ExhaustPuff exhaustPuffs;
extern uint32_t lastExhaustTime;

enum { BOOST_STREAK_GROUP_COUNT = 6, BOOST_STREAK_MAX_SQUARES = 11 };

struct BoostStreak {
  SDL_Rect rect;
  int32_t active;
};

struct BoostStreakGroup {
  int count;
  uint16_t size;
  uint32_t pixel;  // raw value, passed to the fill unchanged
  BoostStreak squares[BOOST_STREAK_MAX_SQUARES];
};

// Kept between boosts and missions.
extern BoostStreakGroup boostStreakGroups[BOOST_STREAK_GROUP_COUNT];

void drawSuzakuSprite(int column);
void drawSutekiShieldSprite(int column);
void drawSuzakuIcon(float x, float y);
void drawExhaustPuffSprite(int column, int age, float x, float y);
void updateExhaustTrail(int column);
void drawBoostStreaks();
