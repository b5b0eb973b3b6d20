#pragma once
// The window kit's colour, text alignment and font styles, which rows of the
// base and the texts of the web exchange carry without any screen.
#include <cstdint>

#include "platform/Ensemble.h"

// A colour as 0x00BBGGRR: red in the low byte, then green, then blue. The
// kit's system colours and clNone set bits of the high byte.
using TColor = int32_t;

enum TAlignment : uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

enum TFontStyle : uint8_t { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };
// One byte: bit 0 bold, 1 italic, 2 underline, 3 strike-out.
using TFontStyles = TEnsemble<TFontStyle, fsBold, fsStrikeOut>;
