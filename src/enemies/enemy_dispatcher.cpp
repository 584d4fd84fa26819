#include "enemies/enemy_dispatcher.h"

#include "enemies/facilities.h"
#include "enemies/surface_enemies.h"
#include "field/dust_and_flyby.h"
#include "player/kaizyou_kichi.h"
#include "player/player_step.h"
#include "shell/placeholder_trace.h"

// Until the other enemy kinds exist, the dispatcher runs the surface kinds, the facilities,
// the sea base, the player step and, last, the dust specks.
void dispatchEnemies() {
  tracePlaceholder("dispatchEnemies");
  updateSakanaMushiKurage();
  updateFacilities();
  updateKaizyouKichi();
  updateSuzaku();
  updateDustSpecks();
}
