#include "services/lesson-book/ImplServiceTrv_RelationTravailAFaireEleve.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationTravailAFaireEleve, IServiceRelationTravailAFaireEleve,
                         DescriptionServiceRelationTravailAFaireEleve, cMasqueClientsTrvEtVlm)

TXiRelationTravailAFaireEleve& TServiceRelationTravailAFaireEleve::Xi() const {
  return *BaseTrv().XiRelationTravailAFaireEleve();
}

void TServiceRelationTravailAFaireEleve::Creer(uint32_t ANumeroEleve, uint32_t ANumeroTravailAFaire,
                                               TDateTime ADateRealisation, uint32_t& ANumeroCree) {
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  BaseTrv().XiTravailAFaire()->VerifierArticleExiste(ANumeroTravailAFaire, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationTravailAFaireEleve& ARelation) {
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroTravailAFaire = ANumeroTravailAFaire;
    ARelation.DateRealisation = ADateRealisation;
  });
}

void TServiceRelationTravailAFaireEleve::Supprimer(uint32_t ANumeroRelationTravailAFaireEleve) {
  Suppression(Xi(), ANumeroRelationTravailAFaireEleve, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationTravailAFaireEleve_Operations.inc"
