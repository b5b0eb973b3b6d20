#include "services/administrative-import/ImplServiceTrv_RelationMatiereMEFGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMEFGEP.h"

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

void TServiceRelationMatiereMEFGEP::Supprimer(uint32_t ANumeroRelationMatiereMEFGEP) {
  Suppression(Xi(), ANumeroRelationMatiereMEFGEP, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationMatiereMEFGEP_Operations.inc"
