// The three UFOs, the ruin's KODAIZIN and the UFO director. A UFO's state word is also the
// state of its UTYUU technology (owned at 3 or more).
#pragma once
#include <cstdint>

struct UnmoRecord {
  const char* name;
  int32_t extraA;  // the KOSAME record's drop total
  int32_t extraB;  // the KODAIZIN's ruin index; the KOSAME record's drop count
  float x;
  float y;
  int32_t state;
  int32_t soundState;  // 1 quiet, 2 humming; lent to the UFO POWER shield animation
  int32_t touched;
  int32_t anim;
  uint32_t appearTime;
};

extern UnmoRecord unmoMi;        // QUICK TURN
extern UnmoRecord unmoKika;      // SUTEKI SHIELD
extern UnmoRecord unmoIwa;       // KANTSUU BULLET
extern UnmoRecord ruinKodaizin;
// The ISEKI record (0..15) whose destruction frees the KODAIZIN: the extraB word of
// ruinKodaizin under its own name, so the ruin and the KODAIZIN read one value.
extern int32_t& kodaizinIsekiIndex;

extern int32_t unmoEventState;
extern uint32_t unmoEventTime;
extern int8_t unmoPower;
extern int32_t kodaiTechCount;
extern int32_t kodaizinAllyCount;

void updateUnmoEvents();
