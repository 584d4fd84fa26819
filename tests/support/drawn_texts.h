// The texts the game draws, as it asks for them: each call of a text routine with its face, its
// place and its words once formatted, recorded by link-time wrappers of the four routines
// (tests/trace/text_wraps.cpp). A test logs the frames it wants and holds their texts to a table,
// so that a word, a face or a place changed by one pixel fails and names the screen.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

enum CodedFace { FACE_A6, FACE_A12, FACE_B6, FACE_B12 };

struct DrawnText {
  CodedFace face;
  float x, y;
  std::string text;
  bool operator==(const DrawnText& o) const { return face == o.face && x == o.x && y == o.y && text == o.text; }
};

// Empties the log and records every text drawn from now on, until stopped; an empty log at the
// start of each test.
void startTextLog();
void stopTextLog();
const std::vector<DrawnText>& loggedTexts();
// Only the texts of the log that read `words` somewhere in them (a part of a screen).
std::vector<DrawnText> loggedTextsWith(const std::string& words);

// The texts logged are exactly these, in the order drawn.
void expectTextsDrawn(const std::vector<DrawnText>& expected, const std::string& screen);
// Each of these was logged, whatever else was drawn besides.
void expectTextsInclude(const std::vector<DrawnText>& expected, const std::string& screen);
// None of the logged texts reads `words`.
void expectNoTextWith(const std::string& words, const std::string& screen);

// What the wrappers record: a call of a text routine from `site` (its return address).
void recordDrawnText(CodedFace face, SDL_Surface* surface, float x, float y, const char* text, const void* site);
// What the wrapped flip and the pacer's update tell: the frame is shown, the next one begins.
void noteFrameShown();
// A comparison of the whole screen (a picture, a hash) holds every text the frame on it drew;
// a read of `cells` cells of a face at (x, y) holds the texts drawn there.
void noteScreenCompared();
void noteTextRead(CodedFace face, int x, int y, int cells);
// Empties the log and forgets the frames drawn: each test starts with none.
void forgetDrawnTexts();
