// The enemy dispatcher: the mission type's timed spawners, every kind's update, then the
// player step and the dust specks.
#pragma once

void dispatchEnemies();
