#include "enemies/enemy_dispatcher.h"

#include "shell/placeholder_trace.h"

void dispatchEnemies() { tracePlaceholder("dispatchEnemies"); }
