// The enemy dispatcher: on one frame in four the timed spawners of the mission type, then every
// frame each kind's update in a fixed order, the sea base and the player step among them, and
// last the dust specks. The call order is the stacking order of the field.
#pragma once

void dispatchEnemies();
