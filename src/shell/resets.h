// Putting the global state back by hand: for every mission, for a new run, and the
// bookkeeping between two missions.
#pragma once

// Empties every per-mission pool and counter of every subsystem.
void resetMissionState();
// The title's "START": the mission reset, then the defaults of a new run and the start map.
void resetNewGame();
// The launch from the setup screen: the mission reset, then the sea base's bookkeeping, the
// engine, the technologies and bosses kept or cleared, and the chosen mission's map.
void prepareNextMission();
// The last steps of the launch and of the new game; both are empty on purpose.
void finishMissionSetup();
void finishNewGameSetup();
