#pragma once
// TRequetesVisuProfession: holds the table of professions for the domain layer, which
// reaches it through the base object's display queries. Main thread only.
#include "datacore/RequetesXi.h"

class TXiProfession;

class TRequetesVisuProfession : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuProfession);

 public:
  explicit TRequetesVisuProfession(TXiProfession* AProfessions);

  TXiProfession* Professions() const { return FProfessions; }

 private:
  TXiProfession* FProfessions;
};
