// The craft side's sprites that the campaign screens draw and that have not landed yet, and
// the craft side's headers the screens read.
#pragma once
#include <cstdint>

#include "player/kaizyou_kichi.h"
#include "player/kosame_rain.h"
#include "player/ufos.h"

void drawUnmoMiSprite(int32_t frame, float x, float y);
void drawUnmoKikaSprite(int32_t frame, float x, float y);
void drawUnmoIwaSprite(int32_t frame, float x, float y);
void drawKodaizinSprite(int32_t frame, float x, float y);
void drawKosameSprite(float x, float y);
