#pragma once
// TRequetesModificationRessource: the query object of the resources'
// modification dates; it keeps the modification table, the pupils'
// memberships and the resource queries of the base (references only, the
// base object owns them) and has no operation of its own.
#include "datacore/RequetesXi.h"

class TXiModificationRessource;
class TXiRelationRessourceEleve;
class TRequetesRessource;

class TRequetesModificationRessource : public TRequetesXi {
  MK_CLASSE(TRequetesModificationRessource);

 public:
  TRequetesModificationRessource(TXiModificationRessource* AModifications,
                                 TXiRelationRessourceEleve* ARelationsRessourceEleve,
                                 TRequetesRessource* ARequetesRessource);

 private:
  TXiModificationRessource* FModifications;
  TXiRelationRessourceEleve* FRelationsRessourceEleve;
  TRequetesRessource* FRequetesRessource;
};
