#pragma once
// TRequetesVisuDomaineProfessionnel: the label of a professional domain.
// Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TXiDomaineProfessionnel;

class TRequetesVisuDomaineProfessionnel : public TRequetesVisu {
  MK_CLASSE(TRequetesVisuDomaineProfessionnel);

 public:
  explicit TRequetesVisuDomaineProfessionnel(TXiDomaineProfessionnel* ADomainesProfessionnels);

  // Empty when the domain does not exist.
  Chaine LibelleDomaineProfessionnel(uint32_t ANumeroDomaine);

 private:
  TXiDomaineProfessionnel* FDomainesProfessionnels;
};
