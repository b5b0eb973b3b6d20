#pragma once
// TRequetesVisuDepartement: holds the table of departments for the domain layer, which
// reaches it through the base object's display queries. Main thread only.
#include "datacore/RequetesXi.h"

class TXiDepartement;

class TRequetesVisuDepartement : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuDepartement);

 public:
  explicit TRequetesVisuDepartement(TXiDepartement* ADepartements);

  TXiDepartement* Departements() const { return FDepartements; }

 private:
  TXiDepartement* FDepartements;
};
