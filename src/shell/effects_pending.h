// Temporary stand-ins for the craft flash and the UFO records, owned by the sea base and the
// UFO code, until those land on main.
#pragma once
#include <cstdint>

extern int32_t craftFlashActive;
extern int32_t craftFlashFrame;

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
extern UnmoRecord unmoMi;
extern UnmoRecord unmoKika;
extern UnmoRecord unmoIwa;
extern UnmoRecord ruinKodaizin;
