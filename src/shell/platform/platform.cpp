#include "shell/platform/platform.h"
