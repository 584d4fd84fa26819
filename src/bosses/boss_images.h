// Loaders of the boss families' own sheets, run in the image bank's second phase.
#pragma once

void loadBossCImages();     // the KAME boss: ImgBossC_A..ImgBossC_I, ImgBossC_x
void loadLasubosuImages();  // the last boss: lasA..lasP
