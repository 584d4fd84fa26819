#include "enemies/otori.h"

#include "shell/placeholder_trace.h"

void spawnAmbientOtori() { tracePlaceholder("spawnAmbientOtori"); }
