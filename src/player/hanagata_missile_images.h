#pragma once

void loadHanagataMissileImages();  // ImgShotH, ImgShotHk
