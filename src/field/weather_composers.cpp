/*
 * Builds a mission frame back to front: each call paints over what the earlier ones left, so the
 * order of calls is the stacking order. The sea and sky updates also move their pictures, so
 * calling a composer twice in a frame would double their speed. A layer that the running composer
 * leaves out stays where it was.
 */
#include "field/weather_composers.h"

#include "bosses/crawlers.h"
#include "enemies/enemy_dispatcher.h"
#include "field/air_particles.h"
#include "field/flower_petals.h"
#include "field/map_drawing.h"
#include "field/rain.h"
#include "field/sea_overlay.h"
#include "field/sky_layers.h"
#include "player/kosame_rain.h"
#include "shell/effect_pool.h"

void composeKosameFrame() {
  updateSeaOverlayQuarters();
  updateRainRipples();
  scrollAndDrawMap();
  dispatchEnemies();
  drawRainStreaks();
}

void composeArashiFrame() {
  updateStormParticles();
  updateRainRipples();
  scrollAndDrawMap();
  dispatchEnemies();
  drawRainStreaks();
  updateAirParticles();
}

void composeKumoriFrame() {
  updateSeaOverlay();
  scrollAndDrawMap();
  dispatchEnemies();
  updateAirParticles();
}

void composeOhyukiFrame() {
  scrollAndDrawMap();
  dispatchEnemies();
  updateSnowParticles();
}

void composeKaiseiFrame() {
  scrollAndDrawMap();
  dispatchEnemies();
  updateSkyAGroup();
}

void composeAppareFrame() {
  scrollAndDrawMap();
  dispatchEnemies();
  updateFlowerPetals();
}

// The sea goes under the map and the sky group over the enemies.
void composeHareFrame() {
  updateSeaOverlay();
  scrollAndDrawMap();
  dispatchEnemies();
  updateSkyAGroup();
}

void composeBossStormFrame() {
  updateRainRipples();
  scrollAndDrawMap();
  dispatchEnemies();
  drawRainStreaks();
  updateAirParticles();
}

// The streaks come last, so they fall over the enemies and the item effects.
void composeKosameEventFrame() {
  updateSeaOverlayQuarters();
  updateRainRipples();
  scrollAndDrawMap();
  dispatchEnemies();
  updateKosame();
  updateItemGetEffects();
  drawRainStreaks();
}

void composeRainFrame() {
  updateRainRipples();
  scrollAndDrawMap();
  dispatchEnemies();
  // This frame's enemy dispatch is already over when this runs.
  spawnHebiEveryMinute();
  drawRainStreaks();
  updateAirParticles();
}

// The A group is drawn last and so covers the B layers and the petals.
void composeEndingFrame() {
  scrollAndDrawMap();
  dispatchEnemies();
  updateSkyB1Layer();
  updateSkyB2Layer();
  updateSkyB3Layer();
  updateFlowerPetals();
  updateSkyAGroup();
}
