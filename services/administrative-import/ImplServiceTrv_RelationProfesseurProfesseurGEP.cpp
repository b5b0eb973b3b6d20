#include "services/administrative-import/ImplServiceTrv_RelationProfesseurProfesseurGEP.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"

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

void TServiceRelationProfesseurProfesseurGEP::Supprimer(uint32_t ANumeroRelationProfesseurProfesseurGEP) {
  Suppression(Xi(), ANumeroRelationProfesseurProfesseurGEP, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP_Operations.inc"
