#pragma once
// TRequetesVisuSanction: the display texts of a sanction: its comment
// (optionally on one line), the date it was asked for and its nature.
// Empty texts for a sanction that does not exist.
//
// The tables and query are the base object's (not owned).
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiNatureSanction;
class TXiSanction;
class TRequetesVisuPersonnel;

class TRequetesVisuSanction : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuSanction);

 public:
  TRequetesVisuSanction(TXiNatureSanction* ANaturesSanction, TXiSanction* ASanctions,
                        TRequetesVisuPersonnel* ARequetesVisuPersonnel);

  // With AUneLigne every CR LF becomes one space.
  Chaine CommentaireSanction(uint32_t ASanction, bool AUneLigne);
  // The short date of the program's format.
  Chaine DateDemandeSanction(uint32_t ASanction);
  Chaine NatureSanction(uint32_t ASanction);

 private:
  TXiNatureSanction* FNaturesSanction;
  TXiSanction* FSanctions;
  TRequetesVisuPersonnel* FRequetesVisuPersonnel;
};
