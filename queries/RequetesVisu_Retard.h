#pragma once
// TRequetesVisuRetard: the date ("dd/mm/yyyy", optionally after the short
// day name) and the duration ("<n> min", "-" for none) of a lateness. Empty
// texts for a lateness that does not exist.
//
// The table and blocks are the base object's (not owned).
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiRetard;
class TParametresAnnee;
class TParametresGrille;

class TRequetesVisuRetard : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuRetard);

 public:
  TRequetesVisuRetard(TXiRetard* ARetards, TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille);

  Chaine DateRetard(uint32_t ARetard, bool AAvecJour);
  Chaine DureeRetard(uint32_t ARetard);

 private:
  TXiRetard* FRetards;
  TParametresAnnee* FParametresAnnee;
  TParametresGrille* FParametresGrille;
};
