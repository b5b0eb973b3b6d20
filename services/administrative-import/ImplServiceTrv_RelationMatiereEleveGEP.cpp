#include "services/administrative-import/ImplServiceTrv_RelationMatiereEleveGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereEleveGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationMatiereEleveGEP, IServiceRelationMatiereEleveGEP,
                         DescriptionServiceRelationMatiereEleveGEP, cMasqueClientsTrvEtVlm)

TXiRelationMatiereEleveGEP& TServiceRelationMatiereEleveGEP::Xi() const {
  return *BaseTrv().XiRelationMatiereEleveGEP();
}

void TServiceRelationMatiereEleveGEP::Creer(uint32_t ARang, uint32_t ANumeroEleveGEP, uint32_t ANumeroMatiereGEP,
                                            TypeModaliteDElection AModaliteDElection, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationMatiereEleveGEP& ARelation) {
    ARelation.Rang = ARang;
    ARelation.NumeroEleveGEP = ANumeroEleveGEP;
    ARelation.NumeroMatiereGEP = ANumeroMatiereGEP;
    ARelation.ModaliteDElection = AModaliteDElection;
  });
}

void TServiceRelationMatiereEleveGEP::ModifierMatiereGEP(uint32_t ANumeroRelationMatiereEleveGEP,
                                                         uint32_t ANumeroMatiereGEP) {
  BaseTrv().XiMatiereGEP()->VerifierArticleExiste(ANumeroMatiereGEP, false);
  ModificationChampSansControle(Xi(), ANumeroRelationMatiereEleveGEP, &TypeRelationMatiereEleveGEP::NumeroMatiereGEP,
                                ANumeroMatiereGEP);
}

IPtr<IResultat> TServiceRelationMatiereEleveGEP::ModifierMatiereGEPTableau(
    TOpenArray<uint32_t> ATableauRelationsMatiereEleveGEP, uint32_t ANumeroMatiereGEP,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauRelationsMatiereEleveGEP,
                          AOption, [&](uint32_t ANumero) { ModifierMatiereGEP(ANumero, ANumeroMatiereGEP); });
}

void TServiceRelationMatiereEleveGEP::Supprimer(uint32_t ANumeroRelationMatiereEleveGEP) {
  Suppression(Xi(), ANumeroRelationMatiereEleveGEP, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationMatiereEleveGEP_Operations.inc"
