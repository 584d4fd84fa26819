// The result screen and its cast roll.
#pragma once

void runResultScreen();
