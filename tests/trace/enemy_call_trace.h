// Records the dispatcher's calls into the enemy kinds, the sea base, the player step and the
// timed spawners, by wrapping those routines at link time (ENEMY_TRACED_CALLS in
// CMakeLists.txt). Outside a trace every wrapper only runs the real routine.
#pragma once
#include <string>
#include <vector>

// Records every traced call from now on; without runRealRoutines the routines themselves do not run.
void startEnemyCallTrace(bool runRealRoutines);
void stopEnemyCallTrace();
const std::vector<std::string>& enemyCalls();
void clearEnemyCalls();
// Keeps one traced routine from running, traced or not, until released.
void holdBackEnemyRoutine(const std::string& name, bool hold);
