#include "services/internships/ImplServiceTrv_RelationEntrepriseMetier.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/teaching/TableTrv_Entreprise.h"
#include "tables/teaching/TableTrv_Metier.h"
#include "tables/teaching/TableTrv_RelationEntrepriseMetier.h"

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

void TServiceRelationEntrepriseMetier::ModifierEntreprise(uint32_t ANumeroRelationEntrepriseMetier,
                                                          uint32_t AEntreprise) {
  ModificationChamp(Xi(), ANumeroRelationEntrepriseMetier, &TypeRelationEntrepriseMetier::NumeroEntreprise,
                    AEntreprise);
}

void TServiceRelationEntrepriseMetier::ModifierMetier(uint32_t ANumeroRelationEntrepriseMetier, uint32_t AMetier) {
  ModificationChamp(Xi(), ANumeroRelationEntrepriseMetier, &TypeRelationEntrepriseMetier::NumeroMetier, AMetier);
}

void TServiceRelationEntrepriseMetier::Supprimer(uint32_t ANumeroRelationEntrepriseMetier) {
  Suppression(Xi(), ANumeroRelationEntrepriseMetier, Controle::Supprimable);
}

IPtr<IResultat> TServiceRelationEntrepriseMetier::SupprimerTableau(TOpenArray<uint32_t> ATableauRelations,
                                                                   TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
