// Where each kind keeps its fields in an effect slot, so that one starter, one particle drawer and
// one emptying serve every kind. The big and small explosions throw two bursts, parts A and B,
// each with its own active word, variant and spreads; the spark and the item glow throw none.
#pragma once
#include "shell/effect_pool.h"

struct EffectPartFields {
  int32_t EffectSlot::* active;
  int32_t EffectSlot::* variant;   // null for a kind without a burst
  float (EffectSlot::*spread)[4];  // likewise
};

struct EffectKindFields {
  PointF EffectSlot::* position;
  int32_t EffectSlot::* frame;
  bool fromSpriteCorner;  // the small kinds add 12 to the caller's corner; the others keep the point
  int partCount;
  EffectPartFields parts[2];
};

// The fields of an EffectKind; null for a value that is not one.
const EffectKindFields* effectKindFields(int kind);

inline bool inEffectPool(int slot) { return slot >= 0 && slot < EFFECT_POOL_SIZE; }
