// Names of the craft's side (sea base, UFOs, technologies, KOSAME) that the campaign screens
// use and that have not landed yet.
#pragma once
#include <cstdint>

struct UnmoRecord {
  const char* name;
  int32_t extraA;
  int32_t extraB;
  float x;
  float y;
  int32_t state;
  int32_t soundState;
  int32_t touched;
  int32_t anim;
  uint32_t appearTime;
};
// The KOSAME record's state word is the KOSAME event's state.
extern UnmoRecord unmoMi;
extern UnmoRecord unmoKika;
extern UnmoRecord unmoIwa;
extern UnmoRecord ruinKodaizin;
extern UnmoRecord kosame;

extern int8_t unmoPower;
extern int32_t kodaiTechCount;
extern int32_t kodaizinAllyCount;

extern float kaizyouKichiEnergyStore;
extern float kaizyouKichiEnergyRegen;
extern float kaizyouKichiShieldRegen;
extern int32_t kaizyouKichiFighterAttackLevel;
extern int32_t kaizyouKichiShipAttackLevel;

void drawUnmoMiSprite(int32_t frame, float x, float y);
void drawUnmoKikaSprite(int32_t frame, float x, float y);
void drawUnmoIwaSprite(int32_t frame, float x, float y);
void drawKodaizinSprite(int32_t frame, float x, float y);
void drawKaizyouKichiSprite(float x, float y);
void drawKosameSprite(float x, float y);
