// The rolls a player feels, pinned at both ends of their ranges and at each edge of their rules:
// each roll's draw seeded to its lowest value (remainder 0), to its highest (remainder
// modulus - 1) and to the remainders on both sides of each threshold inside the range, with the
// draws its routine makes before it seeded to take the path to it, and the result the game's rule
// gives at each. An edge's draw is modulus + remainder. The draw at the high end is 2 x modulus - 1, which leaves another remainder under any
// other range; the one at the low end is the modulus itself, which leaves 0 only under this range
// and those that divide it. So another range fails at one end or the other, unless the rule gives
// the same at the other remainder too: a one-in-n roll under a divisor of n gives "no" at both
// remainders. Such a roll is pinned at its middle draws too, modulus / p for each prime p of the
// modulus, where its rule says "no": every smaller range that divides the modulus divides one of
// them, so the same rule under it says "yes" there.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "player/pickups.h"
#include "player/player_state.h"
#include "support/seeded_draws.h"

// A draw the roll does not depend on: a look, a position, an explosion's variant.
const Draw ANY_DRAW = {1, 0};

inline std::vector<Draw> anyDraws(int count) { return std::vector<Draw>(size_t(count), ANY_DRAW); }
// The draws of one step of a routine, then those of the next.
inline std::vector<Draw> thenDraws(std::vector<Draw> first, const std::vector<Draw>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// What a roll left: the first pickup's kind (PICKUP_FREE for none), and the pickups out.
inline double firstPickupKind() { return pickups[0].kind; }
inline double pickupsOut() {
  int n = 0;
  for (const PickupRecord& p : pickups) n += p.kind != PICKUP_FREE;
  return n;
}
// A hit's equipment loss: the maximum energy's one time in 17 comes first, then the loss roll, then
// the slot tried, which these tables make RADAR, the one slot they fit.
const Draw MAXIMUM_LOSS_ROLL = ANY_DRAW;
const Draw RADAR_TRIED = {8, SLOT_RADAR};
inline double radarFitted() { return equipmentSlots[SLOT_RADAR].fitted; }

// Seeds so that the draws before meet their conditions, the next draw is exactly `value` and those
// after meet theirs. The generator's state at that draw is chosen (the draw is its bits 16..30)
// and stepped back to a seed, so no search waits one seed in 32768 for the value; the step, a
// state times a plus c, is read off the game's own generator.
inline bool seedDrawsThrough(const std::vector<Draw>& before, int value, const std::vector<Draw>& after) {
  gameSrand(0);
  const uint32_t c = gameRandSeed();
  gameSrand(1);
  const uint32_t a = gameRandSeed() - c;
  uint32_t back = a;  // the inverse of a modulo 2^32, by Newton's steps
  for (int i = 0; i < 5; ++i) back *= 2 - a * back;
  for (uint32_t free = 0; free < (1u << 17); ++free) {
    uint32_t seed = uint32_t(value) << 16 | (free & 0xffffu) | (free >> 16) << 31;
    // Back over the draws before, the seeding's own draw, and to the seed.
    for (size_t i = 0; i < before.size() + 2; ++i) seed = (seed - c) * back;
    gameSrand(seed);
    bool met = true;
    for (const Draw& d : before) met = met && gameRand() % d.modulus == d.value;
    met = met && gameRand() == value;
    for (const Draw& d : after) met = met && gameRand() % d.modulus == d.value;
    if (met) {
      gameSrand(seed);
      return true;
    }
  }
  return false;
}

// What the rule gives at one remainder of its range, seeded as the draw modulus + remainder.
struct RollAt {
  int remainder;
  double gives;
};

struct RollGives {
  double low, high;                   // at remainder 0 and at modulus - 1
  std::optional<double> middle = {};  // at each modulus / prime, where the ends do not tell a divisor
  std::vector<RollAt> edges = {};     // on both sides of each threshold inside the range, every outcome drawn
};

struct RollEnds {
  const char* roll;                       // the roll and its rule, as a failure names it
  std::vector<Draw> before;               // the routine's draws ahead of the roll's, in order
  int modulus;                            // rand() % modulus, or a mask & (modulus - 1)
  RollGives gives;                        // what the rule gives at its ends, and its middle
  std::function<double()> play;           // the real routine run, and what the roll gave
  std::vector<Draw> after = {};           // later draws that what is read depends on
  std::function<void()> scene = nullptr;  // what the case needs before the seeding, if it draws
};

// Each roll at both ends and at its middle draws where it has them, each from the fixture's fresh
// scene.
inline void expectRollEnds(const std::vector<RollEnds>& rolls, const std::function<void()>& freshScene) {
  struct Point {
    std::string name;
    int draw;
    double gives;
  };
  for (const RollEnds& r : rolls) {
    std::vector<Point> points = {{"its lowest draw", r.modulus, r.gives.low},
                                 {"its highest draw", 2 * r.modulus - 1, r.gives.high}};
    for (const RollAt& edge : r.gives.edges) {
      EXPECT_TRUE(edge.remainder > 0 && edge.remainder < r.modulus - 1)
          << r.roll << ": remainder " << edge.remainder << " is no edge inside the range";
      points.push_back({"remainder " + std::to_string(edge.remainder), r.modulus + edge.remainder, edge.gives});
    }
    if (r.gives.middle) {
      int rest = r.modulus;
      for (int prime = 2; prime <= rest; ++prime) {
        if (rest % prime != 0) continue;
        while (rest % prime == 0) rest /= prime;
        points.push_back({"a middle draw, modulus / a prime of it", r.modulus / prime, *r.gives.middle});
      }
    }
    for (const Point& p : points) {
      freshScene();
      if (r.scene) r.scene();
      ASSERT_TRUE(seedDrawsThrough(r.before, p.draw, r.after)) << r.roll << ": no seed for " << p.name;
      EXPECT_FLOAT_EQ(float(r.play()), float(p.gives)) << r.roll << ", at " << p.name << " (" << p.draw << ")";
    }
  }
}
