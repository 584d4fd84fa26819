// The body the ZYAMA carriers and the ZYAMA SHIRO share: four bays around a core, their
// drawing, the craft's shots and its contact taken piece by piece, and a bay's fall.
#pragma once
#include <SDL.h>

#include <cstdint>

#include "bosses/zyama.h"

// Pieces: the bays 0..3 (upper-left, lower-left, upper-right, lower-right), then the core.
enum { ZYAMA_CORE = ZYAMA_BAY_COUNT, ZYAMA_PIECE_COUNT = ZYAMA_BAY_COUNT + 1 };

// When a shot's hit stamps the 20 ms gate.
enum ZyamaGateRule { GATE_ALWAYS, GATE_AFTER_EXPLOSION, GATE_NEVER };

// What sets the boss apart from the carriers.
struct ZyamaKind {
  void (*bay)(int anim, float x, float y);
  void (*core)(int anim, float x, float y);
  ZyamaGateRule mainBay, mainCore, rearBay, rearCore;
  float bayContactFraction, coreContactFraction;
  float bayLossFraction, coreLossFraction;
  float bayReward;
};

SDL_Rect zyamaBodyBox(const ZyamaRecord& r);
SDL_Rect zyamaPieceBox(const ZyamaRecord& r, int piece);

// Standing bays with their hit points, then the core with the SCANNER label.
void drawZyamaBody(const ZyamaRecord& r, const ZyamaKind& kind);
// The main shots and then the rear shots, each hitting at most one standing piece.
void takeZyamaShotHits(ZyamaRecord& r, const ZyamaKind& kind);
// The first piece under the craft hurts it, at most every 500 ms.
void takeZyamaContact(ZyamaRecord& r, const ZyamaKind& kind);
// The first standing bay out of hit points falls: one a frame.
void dropFallenZyamaBay(ZyamaRecord& r, const ZyamaKind& kind);
// Every bay falls with the core: standing ones in a big explosion, fallen ones in a medium one.
void explodeZyamaBays(ZyamaRecord& r);
// The animation count runs 0..123.
void stepZyamaAnimation(ZyamaRecord& r);
