// The OTORI pools' ambient spawner.
#pragma once

void spawnAmbientOtori();
