// The KOSAME item rain: the character, its falling BOTAMOCHI and HOUZYU.
#pragma once
#include <cstdint>

#include "player/ufos.h"

enum { FALLING_ITEM_COUNT = 128 };

struct FallingItem {
  int32_t state;  // 0 free, 1 dropped, 2 falling
  int32_t speedClass;
  int32_t anim;
  float x;
  float y;
};

extern UnmoRecord kosame;
extern int32_t& kosameEventState;  // the record's state word
extern int32_t& kosameDropCount;  // items caught, 0..108; the result screen shows it
extern FallingItem botamochiPool[FALLING_ITEM_COUNT];
extern FallingItem houzyuPool[FALLING_ITEM_COUNT];

void checkKosameEvent();
// The character and both item pools, every frame of the item-rain weather.
void updateKosame();

void drawBotamochiSprite(float x, float y, int32_t frame);
void drawHouzyuSprite(uint8_t frame, float x, float y, int32_t tag);
