// The setup screens before a mission, where equipment is fitted.
#pragma once

void runSetupScreen();
void runFirstSetupScreen();
