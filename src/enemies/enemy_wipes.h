// The wipes that scripted events call.
#pragma once

void destroyAllEnemies();
void destroyAllOtori();
