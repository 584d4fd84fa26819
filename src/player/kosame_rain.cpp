#include "player/kosame_rain.h"

#include "shell/placeholder_trace.h"

UnmoRecord kosame = {};
int32_t& kosameEventState = kosame.state;
int32_t& kosameDropCount = kosame.extraB;
FallingItem botamochiPool[FALLING_ITEM_COUNT] = {};
FallingItem houzyuPool[FALLING_ITEM_COUNT] = {};

void checkKosameEvent() { tracePlaceholder("checkKosameEvent"); }
void updateKosame() { tracePlaceholder("updateKosame"); }
void drawBotamochiSprite(float, float, int32_t) { tracePlaceholder("drawBotamochiSprite"); }
void drawHouzyuSprite(uint8_t, float, float, int32_t) { tracePlaceholder("drawHouzyuSprite"); }
