// The IN/OUT TEST screen.
#pragma once

void runInoutTestScreen();
