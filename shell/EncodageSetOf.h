#pragma once
// The compact text of a set of 0..255, for the options editor: runs of
// consecutive members as "first..last", single members as their number,
// separated by "," and enclosed in brackets: {1, 2, 3, 7} is "[1..3,7]", the
// empty set "[]".
#include "platform/Classe.h"
#include "shell/Proprietes.h"

class TEncodageSetOf : public TObject {
  MK_CLASSE(TEncodageSetOf);

 public:
  // Always true.
  static bool EncoderSetOfEnCHaine(Chaine& ATexte, const TypeByteSet& ASet);
  // False when the text is not bracketed or an item is not a number or a
  // "first..last" range; the members decoded before the bad item stay.
  // Numbers are taken modulo 256; a range whose last is below its first adds
  // nothing.
  static bool DecoderChaineEnSetOf(const Chaine& ATexte, TypeByteSet& ASet);
};
