#pragma once
// The pixels of a window as the display shows them, for the tests that
// compare the program's screens with reference pictures: the display put in
// a fixed state first (nothing hovered, no caret blinking), the window
// captured once it is shown and painted, and the PNG files of the captures
// and references. Main thread only, while windows are open.
#include <chrono>

#include "platform/Texte.h"

class TBitmap;
class TCustomForm;

namespace CaptureEcran {

// The pointer to the bottom-right corner of the screen, out of the windows,
// and the carets steady: the same pixels at every capture.
void FigerAffichage();
// AFenetre's pixels as the display holds them, once the window is exposed
// and has been painted (the main loop runs, waiting on its events, ADelai
// at most), then painted whole again at once. False when it never showed.
bool Capturer(TCustomForm& AFenetre, std::chrono::milliseconds ADelai, TBitmap& AImage);
// False when the file cannot be read as a picture (AImage unchanged).
bool LirePng(const Chaine& AFichier, TBitmap& AImage);
// False when the file cannot be written.
bool EcrirePng(const TBitmap& AImage, const Chaine& AFichier);

}  // namespace CaptureEcran
