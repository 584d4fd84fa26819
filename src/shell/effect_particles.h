// The coloured particle bursts of the explosions and hits. No particle is stored: each call grows
// the effect's four spreads by its variant's steps and redraws every particle from the effect's
// position, a fixed offset and a fixed multiple of two of the spreads.
#pragma once

// Each reads its part's position, variant and spreads from effectPool[slot] and writes the spreads
// back; a slot outside the pool draws nothing.
void drawExplosionMediumParticles(int slot);
void drawExplosionBigParticlesA(int slot);
void drawExplosionBigParticlesB(int slot);
void drawPlayerHitParticles(int slot);
void drawExplosionSmallParticlesA(int slot);
void drawExplosionSmallParticlesB(int slot);
// The small hit's and the debris burst's particles, spreads passed in the order s0, s2, s1, s3.
void drawParticleBurst(int variant, float* s0, float* s2, float* s1, float* s3, float x, float y);
