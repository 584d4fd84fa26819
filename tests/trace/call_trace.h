// Records the calls the game makes into the routines of tests/trace/traced_calls.def, in order,
// by wrapping them at link time. Outside a trace every wrapper only runs the real routine; every
// test starts with no trace and nothing held back.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TracedCall {
  std::string_view name;  // the routine's name, e.g. "placeShireitou"
  int32_t args[3];        // its integer arguments in order (a launch's kind, a HAYABUSA's state); unused 0
  float x;                // its position, for the routines that take one; else 0
  float y;
  bool placed;         // the routine puts something at (x, y): a launch, a spawn or a pickup
  const void* handle;  // the surface or joystick a platform routine releases; else null
};

// Empties the trace and records every traced call from now on, until stopped.
void startCallTrace();
void stopCallTrace();
// Empties the trace; a running trace goes on recording.
void clearTracedCalls();
const std::vector<TracedCall>& tracedCalls();
std::vector<TracedCall> tracedCallsNamed(std::string_view name);
// Only the launches, spawns and pickups: the calls of the routines that take a position.
std::vector<TracedCall> tracedPlacements();
// Only the names, in order; with a list, only the calls of those names.
std::vector<std::string> tracedCallNames();
std::vector<std::string> tracedCallNames(const std::vector<std::string>& only);
// While held back, the routine of that name does not run, traced or not; its calls are still
// recorded while tracing. A name the trace does not wrap is a test failure.
void holdBack(std::string_view name, bool hold);
// Holds back every traced routine but those named (only the order of the calls is wanted).
void holdBackAll(bool hold, const std::vector<std::string>& except = {});
// For the checks that something did not happen: they succeed only while a trace runs (and for a
// routine it wraps), so that they cannot pass on a trace that records nothing.
testing::AssertionResult noTracedCall(std::string_view name);
testing::AssertionResult noTracedPlacement();
// Whether the trace wraps a routine of that name.
bool isTracedRoutine(std::string_view name);
