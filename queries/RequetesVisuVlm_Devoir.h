#pragma once
// TRequetesVisuDevoir: the description of an assessment for the journals
// and messages, and its creation date as text. The table and the service
// labels are the base object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiDevoir;
class TRequetesVisuService;

class TRequetesVisuDevoir : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuDevoir);

 public:
  TRequetesVisuDevoir(TXiDevoir* ADevoirs, TRequetesVisuService* ARequetesVisuService);

  // "Ident = <Ident> > Service = <full service label> > Créé le = <date>",
  // or "Le devoir numéro <n> n'existe plus" for an assessment that is gone.
  Chaine DescriptionDevoir(uint32_t ANumeroDevoir) const;
  // DateCreation as "dd/mm/yy à hh:nn" when its whole part is above 0;
  // empty otherwise and for an assessment that does not exist.
  Chaine DateCreationDevoir(uint32_t ANumeroDevoir) const;

 private:
  TXiDevoir* FDevoirs;
  TRequetesVisuService* FRequetesVisuService;
};
