// The game's shared state in one include: the shell's clocks and screens, the craft, the
// campaign, the field, every enemy and boss record and pool. Each record is declared once, in
// the header of the subsystem that owns it; this header only gathers them.
#pragma once

#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/lasubosu.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_shots.h"
#include "enemies/facilities.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/squids.h"
#include "player/player_state.h"
#include "screens/campaign_state.h"
#include "shell/coordinates.h"
#include "shell/frame_pacer.h"
#include "shell/main_loop.h"
#include "shell/effect_pool.h"
#include "shell/effects_pending.h"
#include "shell/pending_field.h"
#include "shell/pending_player.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"
