#include "services/internships/ImplServiceTrv_RelationStageProfesseur.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "tables/teaching/TableTrv_RelationStageProfesseur.h"
#include "tables/teaching/TableTrv_Stage.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationStageProfesseur, IServiceRelationStageProfesseur,
                         DescriptionServiceRelationStageProfesseur, cMasqueClientsTrvEtVlm)

TXiRelationStageProfesseur& TServiceRelationStageProfesseur::Xi() const {
  return *BaseTrv().XiRelationStageProfesseur();
}

void TServiceRelationStageProfesseur::Creer(uint32_t ANumeroStage, uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  Verifier(BaseTrv().XiStage(), ANumeroStage, Controle::Existence);
  Verifier(BaseTrv().XiProfesseur(), ANumeroProfesseur, Controle::Existence);
  const int32_t ordre = Xi().NumerosRelationsDeStage(ANumeroStage).Length() + 1;
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationStageProfesseur& ARelation) {
    ARelation.NumeroStage = ANumeroStage;
    ARelation.NumeroProfesseur = ANumeroProfesseur;
    ARelation.OrdreHierarchique = ordre;
  });
}

void TServiceRelationStageProfesseur::ModifierOrdreHierarchique(uint32_t ANumeroRelationStageProfesseur,
                                                                int32_t AOrdreHierarchique) {
  ModificationChamp(Xi(), ANumeroRelationStageProfesseur, &TypeRelationStageProfesseur::OrdreHierarchique,
                    AOrdreHierarchique);
}

void TServiceRelationStageProfesseur::ModifierAppreciation(uint32_t ANumeroRelationStageProfesseur,
                                                           const Chaine& AAppreciation) {
  ModificationChamp(Xi(), ANumeroRelationStageProfesseur, &TypeRelationStageProfesseur::Appreciation, AAppreciation);
}

void TServiceRelationStageProfesseur::Supprimer(uint32_t ANumeroRelationStageProfesseur) {
  Suppression(Xi(), ANumeroRelationStageProfesseur, Controle::Supprimable);
}

IPtr<IResultat> TServiceRelationStageProfesseur::SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsStageProfesseur,
                                                                  TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsStageProfesseur, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
