#pragma once
// Mouse, keyboard and picture of the kit's controls without a user, for
// the kit's tests and test tools: each event is handed to the control's
// window as the window system would hand it, at once, and what is pending
// is run; a picture is the control's own drawing (its children included).
#include <cstdint>

#include "platform/Texte.h"
#include "ui/kit/Controles.h"

class TBitmap;

namespace SimulationSaisie {

void Presser(TControl& AControle, TMouseButton AButton, int32_t AX, int32_t AY, TShiftState AShift = {});
void Relacher(TControl& AControle, TMouseButton AButton, int32_t AX, int32_t AY, TShiftState AShift = {});
// A press then a release at the same point.
void Cliquer(TControl& AControle, int32_t AX, int32_t AY, TMouseButton AButton = mbLeft);
void DoubleCliquer(TControl& AControle, int32_t AX, int32_t AY);
// The mouse moves to the point, with the buttons of AShift held.
void Deplacer(TControl& AControle, int32_t AX, int32_t AY, TShiftState AShift = {});
void Entrer(TControl& AControle);
void Sortir(TControl& AControle);
// A key down then up; ATexte is what it types (u"" for none).
void Touche(TControl& AControle, int32_t AKey, TShiftState AShift = {}, const Chaine& ATexte = u"");
// A key typed on the keyboard while AFenetre's window is the active one:
// handed, as the window system hands it, to the popup window on screen (an
// open list) when there is one, else to the window's focused widget.
void ToucheClavier(TControl& AFenetre, int32_t AKey, TShiftState AShift = {}, const Chaine& ATexte = u"");
// True while a popup window (an open list, a menu of Qt's) is on screen.
bool FenetreSurgissante();
// One notch of the mouse wheel over the control: ADelta > 0 up, else down
// (120 a notch).
void Molette(TControl& AControle, int32_t ADelta);
// A context-menu request of the right mouse button at the point.
void MenuContextuel(TControl& AControle, int32_t AX, int32_t AY);
// A click and a wheel notch at a point of the control, handed to the
// innermost window there (a Qt widget inside the control, such as a view's
// viewport), as the window system hands them.
void CliquerAuPoint(TControl& AControle, int32_t AX, int32_t AY);
void MoletteAuPoint(TControl& AControle, int32_t AX, int32_t AY, int32_t ADelta);
// Runs the window system's pending events (painting, layout).
void TraiterEvenements();
// The control as it paints now, pixels 0xAARRGGBB.
void Capturer(TControl& AControle, TBitmap& ABitmap);
// One pixel of that picture, as a TColor.
TColor Pixel(TControl& AControle, int32_t AX, int32_t AY);
// The window system makes the control's window the active one, as a click
// of the user on it would; nullptr: another program's window becomes the
// active one (this program's windows all lose it).
void Activer(TControl* AControle);

}  // namespace SimulationSaisie
