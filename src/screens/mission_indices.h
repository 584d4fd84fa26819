// A mission's index in the campaign tables: MISSIONS_PER_AREA to an area, A first. Short on purpose,
// so the tables of links and paths read as the map does; only the campaign's own files include this.
#pragma once

#define A_(n) (n)
#define B_(n) (12 + (n))
#define C_(n) (24 + (n))
#define D_(n) (36 + (n))
