// The craft side's sprites that the campaign screens draw and that have not landed yet.
#pragma once
#include <cstdint>

// The sea base, UFO, technology and KOSAME words are pending in the shell's stand-ins.
#include "shell/pending_player.h"

void drawUnmoMiSprite(int32_t frame, float x, float y);
void drawUnmoKikaSprite(int32_t frame, float x, float y);
void drawUnmoIwaSprite(int32_t frame, float x, float y);
void drawKodaizinSprite(int32_t frame, float x, float y);
void drawKaizyouKichiSprite(float x, float y);
void drawKosameSprite(float x, float y);
