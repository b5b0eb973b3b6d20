#pragma once
// TRequetesVisuRelationEleveResponsable: holds the table of pupil-guardian links for the domain layer, which
// reaches it through the base object's display queries. Main thread only.
#include "datacore/RequetesXi.h"

class TXiRelationEleveResponsable;

class TRequetesVisuRelationEleveResponsable : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuRelationEleveResponsable);

 public:
  explicit TRequetesVisuRelationEleveResponsable(TXiRelationEleveResponsable* ARelationsEleveResponsable);

  TXiRelationEleveResponsable* RelationsEleveResponsable() const { return FRelationsEleveResponsable; }

 private:
  TXiRelationEleveResponsable* FRelationsEleveResponsable;
};
