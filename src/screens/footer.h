// The footer under every screen but the result screen: a rule, the version line and the FPS.
#pragma once

extern const char* const FOOTER_RULE;          // 96 underscores
extern const char* const FOOTER_VERSION_LINE;  // printf format taking the version
constexpr double GAME_VERSION = 1.0;

void drawFooter();
// The footer's three lines, whatever the screen.
void drawFooterLines();
