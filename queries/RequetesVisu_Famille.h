#pragma once
// TRequetesVisuFamille: holds the families, their links and their
// sub-families for the domain layer. Main thread only.
#include "datacore/RequetesXi.h"

class TXiFamille;
class TXiRelationFamille;
class TXiSousFamille;

class TRequetesVisuFamille : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuFamille);

 public:
  TRequetesVisuFamille(TXiFamille* AFamilles, TXiRelationFamille* ARelationsFamille, TXiSousFamille* ASousFamilles);

  TXiFamille* Familles() const { return FFamilles; }
  TXiRelationFamille* RelationsFamille() const { return FRelationsFamille; }
  TXiSousFamille* SousFamilles() const { return FSousFamilles; }

 private:
  TXiFamille* FFamilles;
  TXiRelationFamille* FRelationsFamille;
  TXiSousFamille* FSousFamilles;
};
