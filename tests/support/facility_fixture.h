// A launched bombing mission for the facility and surface-enemy tests: the craft, the sea base,
// the clocks and an empty field, with maps read from text through the real map reader.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "enemies/bomb_hits.h"
#include "enemies/facilities.h"
#include "enemies/gohreath.h"
#include "enemies/small_enemies.h"
#include "enemies/surface_enemies.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "shell/platform/platform.h"
#include "shell/resets.h"
#include "support/player_flight.h"

struct Chip {
  int32_t column;
  int32_t row;
  int32_t code;
};

// A map of the given size whose layer C holds the chips; layers A and B stay empty.
inline std::string layerCMap(int width, int height, const std::vector<Chip>& chips) {
  std::vector<int32_t> cells(size_t(width * height), 0);
  for (const Chip& chip : chips) cells[size_t(chip.row * width + chip.column)] = chip.code;
  std::string text = "MAP SIZE," + std::to_string(width) + "," + std::to_string(height) + ",\n\n";
  for (int row = 0; row < height; ++row) {
    text += "lyrC\t,";
    for (int column = 0; column < width; ++column) {
      char code[8];
      std::snprintf(code, sizeof code, "%03d,", cells[size_t(row * width + column)]);
      text += code;
    }
    text += "\n";
  }
  return text + "\n";
}

inline void readMapText(const std::string& text) {
  std::FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
  ASSERT_NE(file, nullptr);
  readMapStream(file);
  std::fclose(file);
}

class FacilityTest : public PlayerFlight {
 protected:
  void chooseForTest() override {
    PlayerFlight::chooseForTest();
    // No facility of the new game's map: the mission reset empties the tables and counts it filled
    // (and sets the music's volume, a sound call the log then forgets), its facility layer goes
    // back as the program started it, and each test lays out its own.
    resetMissionState();
    putBackAsAtStart(mapLayerC, mapClassC);
    mapWidth = 40;
    mapHeight = 20;
    weatherCode = WEATHER_APPARE;
    missionNumber = 1;
  }
  void SetUp() override {
    PlayerFlight::SetUp();
    gameSrand(1234);
  }
  // One in-mission frame of the facilities (and the surface kinds when asked), 16 ms on.
  void facilityFrame(bool withSurfaceKinds = false) {
    stepFrameCounters();
    nowMs += 16;
    if (withSurfaceKinds) updateSakanaMushiKurage();
    updateFacilities();
  }
  void facilityFramesFor(uint32_t ms, bool withSurfaceKinds = false) {
    const uint32_t end = nowMs + ms;
    while (nowMs < end) facilityFrame(withSurfaceKinds);
  }
  // A bursting plain bomb whose 12 x 12 box sits on the 16 x 16 box of a facility at (x, y).
  static void burstBombOn(int slot, float x, float y) {
    bombs[slot].x = x - 2.0f;
    bombs[slot].y = y - 2.0f;
    bombs[slot].state = BOMB_SLOT_BURST;
    bombs[slot].age = 0;
  }
  static int seCalls(int index, int channel) { return chunkCalls(seId(index), 0, channel); }
  static int voiceCalls(int index, int channel) { return chunkCalls(voiceId(index), 0, channel); }
};
