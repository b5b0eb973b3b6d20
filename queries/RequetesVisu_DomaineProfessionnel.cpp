#include "queries/RequetesVisu_DomaineProfessionnel.h"

#include "tables/internships/TableTrv_DomaineProfessionnel.h"

MK_DEFINIR_CLASSE(TRequetesVisuDomaineProfessionnel, TRequetesVisu, nullptr)

TRequetesVisuDomaineProfessionnel::TRequetesVisuDomaineProfessionnel(TXiDomaineProfessionnel* ADomainesProfessionnels)
    : FDomainesProfessionnels(ADomainesProfessionnels) {}

Chaine TRequetesVisuDomaineProfessionnel::LibelleDomaineProfessionnel(uint32_t ANumeroDomaine) {
  const TypeDomaineProfessionnel* domaine = RecordSiExiste(*FDomainesProfessionnels, ANumeroDomaine);
  return domaine != nullptr ? domaine->Libelle : Chaine();
}
