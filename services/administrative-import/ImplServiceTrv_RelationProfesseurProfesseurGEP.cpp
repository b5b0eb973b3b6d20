#include "services/administrative-import/ImplServiceTrv_RelationProfesseurProfesseurGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/reference/TableTrv_RelationProfesseurProfesseurGEP.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationProfesseurProfesseurGEP, IServiceRelationProfesseurProfesseurGEP,
                         DescriptionServiceRelationProfesseurProfesseurGEP, cMasqueClientsTrvEtVlm)

TXiRelationProfesseurProfesseurGEP& TServiceRelationProfesseurProfesseurGEP::Xi() const {
  return *BaseTrv().XiRelationProfesseurProfesseurGEP();
}

void TServiceRelationProfesseurProfesseurGEP::CreerSurModele(
    TypeRelationProfesseurProfesseurGEP& ARelationProfesseurProfesseurGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationProfesseurProfesseurGEP);
}

void TServiceRelationProfesseurProfesseurGEP::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroProfesseurGEP,
                                                    const Chaine& AIndividuGEP, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationProfesseurProfesseurGEP& ARelation) {
    ARelation.NumeroProfesseur = ANumeroProfesseur;
    ARelation.NumeroProfesseurGEP = ANumeroProfesseurGEP;
    ARelation.NumeroIndividuGEP = AIndividuGEP;
  });
}

void TServiceRelationProfesseurProfesseurGEP::DeferencerGEP(uint32_t ANumeroRelationProfesseurProfesseurGEP) {
  ModificationChamp(Xi(), ANumeroRelationProfesseurProfesseurGEP,
                    &TypeRelationProfesseurProfesseurGEP::NumeroProfesseurGEP, uint32_t{0});
}

IPtr<IResultat> TServiceRelationProfesseurProfesseurGEP::DeferencerGEPTableau(TOpenArray<uint32_t> ATableauRelations,
                                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { DeferencerGEP(ANumero); });
}

void TServiceRelationProfesseurProfesseurGEP::Supprimer(uint32_t ANumeroRelationProfesseurProfesseurGEP) {
  Suppression(Xi(), ANumeroRelationProfesseurProfesseurGEP, Controle::Existence);
}

IPtr<IResultat> TServiceRelationProfesseurProfesseurGEP::SupprimerTableau(TOpenArray<uint32_t> ATableauRelations,
                                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::SansSucces, Xi(), ATableauRelations, AOption,
                          [&](uint32_t ANumero) { Supprimer(ANumero); });
}
