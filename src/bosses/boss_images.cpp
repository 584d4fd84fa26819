/*
 * Maps the two boss loaders onto the bank's shared loadImageFamily.
 */
#include "bosses/boss_images.h"

#include "shell/image_bank.h"

void loadBossCImages() { loadImageFamily(IMAGE_FAMILY_BOSS_C); }
void loadLasubosuImages() { loadImageFamily(IMAGE_FAMILY_LASUBOSU); }
