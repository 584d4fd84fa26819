/*
 * Narrows the shared release trace to six spawn routines under short labels; starting, stopping or
 * clearing here therefore acts on that shared trace as well.
 */
#include "carrier_call_trace.h"

#include "sea_release_trace.h"

// The carriers' calls are those of the shared release trace, under the carriers' own names.
namespace {
std::vector<CarrierCall> calls;

const char* carrierName(const std::string& routine) {
  if (routine == "spawnEnemyBullet") return "bullet";
  if (routine == "spawnEnemyMissile") return "missile";
  if (routine == "spawnHakase") return "hakase";
  if (routine == "spawnUtyuuzin") return "utyuuzin";
  if (routine == "spawnBuhin") return "buhin";
  if (routine == "spawnBuhinB") return "buhinB";
  return nullptr;
}
}  // namespace

void startCarrierCallTrace() { startReleaseTrace(); }
void stopCarrierCallTrace() { stopReleaseTrace(); }
const std::vector<CarrierCall>& carrierCalls() {
  // The list is rebuilt on each call, so a reference kept from an earlier call shows the new
  // contents and its iterators are no longer valid.
  calls.clear();
  for (const ReleaseCall& c : releaseCalls())
    if (const char* name = carrierName(c.name)) calls.push_back(CarrierCall{name, c.kind, c.x, c.y});
  return calls;
}
void clearCarrierCalls() { clearReleaseCalls(); }

int carrierCallCount(const std::string& name) {
  int n = 0;
  for (const CarrierCall& c : carrierCalls()) n += c.name == name;
  return n;
}
