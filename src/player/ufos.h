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

// A UFO's states. The releasing boss sets 1 (and 0 when the UFO was missed); the technology
// messages move 3 on to 4 and 5.
enum {
  UNMO_ABSENT = 0,
  UNMO_RELEASED = 1,
  UNMO_WANDERING = 2,
  UNMO_TOUCHED = 3,
  UNMO_MESSAGE_ON_SHOW = 4,
  UNMO_OWNED = 5,
  UNMO_GATHERED = 6,
  UNMO_GONE = 7,
};
// A UFO's technology is owned from the touch on (3 acquired, 4 message on show, 5 done).
inline bool isUnmoOwned(const UnmoRecord& ufo) { return ufo.state >= UNMO_TOUCHED; }
// The KODAIZIN's states; the ruin sets 1 when it falls, and 0 follows when it is lost.
enum { KODAIZIN_ABSENT = 0, KODAIZIN_APPEARING = 1, KODAIZIN_WAITING = 2, KODAIZIN_TOUCHED = 3 };
enum { UNMO_SOUND_QUIET = 1, UNMO_SOUND_HUMMING = 2 };
// The director's event states: the AREA X gathering, the shield, the farewell's steps, one burst
// each, 3 to 27, the last one big.
enum {
  UNMO_EVENT_NONE = 0,
  UNMO_EVENT_GATHERING = 1,
  UNMO_EVENT_SHIELD = 2,
  UNMO_EVENT_FAREWELL_FIRST_STEP = 3,
  UNMO_EVENT_FAREWELL_LAST_STEP = 27,
  UNMO_EVENT_FAREWELL_OVER = 28,
};

enum {
  UNMO_SIZE = 24,
  UNMO_LIFE_MS = 30000,        // a released UFO's, or the KODAIZIN's, time to be touched
  UNMO_COLLECTED_FRAMES = 37,  // the beaten boss's frames after the touch, before its fight closes
  UNMO_WANDER_MS = 1000,
  UNMO_HUM_CHANNEL = 7,
  UNMO_MAX_ENERGY_GAIN = 111,
  KODAI_TECHNOLOGY_COUNT = 4,
};

extern UnmoRecord unmoMi;    // QUICK TURN, released by the KURO HEBI
extern UnmoRecord unmoKika;  // SUTEKI SHIELD, released by the SHIRO YAKKAI
extern UnmoRecord unmoIwa;   // KANTSUU BULLET, released by the ZYAMA SHIRO
extern UnmoRecord ruinKodaizin;
// The ISEKI record (0..15) whose destruction frees the KODAIZIN: the extraB word of
// ruinKodaizin under its own name, so the ruin and the KODAIZIN read one value.
extern int32_t& kodaizinIsekiIndex;

// The wander direction (0..5) of unmoMi, unmoKika, unmoIwa and ruinKodaizin, and when it was
// drawn.
extern int32_t unmoWanderDir[4];
extern uint32_t unmoWanderTime[4];

extern int32_t unmoEventState;
extern uint32_t unmoEventTime;
extern int8_t unmoPower;  // UFOs touched and KODAI technologies granted
extern int32_t kodaiTechCount;
extern int32_t kodaizinAllyCount;  // never above KODAIZIN_ALLY_COUNT

// The director, once per mission frame from the player step: the three UFO steps, the AREA X
// gathering and the last-boss farewell, and the KODAIZIN step.
void updateUnmoEvents();
void updateUnmoMi();
void updateUnmoKika();
void updateUnmoIwa();
void updateRuinKodaizin();
// One KODAI technology not yet owned, at random; nothing when all four are owned.
void grantKodaiTechnology();
// A UFO released when its boss fell at beatenMs and not touched for UNMO_LIFE_MS is missed:
// one on the screen blows up and its hum is halted, and it is free again. True when it was
// missed now.
bool missUnmoAfterLife(UnmoRecord& ufo, uint32_t beatenMs);
// Channel 7 carries every UFO's hum: a record's hum is stopped only while it is the one
// humming (its sound word back to quiet), so it never cuts another UFO's hum or the sea base.
void silenceUnmoHum(UnmoRecord& record);

// A 24 x 24 cell of the record's sheet: frames 0..32, two frames a cell after the first three.
void drawUnmoMiSprite(int32_t frame, float x, float y);
void drawUnmoKikaSprite(int32_t frame, float x, float y);
void drawUnmoIwaSprite(int32_t frame, float x, float y);
void drawKodaizinSprite(int32_t frame, float x, float y);
