#include "services/internships/ImplServiceTrv_RelationEntrepriseMetier.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_Metier.h"
#include "tables/internships/TableTrv_RelationEntrepriseMetier.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationEntrepriseMetier, IServiceRelationEntrepriseMetier,
                         DescriptionServiceRelationEntrepriseMetier, cMasqueClientsTrvEtVlm)

TXiRelationEntrepriseMetier& TServiceRelationEntrepriseMetier::Xi() const {
  return *BaseTrv().XiRelationEntrepriseMetier();
}

void TServiceRelationEntrepriseMetier::Creer(uint32_t ANumeroEntreprise, uint32_t ANumeroMetier,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEntrepriseMetier& ARelation) {
    ARelation.NumeroEntreprise = ANumeroEntreprise;
    ARelation.NumeroMetier = ANumeroMetier;
  });
}

void TServiceRelationEntrepriseMetier::Supprimer(uint32_t ANumeroRelationEntrepriseMetier) {
  Suppression(Xi(), ANumeroRelationEntrepriseMetier, Controle::Supprimable);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationEntrepriseMetier_Operations.inc"
