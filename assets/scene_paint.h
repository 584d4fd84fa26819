// Painting helpers shared by the scene sheets: colour mixing, tileable noise, soft shapes, cutting.
#pragma once
#include <cstdint>

#include "canvas.h"

Rgba mixRgba(Rgba a, Rgba b, float t);      // t 0 gives a, 1 gives b (alpha mixed too)
Rgba shadeRgba(Rgba c, float k);            // multiplies the colour channels, keeps alpha
Rgba withAlpha(Rgba c, int alpha);
float smoothStep(float e0, float e1, float x);

// Hash of a lattice point, [0, 1).
float latticeHash(int x, int y, uint32_t seed);
// Value noise in [0, 1) that repeats every periodX by periodY pixels; cell must divide both periods.
float tileNoise(float x, float y, int periodX, int periodY, int cell, uint32_t seed);
// Sum of octaves of tileNoise, each half the cell of the last (stopping at 2 px), normalised to [0, 1).
float tileFbm(float x, float y, int periodX, int periodY, int cell, int octaves, uint32_t seed);

// A disc whose alpha falls off smoothly to its rim.
void softDisc(Canvas& c, float cx, float cy, float radius, Rgba colour);
// An annulus between two radii.
void fillRing(Canvas& c, float cx, float cy, float inner, float outer, Rgba colour);
void strokeRect(Canvas& c, int x, int y, int w, int h, Rgba colour);
Canvas cropCanvas(const Canvas& src, int x, int y, int w, int h);
// Sets every alpha to 255 (the colour of a fully transparent pixel becomes black).
void makeOpaque(Canvas& c);

// Large capital letters from strokes, for the pictures that carry words; height h, stroke width sw.
void strokeText(Canvas& c, const char* text, float x, float y, float h, float sw, Rgba colour);
float strokeTextWidth(const char* text, float h);
