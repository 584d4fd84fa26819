#include "screens/pending_player.h"

UnmoRecord kosame = {};

int8_t unmoPower = 0;
int32_t kodaiTechCount = 0;
int32_t kodaizinAllyCount = 0;

float kaizyouKichiEnergyStore = 0;
float kaizyouKichiEnergyRegen = 0;
float kaizyouKichiShieldRegen = 0;
int32_t kaizyouKichiFighterAttackLevel = 0;
int32_t kaizyouKichiShipAttackLevel = 0;

void drawUnmoMiSprite(int32_t, float, float) {}
void drawUnmoKikaSprite(int32_t, float, float) {}
void drawUnmoIwaSprite(int32_t, float, float) {}
void drawKodaizinSprite(int32_t, float, float) {}
void drawKaizyouKichiSprite(float, float) {}
void drawKosameSprite(float, float) {}
