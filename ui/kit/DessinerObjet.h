#pragma once
// Drawing and sizing helpers of the kit's controls: gradients, the parent's
// background under a transparent control, the width of a text in a font.
#include <cstdint>
#include <vector>

#include "platform/Fenetres.h"
#include "platform/Graphiques.h"
#include "platform/Texte.h"

class QPainter;
class TBitmap;
class TControl;
class TGraphic;
struct TFont;

class TMKDessinerObjet {
 public:
  // Fills ARect's width and height from the canvas origin with a gradient
  // through ACouleurs[0..AIndexMax] at evenly spaced positions: left to
  // right when AHorizontal, top to bottom otherwise. One colour fills
  // plainly; nothing without colours.
  static void DrawGradient(QPainter& ACanvas, const TRect& ARect, int32_t AIndexMax, const std::vector<TColor>& ACouleurs,
                           bool AHorizontal);
  // Paints, on the canvas of AControle, the background of its parent under
  // it (the parent's colour); nothing without a parent.
  static void DoTrans(const TControl& AControle, QPainter& ACanvas);
  // Draws AImage with its top-left corner at (AX, AY), its fuchsia pixels
  // (the kit's transparent colour) left out.
  static void DessinerImage(QPainter& ACanvas, const TGraphic& AImage, int32_t AX, int32_t AY);
  // The same stretched over ARect.
  static void DessinerImage(QPainter& ACanvas, const TBitmap& AImage, const TRect& ARect);
};

class TMKRetaillageObjet {
 public:
  // The width in pixels of ATexte written in APolice.
  static int32_t LargeurTexteSelonPolice(const Chaine& ATexte, const TFont& APolice);
};
