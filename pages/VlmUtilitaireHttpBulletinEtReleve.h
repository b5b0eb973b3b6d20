#pragma once
// The colour arithmetic that the pages share (lesson book, timetable,
// agenda, course sheets, internships, result graphs): the hue, saturation
// and luminosity of the usual colour dialog, on a 0 to 240 scale, and the
// text colour that stays readable on a given background. Plain routines,
// any thread.
#include <cstdint>

#include "platform/Graphiques.h"

namespace VlmUtilitaireHttpBulletinEtReleve {

// Hue, saturation and luminosity of a colour, each 0 to 240. A grey has
// saturation 0 and hue 160 (the dialog's "undefined" hue). Only the low
// three bytes of the colour count.
void RGBVersTSL(TColor ACouleur, int32_t& ATeinte, int32_t& ASaturation, int32_t& ALuminosite);
// The inverse conversion; values outside 0 to 240 are brought into it.
TColor TSLVersRGB(int32_t ATeinte, int32_t ASaturation, int32_t ALuminosite);
// White on a dark background (luminosity at most 90, or below 161 with a
// hue above 120, where blues and purples read dark), black otherwise.
TColor CouleurTexteContrastee(TColor ACouleurFond);

}  // namespace VlmUtilitaireHttpBulletinEtReleve
