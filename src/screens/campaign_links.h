// What the campaign screens use of the shared state, the resets and the enemy side.
#pragma once

#include "enemies/enemy_wipes.h"
#include "enemies/facilities.h"
#include "enemies/otori.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "shell/resets.h"
