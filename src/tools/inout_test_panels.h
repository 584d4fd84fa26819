// The panels of the IN/OUT TEST screen: the mode names with the live input and frame
// figures, a gallery of animated sprites, the four font sheets and a sample of the map chips.
#pragma once

// The gallery's counter tops: a counter runs 0, 1, ..., top, 0.
enum {
  GALLERY_DANGO_TOP = 318,
  GALLERY_HOSHI_TOP = 40,
  GALLERY_OTORI_TOP = 22,
  GALLERY_MANZI_TOP = 7,
  GALLERY_SAKANA_TOP = 41,
  GALLERY_PICKUP_TOP = 17,
  GALLERY_UNMO_TOP = 32,
  GALLERY_BOMB_TOP = 56,
  GALLERY_IKA_TOP = 63,
  GALLERY_SAME_TOP = 160,
};

void drawWindowInputFramePanel(float x, float y);
void drawGraphicsGallery(float x, float y);
void drawFontSets(float x, float y);
void drawMapImageGallery(float x, float y);
