// The KOSAME item rain: when the quota of a KOSAME mission is met, the enemies are wiped and the
// character KOSAME rises, hovers and drops 108 BOTAMOCHI and HOUZYU, then leaves for the map.
#pragma once
#include <cstdint>

#include "player/ufos.h"

enum { FALLING_ITEM_COUNT = 128, KOSAME_DROPS = 108 };

// The record's state word.
enum { KOSAME_NONE = 0, KOSAME_TRIGGERED = 1, KOSAME_RAINING = 2, KOSAME_FINISHED = 3 };
enum { FALLING_ITEM_FREE = 0, FALLING_ITEM_DROPPED = 1, FALLING_ITEM_FALLING = 2 };

struct FallingItem {
  int32_t state;       // 0 free, 1 dropped (placed on the next pool step), 2 falling
  int32_t speedClass;  // 0..2; a caught HOUZYU reuses it for its reward draw
  int32_t anim;        // 0..16
  float x;
  float y;
};

extern UnmoRecord kosame;
// The record's words under their own names.
extern int32_t& kosameEventState;
extern int32_t& kosameDropTotal;  // items dropped in the event, 0..108
extern int32_t& kosameDropCount;  // items caught, 0..108; the result screen shows it
extern FallingItem botamochiPool[FALLING_ITEM_COUNT];
extern FallingItem houzyuPool[FALLING_ITEM_COUNT];
// The hover direction (0..5) and when it was drawn, and the time of the last drop.
extern int8_t kosameHoverDir;
extern uint32_t kosameHoverTime;
extern uint32_t kosameLastDropTime;

// Every mission frame: the KOSAME missions' spawn-set switches and the start of the rain.
void checkKosameEvent();
// Every frame of the item-rain weather: the character and both item pools.
void updateKosame();
void updateBotamochiPool(int32_t* dropTotal);
void updateHouzyuPool(int32_t* dropTotal);
// One frame's fall of a speed class; a class outside 0..2 does not fall.
void fallBotamochi(int32_t speedClass, float* y);
void fallHouzyu(int32_t speedClass, float* y);

// KOSAME's 48 x 72 figure; a tick shared by every caller runs its sixteen cells.
void drawKosameSprite(float x, float y);
void drawBotamochiSprite(float x, float y, int32_t frame);
void drawHouzyuSprite(uint8_t frame, float x, float y, int32_t tag);
