#include "services/meetings/ImplServiceTrv_RelationSessionRencontreProfSalle.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/timetable/TableTrv_Salle.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationSessionRencontreProfSalle, IServiceRelationSessionRencontreProfSalle,
                         DescriptionServiceRelationSessionRencontreProfSalle, cMasqueClientsTrvEtVlm)

TXiRelationSessionRencontreProfSalle& TServiceRelationSessionRencontreProfSalle::Xi() const {
  return *BaseTrv().XiRelationSessionRencontreProfSalle();
}

void TServiceRelationSessionRencontreProfSalle::Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroSalle,
                                                      uint32_t ANumeroSessionRencontre, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationSessionRencontreProfSalle& ARelation) {
    ARelation.NumeroProfesseur = ANumeroProfesseur;
    ARelation.NumeroSalle = ANumeroSalle;
    ARelation.NumeroSessionRencontre = ANumeroSessionRencontre;
  });
}

void TServiceRelationSessionRencontreProfSalle::AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(
    uint32_t ANumeroProfesseur, uint32_t ANumeroSession, uint32_t ANumeroSalle, uint32_t& ANumeroCree) {
  TCardinalDynArray relations;
  Xi().NumerosRelationsDeSessionEtProfesseur(ANumeroSession, ANumeroProfesseur, relations);
  if (relations.Length() == 0) {
    Creer(ANumeroProfesseur, ANumeroSalle, ANumeroSession, ANumeroCree);
    return;
  }
  ANumeroCree = relations[0];
  ModifierSalle(relations[0], ANumeroSalle);
}

void TServiceRelationSessionRencontreProfSalle::ModifierSalle(uint32_t ANumeroRelationSessionRencontreProfSalle,
                                                              uint32_t ANumeroSalle) {
  BaseTrv().XiSalle()->VerifierArticleExiste(ANumeroSalle, false);
  ModificationChampSansControle(Xi(), ANumeroRelationSessionRencontreProfSalle,
                                &TypeRelationSessionRencontreProfSalle::NumeroSalle, ANumeroSalle);
}

void TServiceRelationSessionRencontreProfSalle::Supprimer(uint32_t ANumeroRelationSessionRencontreProfSalle) {
  Suppression(Xi(), ANumeroRelationSessionRencontreProfSalle, Controle::Existence);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationSessionRencontreProfSalle_Operations.inc"
