// The two-line announcement of a technology just acquired, one at a time.
#pragma once

enum { TECH_MESSAGE_MS = 7800 };

void showTechnologyMessages();
