#include "bosses/lasubosu.h"

#include "shell/placeholder_trace.h"

LasubosuRecord lasubosu = {};
int32_t lasubosuOtoriFlip = 0;

void triggerLasubosu() { tracePlaceholder("triggerLasubosu"); }

void updateLasubosu() { tracePlaceholder("updateLasubosu"); }
