// The game's mutable state, every piece once, with how long it lives (shell/state_list.h),
// grouped by the file that owns it; what a file keeps to itself is named as the linker shows it
// demangled. A new global needs its line here: the tests name any writable object left out and
// any lifetime, of an entry or of one of its parts, that the resets do not bear out field by field.
#include "shell/state_list.h"

#include "shell/image_bank.h"
#include "bosses/crawlers.h"
#include "bosses/kame.h"
#include "bosses/kame_sprites.h"
#include "bosses/lasubosu.h"
#include "bosses/lasubosu_weapons.h"
#include "bosses/su.h"
#include "bosses/yakkai.h"
#include "bosses/zyama.h"
#include "enemies/enemy_missiles.h"
#include "enemies/enemy_shots.h"
#include "enemies/facilities.h"
#include "enemies/fighters.h"
#include "enemies/otori.h"
#include "enemies/sea_enemies.h"
#include "enemies/small_enemies.h"
#include "enemies/squids.h"
#include "enemies/surface_enemies.h"
#include "field/air_particles.h"
#include "field/chip_theme.h"
#include "field/dust_and_flyby.h"
#include "field/field_background.h"
#include "field/flower_petals.h"
#include "field/map_drawing.h"
#include "field/rain.h"
#include "field/sea_overlay.h"
#include "field/sky_layers.h"
#include "field/terrain_map.h"
#include "field/weather.h"
#include "player/charge_bomb.h"
#include "player/craft_sprites.h"
#include "player/energy.h"
#include "player/flash_bomb.h"
#include "player/hanagata_missile.h"
#include "player/homing_bomb.h"
#include "player/kaizyou_kichi.h"
#include "player/kodaizin_allies.h"
#include "player/kosame_rain.h"
#include "player/pickups.h"
#include "player/player_state.h"
#include "player/psycho_laser.h"
#include "player/shots.h"
#include "player/status_panels.h"
#include "player/steering.h"
#include "player/target_pointers.h"
#include "player/ufos.h"
#include "screens/campaign_state.h"
#include "screens/cast_roll.h"
#include "screens/menu_input.h"
#include "screens/mission_map_screen.h"
#include "screens/result_screen.h"
#include "screens/setup_screen.h"
#include "shell/effect_pool.h"
#include "shell/frame_pacer.h"
#include "shell/input.h"
#include "shell/main_loop.h"
#include "shell/platform/platform_headless.h"
#include "shell/smoke_and_popups.h"
#include "shell/sound_bank.h"
#include "shell/text.h"
#include "tools/map_editor.h"
#include "tools/map_editor_file.h"

// Adapter handed to VELMORANTH_IMAGE_SHEETS_PLAIN at the end of gameState, which applies it to the
// sheets in that list, so a sheet added there gains its entry here without a hand-written line.
// Only the variable is used; the family and stem are accepted because the list passes three
// arguments, and dropping a parameter would break the expansion. There is no comma after
// STATE(...): the entries in gameState follow one another with no separator, so STATE has to bring
// its own. Every sheet that comes through here gets the process lifetime, so one with a shorter
// life needs its own line in the table instead.
#define SHEET_STATE(family, stem, variable) STATE(variable, STATE_PER_PROCESS)

// clang-format off
const StateEntry gameState[] = {
    // bosses/crawlers.cpp
    STATE(hebiMinuteSpawnMs, STATE_PER_PROCESS)
    STATE_PARTS(hebiPool, PART(CrawlerRecord, state, STATE_PER_MISSION))
    STATE_PARTS(kuroHebi, PART(CrawlerRecord, state, STATE_PER_MISSION))
    STATE(lastHebiSpawnMs, STATE_PER_MISSION)
    STATE_PARTS(mukadePool, PART(CrawlerRecord, state, STATE_PER_MISSION))
    // bosses/kame.cpp
    STATE_PARTS(kame, PART(KameRecord, state, STATE_PER_MISSION), PART(KameRecord, wreckHits, STATE_PER_RUN))
    // bosses/kame_sprites.cpp
    STATE(kameAssemblyOffsets, STATE_PER_PROCESS)
    // bosses/lasubosu.cpp
    STATE_PARTS(lasubosu, PART(LasubosuRecord, state, STATE_PER_RUN))
    STATE(lasubosuOtoriFlip, STATE_PER_PROCESS)
    // bosses/lasubosu_weapons.cpp
    STATE(dangoLbBatchCount, STATE_PER_PROCESS)
    STATE(hoshiLbBatchCount, STATE_PER_PROCESS)
    STATE(syurikenLbBatchCount, STATE_PER_PROCESS)
    // bosses/shiro_yakkai.cpp
    STATE_PARTS(shiroYakkai, PART(YakkaiRecord, state, STATE_PER_MISSION))  // the launch keeps it beaten for good
    STATE(shiroYakkaiTurnCounter, STATE_PER_PROCESS)
    STATE(shiroYakkaiTurnOffset, STATE_PER_PROCESS)
    // bosses/su.cpp
    STATE(lastSuEdgeSpawnMs, STATE_PER_PROCESS)
    STATE_PARTS(shiroSuPool, PART(SuRecord, state, STATE_PER_MISSION))
    STATE_PARTS(suPool, PART(SuRecord, state, STATE_PER_MISSION))
    // bosses/yakkai.cpp
    STATE(lastYakkaiEdgeSpawnMs, STATE_PER_PROCESS)
    STATE_PARTS(yakkaiPool, PART(YakkaiRecord, state, STATE_PER_MISSION))
    // bosses/zyama.cpp
    STATE(zyamaEdgeSpawnMs, STATE_PER_PROCESS)
    STATE_PARTS(zyamaPool, PART(ZyamaRecord, state, STATE_PER_MISSION))
    // bosses/zyama_shiro.cpp
    STATE_PARTS(zyamaShiro, PART(ZyamaRecord, state, STATE_PER_MISSION))
    // enemies/enemy_missiles.cpp
    STATE(missileSmokeStamps, STATE_PER_PROCESS)
    STATE(shurikenThrowStampMs, STATE_PER_PROCESS)
    // enemies/enemy_shots.cpp
    STATE_PARTS(enemyBulletPool, PART(EnemyShotRecord, state, STATE_PER_MISSION))
    STATE_PARTS(enemyMissilePool, PART(EnemyShotRecord, state, STATE_PER_MISSION))
    STATE_PARTS(missileSmokePool, PART(SmokePuff, active, STATE_PER_MISSION))
    STATE_PARTS(shurikenPool, PART(EnemyShotRecord, state, STATE_PER_MISSION))
    // enemies/facilities.cpp
    STATE(carrierProductionDelayMs, STATE_PER_MISSION)
    STATE(facilityProductionDelayMs, STATE_PER_MISSION)
    STATE(gohreathCount, STATE_PER_MISSION)
    STATE(gohreathPlacedTotal, STATE_PER_RUN)
    STATE_FROM_MAP(gohreathTable, PART(FacilityRecord, state, STATE_PER_MISSION))  // a placement writes the rest
    STATE_PARTS(honkyochi, PART(HonkyochiRecord, state, STATE_PER_RUN))
    STATE_FROM_MAP(isekiTable, PART(FacilityRecord, state, STATE_PER_MISSION))
    STATE(kouzyouCount, STATE_PER_MISSION)
    STATE_FROM_MAP(kouzyouTable, PART(FacilityRecord, state, STATE_PER_MISSION))
    STATE(kuukouCount, STATE_PER_MISSION)
    STATE_FROM_MAP(kuukouTable, PART(FacilityRecord, state, STATE_PER_MISSION))
    STATE(minatoCount, STATE_PER_MISSION)
    STATE_FROM_MAP(minatoTable, PART(FacilityRecord, state, STATE_PER_MISSION))
    STATE(missionGohreathDestroyed, STATE_PER_MISSION)
    STATE(shireitouCount, STATE_PER_MISSION)
    STATE_FROM_MAP(shireitouTable, PART(FacilityRecord, state, STATE_PER_MISSION))
    STATE(soukoCount, STATE_PER_MISSION)
    STATE_FROM_MAP(soukoTable, PART(FacilityRecord, state, STATE_PER_MISSION))
    // enemies/fighters.cpp
    STATE(hayabusaEdgeStampMs, STATE_PER_PROCESS)
    STATE(manziEdgeStampMs, STATE_PER_PROCESS)
    STATE(zakoEdgeStampMs, STATE_PER_PROCESS)
    // enemies/otori.cpp
    STATE(lastAmbientOtoriSpawnMs, STATE_PER_PROCESS)
    STATE(lastOtoriAEdgeSpawnMs, STATE_PER_PROCESS)
    STATE(lastOtoriBEdgeSpawnMs, STATE_PER_PROCESS)
    // enemies/sea_enemies.cpp
    STATE_PARTS(kazikiPool, PART(SeaEnemyRecord, state, STATE_PER_MISSION))
    STATE_PARTS(kuziraPool, PART(SeaEnemyRecord, state, STATE_PER_MISSION))
    STATE(lastKazikiSpawnMs, STATE_PER_PROCESS)
    STATE(lastKuziraSpawnMs, STATE_PER_PROCESS)
    STATE(lastSameSpawnMs, STATE_PER_PROCESS)
    STATE(lastSyachiSpawnMs, STATE_PER_PROCESS)
    STATE_PARTS(samePool, PART(SeaEnemyRecord, state, STATE_PER_MISSION))
    STATE_PARTS(syachiPool, PART(SeaEnemyRecord, state, STATE_PER_MISSION))
    // enemies/small_enemies.cpp
    STATE(carrierCount, STATE_PER_MISSION)
    STATE_PARTS(dangoPool, PART(EnemyRecord, state, STATE_PER_MISSION))
    STATE(destroyedCount, STATE_PER_MISSION)
    STATE(dummyCount, STATE_PER_MISSION)
    STATE(fighterCount, STATE_PER_MISSION)
    STATE_PARTS(hayabusaPool, PART(EnemyRecord, state, STATE_PER_MISSION))
    STATE_PARTS(hoshiPool, PART(EnemyRecord, state, STATE_PER_MISSION))
    STATE(kiraiCount, STATE_PER_MISSION)
    STATE_PARTS(kuragePool, PART(EnemyRecord, state, STATE_PER_MISSION))
    STATE(lastDangoEdgeSpawnMs, STATE_PER_PROCESS)
    STATE(lastHoshiEdgeSpawnMs, STATE_PER_PROCESS)
    STATE_PARTS(manziPool, PART(EnemyRecord, state, STATE_PER_MISSION))
    STATE_PARTS(mushiPool, PART(EnemyRecord, state, STATE_PER_MISSION))
    STATE_PARTS(otoriPoolA, PART(EnemyRecord, state, STATE_PER_MISSION))
    STATE_PARTS(otoriPoolB, PART(EnemyRecord, state, STATE_PER_MISSION))
    STATE_PARTS(sakanaPool, PART(EnemyRecord, state, STATE_PER_MISSION))
    STATE(shipCount, STATE_PER_MISSION)
    STATE(tankCount, STATE_PER_MISSION)
    STATE_PARTS(zakoPool, PART(EnemyRecord, state, STATE_PER_MISSION))
    // enemies/squids.cpp
    STATE_PARTS(ikaPool, PART(SquidRecord, state, STATE_PER_MISSION))
    STATE(ikaThresholdIndex, STATE_PER_MISSION)
    STATE_PARTS(midoriIkaPool, PART(SquidRecord, state, STATE_PER_MISSION))
    // enemies/surface_enemies.cpp
    STATE(sakanaEdgeSpawnMs, STATE_PER_PROCESS)
    // field/air_particles.cpp
    STATE(airParticlePools, STATE_PER_PROCESS)
    // field/chip_theme.cpp
    STATE(mapThemeOffset, STATE_PER_PROCESS)
    // field/dust_and_flyby.cpp
    STATE(dustSpecks, STATE_PER_PROCESS)
    STATE_PARTS(giantFlyby, PART(GiantFlyby, state, STATE_PER_MISSION))
    // field/field_background.cpp
    STATE(backdropAnimFrame, STATE_PER_PROCESS)
    STATE(backdropCAnimFrame, STATE_PER_PROCESS)
    STATE(backdropLayer1Offset, STATE_PER_PROCESS)
    STATE(backdropLayer2Offset, STATE_PER_PROCESS)
    // field/flower_petals.cpp
    STATE(petalPools, STATE_PER_PROCESS)
    // field/map_drawing.cpp
    STATE(gohreathChipCounter, STATE_PER_PROCESS)
    STATE(honkyochiChipCounter, STATE_PER_PROCESS)
    // field/rain.cpp
    STATE(lastRippleStartMsA, STATE_PER_PROCESS)
    STATE(lastRippleStartMsB, STATE_PER_PROCESS)
    STATE(rainRipplesA, STATE_PER_PROCESS)
    STATE(rainRipplesB, STATE_PER_PROCESS)
    // field/sea_overlay.cpp
    STATE(seaOverlayPosition, STATE_PER_PROCESS)
    STATE(seaQuarterPositions, STATE_PER_PROCESS)
    // field/sky_layers.cpp
    STATE(skyAPosition, STATE_PER_PROCESS)
    STATE(skyB1Position, STATE_PER_PROCESS)
    STATE(skyB2Position, STATE_PER_PROCESS)
    STATE(skyB3Position, STATE_PER_PROCESS)
    // field/terrain_map.cpp
    STATE_FROM_MAP(mapClassA)
    STATE_FROM_MAP(mapClassB)
    STATE_FROM_MAP(mapClassC)
    STATE(mapHeight, STATE_PER_MISSION)
    STATE_FROM_MAP(mapLayerA)
    STATE_FROM_MAP(mapLayerB)
    STATE_FROM_MAP(mapLayerC)
    STATE(mapOrigin, STATE_PER_MISSION)
    STATE(mapWidth, STATE_PER_MISSION)
    // field/weather.cpp
    STATE(weatherCode, STATE_PER_PROCESS)
    STATE(weatherName, STATE_PER_PROCESS)
    // player/charge_bomb.cpp
    STATE(bombReleasePaid, STATE_PER_PROCESS)
    STATE_PARTS(bombs, PART(BombSlot, state, STATE_PER_MISSION))
    STATE(twinBombDelay, STATE_PER_MISSION)
    STATE(twinBombPending, STATE_PER_MISSION)
    // player/craft_sprites.cpp
    STATE(boostStreakGroups, STATE_PER_PROCESS)
    STATE_PARTS(exhaustPuffs, PART(ExhaustPuff, active, STATE_PER_MISSION))
    STATE(lastExhaustTime, STATE_PER_PROCESS)
    // player/energy.cpp
    STATE(lastDrainTime, STATE_PER_PROCESS)
    STATE(warningSmokeTime, STATE_PER_PROCESS)
    STATE(warningSparkIndex, STATE_PER_PROCESS)
    STATE(warningSparkTime, STATE_PER_PROCESS)
    // player/flash_bomb.cpp
    STATE(flashButtonTime, STATE_PER_PROCESS)
    // player/hanagata_missile.cpp
    STATE_PARTS(hanagataMissiles, PART(HanagataMissile, state, STATE_PER_MISSION))
    STATE(hanagataTrailTime, STATE_PER_PROCESS)
    STATE_PARTS(hanagataTrails, PART(HanagataTrail, state, STATE_PER_MISSION))
    // player/homing_bomb.cpp
    STATE_PARTS(homingBombs, PART(HomingBombs, state, STATE_PER_MISSION))
    STATE_PARTS(homingLock, PART(HomingLock, locked, STATE_PER_MISSION))
    STATE(homingSideFlag, STATE_PER_PROCESS)
    STATE(lockMarkerCounter, STATE_PER_PROCESS)
    STATE(twinHomingDelay, STATE_PER_MISSION)
    STATE(twinHomingMode, STATE_PER_MISSION)
    // player/kaizyou_kichi.cpp
    STATE(craftFlashActive, STATE_PER_MISSION)
    STATE(craftFlashFrame, STATE_PER_MISSION)
    STATE(kaizyouKichiAttackMessageActive, STATE_PER_RUN)
    STATE(kaizyouKichiAttackMessageFrames, STATE_PER_RUN)
    STATE(kaizyouKichiAttackMessagePos, STATE_PER_PROCESS)
    STATE(kaizyouKichiEnergyRegen, STATE_PER_RUN)
    STATE(kaizyouKichiEnergyStore, STATE_PER_RUN)  // the launch tops it up; only a lost base's is set afresh
    STATE(kaizyouKichiFighterAttackLevel, STATE_PER_RUN)
    STATE(kaizyouKichiLastResupply, STATE_PER_PROCESS)
    STATE(kaizyouKichiOffset, STATE_PER_MISSION)
    STATE(kaizyouKichiPresent, STATE_PER_RUN)  // a lost base comes back at the launch
    STATE(kaizyouKichiShield, STATE_PER_RUN)  // the launch tops it up
    STATE(kaizyouKichiShieldMax, STATE_PER_RUN)  // grows at each launch
    STATE(kaizyouKichiShieldRegen, STATE_PER_RUN)
    STATE(kaizyouKichiShieldWarning, STATE_PER_MISSION)
    STATE(kaizyouKichiShipAttackLevel, STATE_PER_RUN)
    STATE(kaizyouKichiUnderAttack, STATE_PER_MISSION)
    STATE(kaizyouKichiUnderAttackTime, STATE_PER_PROCESS)
    // player/kodaizin_allies.cpp
    STATE_PARTS(kodaizinAllies, PART(KodaizinAlly, state, STATE_PER_RUN))
    STATE(kodaizinAllyShieldFrame, STATE_PER_PROCESS)
    STATE(kodaizinAllySpriteFrame, STATE_PER_PROCESS)
    // player/kosame_rain.cpp
    STATE_PARTS(botamochiPool, PART(FallingItem, state, STATE_PER_MISSION))
    STATE_PARTS(houzyuPool, PART(FallingItem, state, STATE_PER_MISSION))
    STATE_PARTS(kosame, PART(UnmoRecord, state, STATE_PER_RUN),
                PART(UnmoRecord, extraA, STATE_PER_RUN), PART(UnmoRecord, extraB, STATE_PER_RUN))  // its catch
    STATE(kosameHoverDir, STATE_PER_PROCESS)
    STATE(kosameHoverTime, STATE_PER_PROCESS)
    STATE(kosameLastDropTime, STATE_PER_PROCESS)
    // player/pickups.cpp
    STATE_PARTS(pickups, PART(PickupRecord, kind, STATE_PER_MISSION))
    // player/player_state.cpp
    STATE(bombChargeStart, STATE_PER_PROCESS)
    STATE(bombState, STATE_PER_MISSION)
    STATE(boostSoundOn, STATE_PER_MISSION)
    STATE(craftSpriteColumn, STATE_PER_MISSION)
    STATE(deathTime, STATE_PER_PROCESS)
    STATE_PARTS(energyRates, PART(EnergyRates, flight, STATE_PER_MISSION), PART(EnergyRates, equipment, STATE_PER_RUN),
                PART(EnergyRates, lastShot, STATE_PER_MISSION), PART(EnergyRates, lastBomb, STATE_PER_MISSION),
                PART(EnergyRates, spare, STATE_PER_MISSION))
    STATE(energyWarningState, STATE_PER_MISSION)
    STATE(equipmentSlots, STATE_PER_RUN)
    STATE(fireButtonLatch, STATE_PER_PROCESS)
    STATE(flashBombStock, STATE_PER_RUN)
    STATE(hanagataMissileLevel, STATE_PER_RUN)
    STATE(itemPoints, STATE_PER_RUN)
    STATE(lovelyBombLevel, STATE_PER_RUN)
    STATE(missionDamage, STATE_PER_MISSION)
    STATE(oshiriShotLevel, STATE_PER_RUN)
    STATE(panelDamage, STATE_PER_MISSION)
    STATE(playerDead, STATE_PER_RUN)
    STATE(playerEnergy, STATE_PER_MISSION)
    STATE(playerHeading, STATE_PER_MISSION)
    STATE(playerMaxEnergy, STATE_PER_RUN)
    STATE(playerSpeed, STATE_PER_MISSION)
    STATE(psychoLaserLevel, STATE_PER_RUN)
    STATE(scrollDelta2Div9, STATE_PER_PROCESS)
    STATE(scrollDeltaDiv12, STATE_PER_PROCESS)
    STATE(scrollDeltaDiv15, STATE_PER_PROCESS)
    STATE(scrollDeltaDiv18, STATE_PER_PROCESS)
    STATE(scrollDeltaDiv30, STATE_PER_PROCESS)
    STATE(scrollDeltaDiv72, STATE_PER_PROCESS)
    STATE(scrollDeltaFull, STATE_PER_PROCESS)
    STATE(scrollVelocity, STATE_PER_PROCESS)
    STATE(techCustomEngine, STATE_PER_RUN)
    STATE(techHomingBomb, STATE_PER_RUN)
    STATE(techMessageStart, STATE_PER_PROCESS)
    STATE(techTebureShot, STATE_PER_RUN)
    STATE(techTedareShot, STATE_PER_RUN)
    STATE(turnInterval, STATE_PER_PROCESS)
    STATE(usedEnergyTotal, STATE_PER_RUN)
    STATE(zyosyuLevel, STATE_PER_RUN)
    // player/psycho_laser.cpp
    STATE_PARTS(psychoBeams, PART(PsychoBeam, state, STATE_PER_MISSION),
                PART(PsychoBeam, targetKind, STATE_PER_MISSION), PART(PsychoBeam, targetIndex, STATE_PER_MISSION))
    // player/shots.cpp
    STATE(rearShotColumn, STATE_PER_PROCESS)
    STATE(rearShotDx, STATE_PER_PROCESS)
    STATE(rearShotDy, STATE_PER_PROCESS)
    STATE_PARTS(rearShots, PART(ShotSlot, active, STATE_PER_MISSION), PART(ShotSlot, velocitySet, STATE_PER_MISSION))
    STATE(shotColumn, STATE_PER_PROCESS)
    STATE(shotDx, STATE_PER_PROCESS)
    STATE(shotDy, STATE_PER_PROCESS)
    STATE_PARTS(shots, PART(ShotSlot, active, STATE_PER_MISSION), PART(ShotSlot, velocitySet, STATE_PER_MISSION))
    // player/status_panels.cpp
    STATE(kaizyouKichiAddressReadout, STATE_PER_PROCESS)
    STATE(mapOriginReadout, STATE_PER_PROCESS)
    STATE(missionClockTickTime, STATE_PER_PROCESS)
    STATE(panelBlinkCounter, STATE_PER_PROCESS)
    // player/steering.cpp
    STATE(cruiseFlightRate, STATE_PER_MISSION)
    STATE(cruiseSpeed, STATE_PER_MISSION)
    STATE(lastTurnTime, STATE_PER_PROCESS)
    // player/target_pointers.cpp
    STATE(kaizyouKichiAngle, STATE_PER_PROCESS)
    STATE(scannerSweepStart, STATE_PER_PROCESS)
    STATE(scannerSweepState, STATE_PER_MISSION)
    STATE(targetPointerAngle, STATE_PER_PROCESS)
    STATE(targetPointerTime, STATE_PER_PROCESS)
    STATE(zyosyuLockMissionType, STATE_PER_PROCESS)
    STATE(zyosyuRefreshTime, STATE_PER_PROCESS)
    STATE(zyosyuTargetAngle, STATE_PER_PROCESS)
    STATE(zyosyuTargetIndex, STATE_PER_PROCESS)
    STATE(zyosyuTargetKind, STATE_PER_PROCESS)
    STATE(zyosyuTargetLock, STATE_PER_MISSION)
    // player/ufos.cpp
    STATE(kodaiTechCount, STATE_PER_RUN)
    STATE(kodaizinAllyCount, STATE_PER_RUN)
    STATE_PARTS(ruinKodaizin, PART(UnmoRecord, state, STATE_PER_MISSION))
    STATE(unmoEventState, STATE_PER_RUN)
    STATE(unmoEventTime, STATE_PER_MISSION)
    STATE_PARTS(unmoIwa, PART(UnmoRecord, state, STATE_PER_RUN))  // the launch keeps an owned one
    STATE_PARTS(unmoKika, PART(UnmoRecord, state, STATE_PER_RUN))
    STATE_PARTS(unmoMi, PART(UnmoRecord, state, STATE_PER_RUN))
    STATE(unmoPower, STATE_PER_RUN)
    STATE(unmoWanderDir, STATE_PER_PROCESS)
    STATE(unmoWanderTime, STATE_PER_PROCESS)
    // screens/campaign_state.cpp
    STATE(areaLetter, STATE_PER_RUN)
    STATE(mapCursorColumn, STATE_PER_RUN)
    STATE(mapCursorRow, STATE_PER_RUN)
    STATE_PARTS(missionClock, PART(MissionClock, minutes, STATE_PER_MISSION),
                PART(MissionClock, seconds, STATE_PER_MISSION))  // its hundredths are drawn anew each frame
    STATE(missionEndTime, STATE_PER_PROCESS)
    STATE(missionNumber, STATE_PER_RUN)
    STATE(missionPhase, STATE_PER_MISSION)
    STATE(missionPhaseChanged, STATE_PER_MISSION)
    STATE(missionStatus, STATE_PER_RUN)
    STATE(missionType, STATE_PER_RUN)
    STATE(remainingPoints, STATE_PER_MISSION)
    STATE(runTotals, STATE_PER_RUN)
    STATE(screenPhase, STATE_PER_RUN)
    // screens/cast_roll.cpp
    STATE(castAnimFrames, STATE_PER_PROCESS)
    // screens/menu_input.cpp
    STATE(menuAction, STATE_PER_PROCESS)
    STATE(menuBackdropX, STATE_PER_PROCESS)
    STATE(menuBackdropY, STATE_PER_PROCESS)
    STATE(menuButtonTime, STATE_PER_PROCESS)
    STATE(menuColumn, STATE_PER_PROCESS)
    STATE(menuCursor, STATE_PER_PROCESS)
    STATE(menuLastDirection, STATE_PER_PROCESS)
    STATE(menuMoveTime, STATE_PER_PROCESS)
    // screens/mission_map_screen.cpp
    STATE(mapRevealStartTime, STATE_PER_PROCESS)
    // screens/result_screen.cpp
    STATE(castRollPosition, STATE_PER_PROCESS)
    STATE(resultPhase, STATE_PER_PROCESS)
    STATE(resultStartTime, STATE_PER_PROCESS)
    // screens/setup_screen.cpp
    STATE(firstSetupEntryTime, STATE_PER_PROCESS)
    STATE(setupEntryTime, STATE_PER_PROCESS)
    STATE(setupSlideOffset, STATE_PER_PROCESS)
    // shell/effect_pool.cpp
    STATE_PARTS(effectPool,  // the running word of each kind
                PART(EffectSlot, explosionMediumActive, STATE_PER_MISSION),
                PART(EffectSlot, explosionBigActiveA, STATE_PER_MISSION),
                PART(EffectSlot, explosionBigActiveB, STATE_PER_MISSION),
                PART(EffectSlot, playerHitActive, STATE_PER_MISSION),
                PART(EffectSlot, itemGetActive, STATE_PER_MISSION),
                PART(EffectSlot, hitSmallActive, STATE_PER_MISSION),
                PART(EffectSlot, explosionSmallActiveA, STATE_PER_MISSION),
                PART(EffectSlot, explosionSmallActiveB, STATE_PER_MISSION),
                PART(EffectSlot, sparkActive, STATE_PER_MISSION),
                PART(EffectSlot, debrisActive, STATE_PER_MISSION))
    // shell/frame_pacer.cpp
    STATE(cpuSleepMs, STATE_PER_PROCESS)
    STATE(fps, STATE_PER_PROCESS)
    STATE(fpsAccumulator, STATE_PER_PROCESS)
    STATE(fpsFrameCount, STATE_PER_PROCESS)
    STATE(fpsWindowPhase, STATE_PER_PROCESS)
    STATE(fpsWindowStartMs, STATE_PER_PROCESS)
    STATE(frameEndMs, STATE_PER_PROCESS)
    STATE(frameSkipCheckMs, STATE_PER_PROCESS)
    STATE(frameSkipCount, STATE_PER_PROCESS)
    STATE(frameSkipLabel, STATE_PER_PROCESS)
    STATE(nowMs, STATE_PER_PROCESS)
    // shell/image_bank.cpp
    STATE(imgAir, STATE_PER_PROCESS)
    // shell/input.cpp
    STATE(joystick, STATE_PER_PROCESS)
    STATE(joystickInput, STATE_PER_PROCESS)
    STATE(keyState, STATE_PER_PROCESS)
    STATE(keyboardInput, STATE_PER_PROCESS)
    // shell/main_loop.cpp
    STATE(animCounter270, STATE_PER_PROCESS)
    STATE(animCounter315, STATE_PER_PROCESS)
    STATE(animCounter320, STATE_PER_PROCESS)
    STATE(frameParity, STATE_PER_PROCESS)
    STATE(framePhase3, STATE_PER_PROCESS)
    STATE(framePhase4, STATE_PER_PROCESS)
    STATE(screenState, STATE_PER_PROCESS)
    STATE(screenSurface, STATE_PER_PROCESS)
    // shell/platform/platform.cpp
    STATE(headless, STATE_PER_PROCESS)
    // shell/smoke_and_popups.cpp
    STATE_PARTS(energyPopupPool, PART(EnergyPopup, active, STATE_PER_MISSION))
    STATE_PARTS(smokePuffPool, PART(SmokePuff, active, STATE_PER_MISSION))
    // shell/sound_bank.cpp
    STATE(hitSoundStampMs, STATE_PER_PROCESS)
    STATE(musicFadeState, STATE_PER_MISSION)
    STATE(musicFadeTimer, STATE_PER_PROCESS)
    STATE(musicTracks, STATE_PER_PROCESS)
    STATE(musicVolume, STATE_PER_MISSION)
    STATE(musicVolumeNormal, STATE_PER_PROCESS)
    STATE(seChunks, STATE_PER_PROCESS)
    STATE(switchChunks, STATE_PER_PROCESS)
    STATE(voiceChunks, STATE_PER_PROCESS)
    // shell/text.cpp
    STATE(fontA12, STATE_PER_PROCESS)
    STATE(fontA6, STATE_PER_PROCESS)
    STATE(fontB12, STATE_PER_PROCESS)
    STATE(fontB6, STATE_PER_PROCESS)
    // tools/map_editor.cpp
    STATE(editorAction, STATE_PER_PROCESS)
    STATE(editorChip, STATE_PER_PROCESS)
    STATE(editorCursorColumn, STATE_PER_PROCESS)
    STATE(editorCursorRow, STATE_PER_PROCESS)
    STATE(editorFocus, STATE_PER_PROCESS)
    STATE(editorLayerVisible, STATE_PER_PROCESS)
    STATE(editorMenuRow, STATE_PER_PROCESS)
    STATE(editorPaletteColumn, STATE_PER_PROCESS)
    STATE(editorPaletteRow, STATE_PER_PROCESS)
    STATE(editorRedrawMs, STATE_PER_PROCESS)
    STATE(editorTargetCounts, STATE_PER_PROCESS)
    STATE(editorViewColumn, STATE_PER_PROCESS)
    STATE(editorViewRow, STATE_PER_PROCESS)
    // tools/map_editor_file.cpp
    STATE(mapSaveNameDraw, STATE_PER_PROCESS)
    // shell/image_bank.cpp: the sheets
    VELMORANTH_IMAGE_SHEETS_PLAIN(SHEET_STATE)
};
// clang-format on
const int gameStateCount = int(sizeof gameState / sizeof gameState[0]);

// These objects have names that code here cannot refer to, such as members of another file's
// unnamed namespace and statics inside functions, so each is held as text: the file's base name,
// the demangled name and the lifetime. The compiler cannot check the strings, so renaming an
// object, moving it to another file or changing a function's parameters means editing them by
// hand. The parameter list is part of the name: if drawGohreath(int, float, float) took another
// argument, both its ::destination and ::source entries would change. Types are spelt as a
// demangler prints them, with typedefs resolved, hence unsigned short and short const*.
const FileStateEntry fileState[] = {
    // bosses/crawlers.cpp
    {"crawlers.cpp", "(anonymous namespace)::hebiRects", STATE_PER_PROCESS},
    {"crawlers.cpp", "(anonymous namespace)::kuroHebiRects", STATE_PER_PROCESS},
    {"crawlers.cpp", "(anonymous namespace)::mukadeRects", STATE_PER_PROCESS},
    // bosses/kame_sprites.cpp
    {"kame_sprites.cpp", "(anonymous namespace)::rectsA", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsB", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsC", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsD", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsE1", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsE2", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsF1", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsF2", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsGlow", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsH", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsI", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsLightsDown", STATE_PER_PROCESS},
    {"kame_sprites.cpp", "(anonymous namespace)::rectsLightsUp", STATE_PER_PROCESS},
    // bosses/su.cpp
    {"su.cpp", "(anonymous namespace)::nestRects", STATE_PER_PROCESS},
    {"su.cpp", "(anonymous namespace)::shiroSuCoreRects", STATE_PER_PROCESS},
    {"su.cpp", "(anonymous namespace)::shiroSuShellRects", STATE_PER_PROCESS},
    {"su.cpp", "(anonymous namespace)::suCoreRects", STATE_PER_PROCESS},
    {"su.cpp", "(anonymous namespace)::suShellRects", STATE_PER_PROCESS},
    // bosses/yakkai_sprites.cpp
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossABodyDestination", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossALayerXaRects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossALayerXbRects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossAPartARects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossAPartBRects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossAPartCRects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossAPartDRects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossAPartERects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossAPartFRects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossBPartARects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossBPartBRects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossBPartCRects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossBPartDRects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossBPartERects", STATE_PER_PROCESS},
    {"yakkai_sprites.cpp", "(anonymous namespace)::bossBPartFRects", STATE_PER_PROCESS},
    // bosses/zyama_sprites.cpp
    {"zyama_sprites.cpp", "(anonymous namespace)::shiroCoreRects", STATE_PER_PROCESS},
    {"zyama_sprites.cpp", "(anonymous namespace)::zyamaCoreRects", STATE_PER_PROCESS},
    // enemies/enemy_images.cpp
    {"enemy_images.cpp", "(anonymous namespace)::dangoRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::enemyF0Rects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::hayabusaRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::hoshiRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::ikaArm1Rects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::ikaArm2Rects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::ikaArm3Rects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::ikaArm4Rects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::ikaBodyRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::kurageRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::manziRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::midoriIkaArm1Rects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::midoriIkaArm2Rects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::midoriIkaArm3Rects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::midoriIkaArm4Rects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::midoriIkaBodyRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::mushiRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::otoriARects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::otoriBRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::sakanaRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::squidBaseRects", STATE_PER_PROCESS},
    {"enemy_images.cpp", "(anonymous namespace)::zakoRects", STATE_PER_PROCESS},
    // enemies/enemy_projectiles.cpp
    {"enemy_projectiles.cpp", "(anonymous namespace)::patternRolls", STATE_PER_PROCESS},
    // enemies/enemy_shots.cpp
    {"enemy_shots.cpp", "drawEnemyBulletSprite(int, float, float)::destination", STATE_PER_PROCESS},
    {"enemy_shots.cpp", "drawEnemyBulletSprite(int, float, float)::source", STATE_PER_PROCESS},
    {"enemy_shots.cpp", "drawEnemyMissileSprite(float, float, float)::destination", STATE_PER_PROCESS},
    {"enemy_shots.cpp", "drawEnemyMissileSprite(float, float, float)::source", STATE_PER_PROCESS},
    {"enemy_shots.cpp", "drawEnemyMissileSprite(float, float, float)::sourceX", STATE_PER_PROCESS},
    {"enemy_shots.cpp", "drawMissileSmokeSprite(int, float, float)::destination", STATE_PER_PROCESS},
    {"enemy_shots.cpp", "drawMissileSmokeSprite(int, float, float)::source", STATE_PER_PROCESS},
    {"enemy_shots.cpp", "drawMissileSmokeSprite(int, float, float)::sourceX", STATE_PER_PROCESS},
    {"enemy_shots.cpp", "drawShurikenSprite(int, float, float)::destination", STATE_PER_PROCESS},
    {"enemy_shots.cpp", "drawShurikenSprite(int, float, float)::source", STATE_PER_PROCESS},
    // enemies/sea_enemy_sprites.cpp
    {"sea_enemy_sprites.cpp", "(anonymous namespace)::kazikiSprite", STATE_PER_PROCESS},
    {"sea_enemy_sprites.cpp", "(anonymous namespace)::kuziraSprite", STATE_PER_PROCESS},
    {"sea_enemy_sprites.cpp", "(anonymous namespace)::sameSprite", STATE_PER_PROCESS},
    {"sea_enemy_sprites.cpp", "(anonymous namespace)::syachiSprite", STATE_PER_PROCESS},
    {"sea_enemy_sprites.cpp", "(anonymous namespace)::wakeRects", STATE_PER_PROCESS},
    // field/air_particles.cpp
    {"air_particles.cpp", "(anonymous namespace)::airRects", STATE_PER_PROCESS},
    // field/field_background.cpp
    {"field_background.cpp",
     "(anonymous namespace)::axisSpans(short const*, int, int, int, int, (anonymous namespace)::AxisSpan*)::lattice",
     STATE_PER_PROCESS},
    {"field_background.cpp", "(anonymous namespace)::backdropComposition", STATE_PER_PROCESS},
    {"field_background.cpp", "(anonymous namespace)::composedGrids", STATE_PER_PROCESS},
    {"field_background.cpp", "drawBackA0Cell(unsigned short, unsigned short)::destination", STATE_PER_PROCESS},
    {"field_background.cpp", "drawBackA0Cell(unsigned short, unsigned short)::source", STATE_PER_PROCESS},
    {"field_background.cpp", "drawBackAnim(int, int, float, float)::destinations", STATE_PER_PROCESS},
    {"field_background.cpp", "drawBackC(int, float, float)::destination", STATE_PER_PROCESS},
    {"field_background.cpp", "drawBackQuad(int, float, float)::destinations", STATE_PER_PROCESS},
    // field/flower_petals.cpp
    {"flower_petals.cpp", "(anonymous namespace)::hanaADestination", STATE_PER_PROCESS},
    {"flower_petals.cpp", "(anonymous namespace)::hanaASource", STATE_PER_PROCESS},
    {"flower_petals.cpp", "(anonymous namespace)::hanaBDestination", STATE_PER_PROCESS},
    {"flower_petals.cpp", "(anonymous namespace)::hanaBSource", STATE_PER_PROCESS},
    {"flower_petals.cpp", "(anonymous namespace)::hanaCDestination", STATE_PER_PROCESS},
    {"flower_petals.cpp", "(anonymous namespace)::hanaCSource", STATE_PER_PROCESS},
    // field/map_drawing.cpp
    {"map_drawing.cpp", "(anonymous namespace)::smallMap", STATE_PER_PROCESS},
    {"map_drawing.cpp", "(anonymous namespace)::smallMapCache", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawGohreath(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawGohreath(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapBonchi0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapBonchi0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapBonchi1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapBonchi1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapBonchi2(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapBonchi2(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapBonchi3(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapBonchi3(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapHana0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapHana0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapHonkyoti(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapHonkyoti(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIseki0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIseki0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIseki1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIseki1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIseki2(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIseki2(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIseki3(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIseki3(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIzigen0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIzigen0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIzigen1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIzigen1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIzigen2(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIzigen2(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIzigen3(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapIzigen3(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLine0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLine0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLine1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLine1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLine2(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLine2(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLine3(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLine3(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadA0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadA0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadA1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadA1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadB0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadB0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadB1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadB1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadC0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadC0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadC1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapLoadC1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapMetal0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapMetal0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapMetal1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapMetal1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapMetal2(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapMetal2(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapMetal3(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapMetal3(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapRaderDot(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapRaderDot(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapSangaku0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapSangaku0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapSangaku1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapSangaku1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapSangaku2(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapSangaku2(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapSangaku3(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapSangaku3(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetA0(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetA0(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetA1(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetA1(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetA2(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetA2(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetA3(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetA3(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetA4(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetA4(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetB0(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetB0(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetB1(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetB1(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetB2(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetB2(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetB3(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetB3(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetB4(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetB4(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetC0(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetC0(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetC1(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetC1(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetC2(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetC2(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetC3(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetC3(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetC4(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetC4(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetH(float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetH(float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetI0(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetI0(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetI1(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetI1(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetI2(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetI2(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetI3(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetI3(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetI4(int, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTargetI4(int, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTizyoue0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTizyoue0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTizyoue1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTizyoue1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTizyoue2(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTizyoue2(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTizyoue3(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapTizyoue3(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiA0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiA0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiA1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiA1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiB0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiB0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiB1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiB1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiC0(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiC0(unsigned short, float, float)::source", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiC1(unsigned short, float, float)::destination", STATE_PER_PROCESS},
    {"map_drawing.cpp", "drawMapToshiC1(unsigned short, float, float)::source", STATE_PER_PROCESS},
    // field/rain.cpp
    {"rain.cpp", "(anonymous namespace)::rainADestination", STATE_PER_PROCESS},
    {"rain.cpp", "(anonymous namespace)::rainASource", STATE_PER_PROCESS},
    {"rain.cpp", "(anonymous namespace)::rainBDestination", STATE_PER_PROCESS},
    {"rain.cpp", "(anonymous namespace)::rainBSource", STATE_PER_PROCESS},
    // field/scene_blitters.cpp
    {"scene_blitters.cpp", "drawMapKouzi(int, float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMapKouzi(int, float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCleared(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCleared(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCornerDownLeft(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCornerDownLeft(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCornerDownRight(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCornerDownRight(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCornerUpLeft(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCornerUpLeft(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCornerUpRight(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCornerUpRight(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCursor(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipCursor(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipHidden(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipHidden(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipOpen(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipOpen(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipPathH(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipPathH(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipPathV(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipPathV(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipSelectMark(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawMissionChipSelectMark(float, float)::source", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawResultA(float, float)::destinations", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawScroll(float, float)::destinations", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawSetUpA1(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawSetUpA2(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawSetUpA3(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawSetUpA4(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawSetUpA5(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawSetUpA6(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawSetUpA7(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawSetUpA8(float, float)::destination", STATE_PER_PROCESS},
    {"scene_blitters.cpp", "drawTitleA()::destinations", STATE_PER_PROCESS},
    // field/sea_overlay.cpp
    {"sea_overlay.cpp", "(anonymous namespace)::bottomLeftRect", STATE_PER_PROCESS},
    {"sea_overlay.cpp", "(anonymous namespace)::bottomRightRect", STATE_PER_PROCESS},
    {"sea_overlay.cpp", "(anonymous namespace)::seaRect", STATE_PER_PROCESS},
    {"sea_overlay.cpp", "(anonymous namespace)::topLeftRect", STATE_PER_PROCESS},
    {"sea_overlay.cpp", "(anonymous namespace)::topRightRect", STATE_PER_PROCESS},
    // field/sky_layers.cpp
    {"sky_layers.cpp", "(anonymous namespace)::skyARect", STATE_PER_PROCESS},
    {"sky_layers.cpp", "(anonymous namespace)::skyB1Rect", STATE_PER_PROCESS},
    {"sky_layers.cpp", "(anonymous namespace)::skyB2Rect", STATE_PER_PROCESS},
    {"sky_layers.cpp", "(anonymous namespace)::skyB3Rect", STATE_PER_PROCESS},
    // field/terrain_map.cpp
    {"terrain_map.cpp", "mapFilePath(unsigned char, unsigned char)::path", STATE_PER_PROCESS},
    // player/flash_bomb.cpp
    {"flash_bomb.cpp", "(anonymous namespace)::cursor", STATE_PER_PROCESS},
    // player/homing_bomb.cpp
    {"homing_bomb.cpp", "homingReleaseBlocked", STATE_PER_PROCESS},
    // player/kaizyou_kichi.cpp
    {"kaizyou_kichi.cpp", "kaizyouKichiAnimTick", STATE_PER_PROCESS},
    // player/kosame_rain.cpp
    {"kosame_rain.cpp", "(anonymous namespace)::kosameTick", STATE_PER_PROCESS},
    // shell/platform/platform.cpp
    {"platform.cpp", "headlessJoystickToken", STATE_PER_PROCESS},
    {"platform.cpp", "modeBpp", STATE_PER_PROCESS},
    {"platform.cpp", "modeFlags", STATE_PER_PROCESS},
    {"platform.cpp", "modeHeight", STATE_PER_PROCESS},
    {"platform.cpp", "modeWidth", STATE_PER_PROCESS},
    {"platform.cpp", "randomSeed", STATE_PER_PROCESS},
    {"platform.cpp", "startingStderr", STATE_PER_PROCESS},
    // shell/platform/platform_x11.cpp
    {"platform_x11.cpp", "xManagerMakesFullScreen(XLib const&, void*)::atoms", STATE_PER_PROCESS},
    // shell/sheet_blit.cpp
    {"sheet_blit.cpp", "(anonymous namespace)::blitMode", STATE_PER_PROCESS},
    {"sheet_blit.cpp", "(anonymous namespace)::calibrated", STATE_PER_PROCESS},
    {"sheet_blit.cpp", "(anonymous namespace)::calibratedCount", STATE_PER_PROCESS},
    {"sheet_blit.cpp", "(anonymous namespace)::compactRegistry()::live", STATE_PER_PROCESS},
    {"sheet_blit.cpp", "(anonymous namespace)::findPair(SDL_Surface const*, SDL_Surface const*)::lastFound",
     STATE_PER_PROCESS},
    {"sheet_blit.cpp", "(anonymous namespace)::hasAvx2()::has", STATE_PER_PROCESS},
    {"sheet_blit.cpp", "(anonymous namespace)::registry", STATE_PER_PROCESS},
    {"sheet_blit.cpp", "(anonymous namespace)::registryGeneration", STATE_PER_PROCESS},
    {"sheet_blit.cpp", "(anonymous namespace)::registryRemoved", STATE_PER_PROCESS},
    {"sheet_blit.cpp", "(anonymous namespace)::registryUsed", STATE_PER_PROCESS},
    // tools/map_editor_file.cpp
    {"map_editor_file.cpp", "randomMapSaveNameDraw()::tries", STATE_PER_PROCESS},
};
// The division happens at compile time and needs the complete array, so it belongs after the
// definition: a declaration with no bound gives sizeof nothing to measure. If an entry took 24
// bytes, three entries would give 72 / 24 = 3. The comma after the last entry adds no element, and
// rows can be added or removed without touching this line. A namespace-scope const is private to
// its file unless it was declared extern beforehand, so other files can link to this count only if
// such a declaration comes before it.
const int fileStateCount = int(sizeof fileState / sizeof fileState[0]);
