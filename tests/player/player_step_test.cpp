/*
 * Drives the craft through its frame step and checks death by lost energy, the return to the
 * title, steering, boost, shots, energy drain and the technology messages. The flight tests set
 * globals or keys and then run flyFrame, which moves nowMs on and updates the craft. The message
 * tests call showTechnologyMessages directly and set frameParity and nowMs by hand, because its
 * result depends on both.
 */
#include "support/player_flight.h"

#include "player/tech_messages.h"
#include "support/drawn_texts.h"

namespace {

class PlayerStep : public PlayerFlight {};

TEST_F(PlayerStep, EnergyAtZeroKillsTheCraftAndTheTitleFollowsEightSecondsLater) {
  // With the flight drain at zero, the energy changes below are the test's own, so 0.0001 is still
  // above zero when the frame checks it.
  energyRates.flight = 0;
  playerEnergy = 0.0001f;
  flyFrame();
  EXPECT_EQ(playerDead, 0);  // a tiny remainder lives
  playerEnergy = 0;
  flyFrame();
  EXPECT_EQ(playerDead, 1);
  EXPECT_EQ(deathTime, nowMs);
  EXPECT_EQ(effectPool[0].playerHitActive, 1);
  // Channel -1 is SDL_mixer's value for all channels, so one call silences the effects.
  EXPECT_EQ(lastSoundCall(SOUND_CALL_HALT_CHANNEL)->channel, -1);
  EXPECT_GE(countSoundCalls(SOUND_CALL_HALT_MUSIC, 0), 1);
  EXPECT_EQ(chunkCalls(seId(SE_YACCHIMATTA), 0, 0), 1);
  // Dead: nothing steers or drains any more.
  keyboardInput.left = 1;
  float energy = playerEnergy;
  while (nowMs - deathTime < DEATH_TO_TITLE_MS - 16) flyFrame();
  // The loop stops once the elapsed time is within 16 ms of DEATH_TO_TITLE_MS, so the single 16 ms
  // frame below reaches the limit.
  EXPECT_EQ(screenState, SCREEN_MISSION);
  EXPECT_EQ(playerHeading, 0);
  EXPECT_EQ(playerEnergy, energy);
  flyFrame();
  EXPECT_EQ(screenState, SCREEN_TITLE);
}

TEST_F(PlayerStep, DeathWithEveryPlayerHitSlotBusyStillHappens) {
  // Death must not depend on finding a free effect slot. The energy of -5 also shows that the
  // check is not for exactly zero.
  for (EffectSlot& slot : effectPool) slot.playerHitActive = 1;
  playerEnergy = -5;
  flyFrame();
  EXPECT_EQ(playerDead, 1);
}

TEST_F(PlayerStep, DeathTextsShowFromTheNextFrame) {
  // The fonts are globals, so the originals are kept and put back at the end. The checks between
  // are EXPECTs, which let the restoring lines run after a failure.
  SDL_Surface* keptB12 = fontB12;
  SDL_Surface* keptB6 = fontB6;
  fontB12 = makeCodedSheet(FONT_CELL_LARGE);
  fontB6 = makeCodedSheet(FONT_CELL_SMALL);
  playerEnergy = 0;
  fillScreen(0);
  startTextLog();
  flyFrame();
  EXPECT_EQ(pixelAt(210, 185), 0u);
  // The craft's hit shows from its first frame; no energy is no damage.
  expectTextsDrawn({{FACE_A6, 312, 175, "DAMEGE:0"}}, "the frame the craft dies");
  startTextLog();
  flyFrame();
  EXPECT_NE(pixelAt(210, 185), 0u);  // "M" of "MISSION SHIPPAI"
  expectTextsDrawn(
      {{FACE_B12, 210, 185, "MISSION SHIPPAI"}, {FACE_B6, 273, 197, "GAME OVER"}, {FACE_A6, 312, 175, "DAMEGE:0"}},
      "the lost mission");
  SDL_FreeSurface(fontB12);
  SDL_FreeSurface(fontB6);
  fontB12 = keptB12;
  fontB6 = keptB6;
}

TEST_F(PlayerStep, UfoPowerShieldFrameChangesEveryThirdFrameAndWraps) {
  unmoEventState = UNMO_EVENT_SHIELD;
  // 12 is the last shield frame: two frames leave it, the third wraps it to 0, and three more make
  // it 1.
  unmoKika.soundState = 12;
  unmoIwa.soundState = 0;
  flyFrames(2);
  EXPECT_EQ(unmoKika.soundState, 12);
  flyFrame();
  EXPECT_EQ(unmoKika.soundState, 0);
  flyFrames(3);
  EXPECT_EQ(unmoKika.soundState, 1);
}

TEST_F(PlayerStep, LaunchedMissionTurnsBoostsFiresAndDrains) {
  releaseAllKeys();
  setKey(SDLK_LEFT, true);
  flyFrames(50);  // six turns, one per 97 ms check, bring it to the left and it stays
  // Six turns to 90 are 15 degrees each. A 97 ms check passes on every seventh 16 ms frame (112
  // ms), so they take about 42 of the 50 frames.
  EXPECT_EQ(playerHeading, 90);
  EXPECT_FLOAT_EQ(scrollVelocity.x, 36);
  EXPECT_EQ(scrollDeltaDiv30.x, 1.2f);
  setKey(SDLK_LEFT, false);
  setKey(SDLK_z, true);
  flyFrames(10);
  EXPECT_FLOAT_EQ(playerSpeed, 36 + 10 * 0.813f);
  int puffs = 0;
  for (int i = 0; i < EXHAUST_PUFF_COUNT; ++i) puffs += exhaustPuffs.active[i];
  // Puffs leave on frames 1, 4, 7 and 10 of the ten.
  EXPECT_EQ(puffs, 4);  // one per 33 ms: every third 16 ms frame
  setKey(SDLK_z, false);
  setKey(SDLK_a, true);
  flyFrame();
  EXPECT_EQ(shots[0].active, 1);
  EXPECT_EQ(shotColumn[0], 144);
  EXPECT_LT(playerEnergy, 1000.0f - 0.316f);
  // Read after the shot, so its cost stays out of the drain measured over the next 60 frames,
  // which hold about 15 drains.
  float before = playerEnergy;
  setKey(SDLK_a, false);
  flyFrames(60);
  EXPECT_EQ(playerSpeed, 36.0f);
  EXPECT_LT(playerEnergy, before - 0.7f);  // a drain per 50 ms check: every fourth 16 ms frame
}

TEST_F(PlayerStep, TechnologyMessagesShowOneAtATimeInTableOrder) {
  unmoIwa.state = UNMO_TOUCHED;
  techTedareShot = 1;
  frameParity = 1;
  showTechnologyMessages();
  EXPECT_EQ(unmoIwa.state, UNMO_TOUCHED);  // nothing on odd frames
  frameParity = 0;
  showTechnologyMessages();
  EXPECT_EQ(unmoIwa.state, UNMO_MESSAGE_ON_SHOW);
  EXPECT_EQ(techMessageStart, nowMs);
  showTechnologyMessages();
  EXPECT_EQ(techTedareShot, 1);  // waits for the earlier message
  // The limit is exclusive: at exactly TECH_MESSAGE_MS the message is still up, and 1 ms later it
  // closes.
  nowMs += TECH_MESSAGE_MS;
  showTechnologyMessages();
  EXPECT_EQ(unmoIwa.state, UNMO_MESSAGE_ON_SHOW);
  nowMs += 1;
  showTechnologyMessages();
  EXPECT_EQ(unmoIwa.state, UNMO_OWNED);
  // The call that closes a message does not start the next one, so the waiting technology needs
  // this further call.
  showTechnologyMessages();
  EXPECT_EQ(techTedareShot, 2);
  // An earlier one acquired meanwhile takes over at once on the shared stamp.
  unmoMi.state = UNMO_TOUCHED;
  nowMs += 1000;
  showTechnologyMessages();
  EXPECT_EQ(unmoMi.state, UNMO_MESSAGE_ON_SHOW);
  nowMs += TECH_MESSAGE_MS + 1;
  showTechnologyMessages();
  EXPECT_EQ(unmoMi.state, UNMO_OWNED);
  // The stamp has already run out for the interrupted message too, so it closes here without being
  // shown for its full time again.
  showTechnologyMessages();
  EXPECT_EQ(techTedareShot, 3);
}

// Each technology's two lines, on the frame after the one that starts its message.
TEST_F(PlayerStep, EachTechnologyMessageNamesWhereItCameFromAndWhatItIs) {
  const char* const utyuu = "UTYUU NO TECHNOLOGY GETTO!!";
  const char* const kodai = "KODAI NO TECHNOLOGY GETTO!!";
  const struct {
    int32_t* state;
    int32_t acquired;
    const char* heading;
    const char* name;
  } cases[] = {
      {&unmoMi.state, UNMO_TOUCHED, utyuu, "QUICK TURN"},
      {&unmoKika.state, UNMO_TOUCHED, utyuu, "SUTEKI SHIELD"},
      {&unmoIwa.state, UNMO_TOUCHED, utyuu, "KANTSUU BULLET"},
      {&techTebureShot, 1, kodai, "TEBURE SHOT"},
      {&techHomingBomb, 1, kodai, "HOMING BOMB"},
      {&techCustomEngine, 1, kodai, "CUSTOM ENGINE"},
      {&techTedareShot, 1, kodai, "TEDARE SHOT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The reset comes before the acquired value is stored, so a message from the previous case
    // cannot hold this one back.
    startCaseAfresh();
    *c.state = c.acquired;
    frameParity = 0;
    startTextLog();
    showTechnologyMessages();
    expectTextsDrawn({}, "the frame a technology is acquired");
    frameParity = 1;
    showTechnologyMessages();
    expectTextsDrawn({}, "a technology message, odd frame");
    frameParity = 0;
    nowMs += TECH_MESSAGE_MS;
    showTechnologyMessages();
    expectTextsDrawn({{FACE_B6, 264, 200, c.heading}, {FACE_A6, 264, 206, c.name}}, "a technology message");
  }
}

}  // namespace
