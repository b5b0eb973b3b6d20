#include "services/administrative-import/ImplServiceTrv_RelationMatiereMatiereGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/administrative-import/TableTrv_RelationMatiereMatiereGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationMatiereMatiereGEP, IServiceRelationMatiereMatiereGEP,
                         DescriptionServiceRelationMatiereMatiereGEP, cMasqueClientsTrvEtVlm)

TXiRelationMatiereMatiereGEP& TServiceRelationMatiereMatiereGEP::Xi() const {
  return *BaseTrv().XiRelationMatiereMatiereGEP();
}

void TServiceRelationMatiereMatiereGEP::CreerSurModele(TypeRelationMatiereMatiereGEP& ARelationMatiereMatiereGEP,
                                                       uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationMatiereMatiereGEP);
}

void TServiceRelationMatiereMatiereGEP::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroMatiereGEP,
                                              const Chaine& ACodeMatiereGEP, const Chaine& AMatriculeMatiereGEP,
                                              uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationMatiereMatiereGEP& ARelation) {
    ARelation.NumeroMatiere = ANumeroMatiere;
    ARelation.NumeroMatiereGEP = ANumeroMatiereGEP;
    ARelation.CodeMatiereGEP = ACodeMatiereGEP;
    ARelation.MatriculeMatiereGEP = AMatriculeMatiereGEP;
  });
}

void TServiceRelationMatiereMatiereGEP::DeferencerGEP(uint32_t ANumeroRelationMatiereMatiereGEP) {
  ModificationChamp(Xi(), ANumeroRelationMatiereMatiereGEP, &TypeRelationMatiereMatiereGEP::NumeroMatiereGEP,
                    uint32_t{0});
}

IPtr<IResultat> TServiceRelationMatiereMatiereGEP::DeferencerGEPTableau(
    TOpenArray<uint32_t> ATableauRelationsMatiereMatiereGEP, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsMatiereMatiereGEP,
                          AOption, [&](uint32_t ANumero) { DeferencerGEP(ANumero); });
}

void TServiceRelationMatiereMatiereGEP::Supprimer(uint32_t ANumeroRelationMatiereMatiereGEP) {
  SuppressionEnCascade(Xi(), ANumeroRelationMatiereMatiereGEP, Controle::Existence, [] {});
}

IPtr<IResultat> TServiceRelationMatiereMatiereGEP::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsMatiereMatiereGEP, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsMatiereMatiereGEP,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}
