#pragma once
// TRequetesVisuCalculMoyenne: the text of a mark as the pages show it, and
// the mark that a typed text stands for. The special marks (absent,
// exempted, not marked, unfit, not handed in) have a long and a short label,
// read from the resource strings when the object is made. Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"
#include "tables/types/Type_Note.h"

class TRequetesVisuCalculMoyenne : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuCalculMoyenne);

 public:
  TRequetesVisuCalculMoyenne();

  // The special marks give their long label (short with ACourt); -1 and -2
  // give the empty text; a numeric mark is written "000.0" from 100.00 up,
  // else "00.00" with ADeuxChiffres, else "0.00", with the program's decimal
  // separator.
  void NoteEnTexte(TypeNote ANote, bool ADeuxChiffres, bool ACourt, Chaine& ATexte) const;
  // The mark of a typed text: the special marks are recognised by the first
  // (and for "N.Not" and "N.Rdu" the last) character of their long label,
  // case ignored; the empty text is -2. Any other text must be a number in
  // the program's format whose whole part fits a mark (below 128): else
  // EConvertError.
  TypeNote TexteEnNote(const Chaine& ATexte) const;

 private:
  Chaine FLibelleAbsent;
  Chaine FLibelleDispense;
  Chaine FLibelleNonNote;
  Chaine FLibelleInapte;
  Chaine FLibelleNonRendu;
  Chaine FLibelleCourtAbsent;
  Chaine FLibelleCourtDispense;
  Chaine FLibelleCourtNonNote;
};
