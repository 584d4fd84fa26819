// The weather layers put back as the program starts them, shared by the layer and frame tests.
#pragma once
#include "field/air_particles.h"
#include "field/dust_and_flyby.h"
#include "field/flower_petals.h"
#include "field/rain.h"
#include "field/sea_overlay.h"
#include "field/sky_layers.h"

// Every layer but the giant flyby, which a mission's own start sets up.
inline void resetLayersToProgramStart() {
  for (DustSpeck& speck : dustSpecks) speck = {};
  seaOverlayPosition = {2496.0f, -1536.0f};
  seaQuarterPositions[SEA_TOP_LEFT] = {0.0f, 0.0f};
  seaQuarterPositions[SEA_BOTTOM_LEFT] = {0.0f, -768.0f};
  seaQuarterPositions[SEA_TOP_RIGHT] = {-1248.0f, 0.0f};
  seaQuarterPositions[SEA_BOTTOM_RIGHT] = {-1248.0f, -768.0f};
  for (RainRipple& ripple : rainRipplesA) ripple = {};
  for (RainRipple& ripple : rainRipplesB) ripple = {};
  lastRippleStartMsA = lastRippleStartMsB = 0;
  skyAPosition = {0.0f, 375.0f};
  skyB1Position = skyB2Position = skyB3Position = {0.0f, 0.0f};
  for (PetalPool& pool : petalPools) pool = {};
  airParticlePools = {};
}
