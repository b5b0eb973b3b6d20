#include "services/administrative-import/ImplServiceTrv_RelationMatiereMEFGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/reference/TableTrv_MatiereGEP.h"
#include "tables/reference/TableTrv_RelationMatiereMEFGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationMatiereMEFGEP, IServiceRelationMatiereMEFGEP,
                         DescriptionServiceRelationMatiereMEFGEP, cMasqueClientsTrvEtVlm)

TXiRelationMatiereMEFGEP& TServiceRelationMatiereMEFGEP::Xi() const { return *BaseTrv().XiRelationMatiereMEFGEP(); }

void TServiceRelationMatiereMEFGEP::CreerSurModele(TypeRelationMatiereMEFGEP& ARelationMatiereMEFGEP,
                                                   uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationMatiereMEFGEP);
}

void TServiceRelationMatiereMEFGEP::Creer(uint32_t ANumeroMatiereGEP, uint32_t ANumeroMEFGEP,
                                          TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationMatiereMEFGEP& ARelation) {
    ARelation.NumeroMatiereGEP = ANumeroMatiereGEP;
    ARelation.NumeroMEFGEP = ANumeroMEFGEP;
    ARelation.ModaliteDElection = AModaliteDElection;
  });
}

void TServiceRelationMatiereMEFGEP::ModifierMatiere(uint32_t ANumeroRelationMatiereMEFGEP, uint32_t ANumeroMatiereGEP) {
  BaseTrv().XiMatiereGEP()->VerifierArticleExiste(ANumeroMatiereGEP, false);
  ModificationChampSansControle(Xi(), ANumeroRelationMatiereMEFGEP, &TypeRelationMatiereMEFGEP::NumeroMatiereGEP,
                                ANumeroMatiereGEP);
}

IPtr<IResultat> TServiceRelationMatiereMEFGEP::ModifierMatiereTableau(
    TOpenArray<uint32_t> ATableauRelationsMatiereMEFGEP, uint32_t ANumeroMatiereGEP,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauRelationsMatiereMEFGEP,
                          AOption, [&](uint32_t ANumero) { ModifierMatiere(ANumero, ANumeroMatiereGEP); });
}

void TServiceRelationMatiereMEFGEP::ModifierDureeService(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeService) {
  ModificationChampSansControle(Xi(), ANumeroRelationMatiereMEFGEP, &TypeRelationMatiereMEFGEP::DureeService,
                                ADureeService);
}

void TServiceRelationMatiereMEFGEP::ModifierDureeMinimum(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeMinimum) {
  ModificationChampSansControle(Xi(), ANumeroRelationMatiereMEFGEP, &TypeRelationMatiereMEFGEP::DureeMinimum,
                                ADureeMinimum);
}

void TServiceRelationMatiereMEFGEP::ModifierDureeMaximum(uint32_t ANumeroRelationMatiereMEFGEP,
                                                         uint32_t ADureeMaximum) {
  ModificationChampSansControle(Xi(), ANumeroRelationMatiereMEFGEP, &TypeRelationMatiereMEFGEP::DureeMaximum,
                                ADureeMaximum);
}

void TServiceRelationMatiereMEFGEP::ModifierDureeDedoublee(uint32_t ANumeroRelationMatiereMEFGEP,
                                                           uint32_t ADureeDedoublee) {
  ModificationChampSansControle(Xi(), ANumeroRelationMatiereMEFGEP, &TypeRelationMatiereMEFGEP::DureeDedoublee,
                                ADureeDedoublee);
}

void TServiceRelationMatiereMEFGEP::Supprimer(uint32_t ANumeroRelationMatiereMEFGEP) {
  Suppression(Xi(), ANumeroRelationMatiereMEFGEP, Controle::Existence);
}

IPtr<IResultat> TServiceRelationMatiereMEFGEP::SupprimerTableau(TOpenArray<uint32_t> ATableauRelationsMatiereMEFGEP,
                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauRelationsMatiereMEFGEP,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceRelationMatiereMEFGEP::ModifierModaliteDElection(uint32_t ANumeroRelationMatiereMEFGEP,
                                                              TypeModaliteDElection AModaliteDElection) {
  ModificationChampSansControle(Xi(), ANumeroRelationMatiereMEFGEP, &TypeRelationMatiereMEFGEP::ModaliteDElection,
                                AModaliteDElection);
}
