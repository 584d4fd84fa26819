/*
 * Loads the image family that the HANAGATA MISSILE sprites use.
 */
#include "player/hanagata_missile_images.h"

#include "shell/image_bank.h"

void loadHanagataMissileImages() { loadImageFamily(IMAGE_FAMILY_HANAGATA_MISSILE); }
