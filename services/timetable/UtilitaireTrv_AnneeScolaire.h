#pragma once
// The renumbering of one week set when the first or last week of the
// current school year moves: weeks count from the year's first week, so a
// year that now starts three weeks later turns old week 4 into new week 1.
// The calendar periods' service makes one object per shift, applies it to
// the weeks of each period and alternation, and drops it. A plain value:
// no reference counting, no state beyond the shift's parameters. Any
// thread.
#include <cstdint>

#include "foundation/Domaine.h"

class TUtilitaireAnneeScolaire {
 public:
  // APourDecalage False gives an object that leaves every set unchanged.
  // AAncienNbSemaines is the old year's last week, ADecalage the number of
  // weeks by which numbers decrease (old week i becomes i - ADecalage;
  // negative when the new year starts earlier), ANouvelleDerniereSemaine
  // the new year's last week, both in old numbering.
  TUtilitaireAnneeScolaire(bool APourDecalage, int32_t AAncienNbSemaines, int32_t ADecalage,
                           int32_t ANouvelleDerniereSemaine);

  // Renumbers ADomaine in place; False only when no week of it is left in
  // the new year, ADomaine then empty. The set of every week (1 to 52) is
  // kept as it is, and the whole old year becomes the whole new year. With
  // ACompleterDomaine a set that touches an edge of the old year also takes
  // the weeks the new year adds at that edge; with
  // AAnneeCompleteSiAnneeScolaire a result that covers the whole new year is
  // stored as the set of every week. Sets are compared on weeks 1 to 52
  // only; the sets built here carry no other bit.
  bool DecalerDomaineSiPossible(TypeDomaine& ADomaine, bool ACompleterDomaine,
                                bool AAnneeCompleteSiAnneeScolaire) const;

  // Weeks ADebut to AFin kept to 1..52, the only weeks a set compares on;
  // empty when AFin < ADebut.
  static TypeDomaine Plage(int32_t ADebut, int32_t AFin);

 private:
  bool FDecaler;
  int32_t FAncienNbSemaines;
  int32_t FNouvellePremiereSemaine;  // always FDecalage + 1
  int32_t FNouvelleDerniereSemaine;
  int32_t FDecalage;
};
