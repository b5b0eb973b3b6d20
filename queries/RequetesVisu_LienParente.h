#pragma once
// TRequetesVisuLienParente: holds the table of kinship links for the domain layer, which
// reaches it through the base object's display queries. Main thread only.
#include "datacore/RequetesXi.h"

class TXiLienParente;

class TRequetesVisuLienParente : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuLienParente);

 public:
  explicit TRequetesVisuLienParente(TXiLienParente* ALiensParente);

  TXiLienParente* LiensParente() const { return FLiensParente; }

 private:
  TXiLienParente* FLiensParente;
};
