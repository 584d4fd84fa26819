/*
 * Holds the hook tracePlaceholder calls; while null, calls go unreported.
 */
#include "shell/placeholder_trace.h"

void (*placeholderObserver)(const char* name) = nullptr;
