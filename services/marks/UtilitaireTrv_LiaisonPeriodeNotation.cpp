#include "services/marks/UtilitaireTrv_LiaisonPeriodeNotation.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "queries/Requetes_ServiceNotation.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"
#include "tables/marks/TableTrv_Service.h"

void LierServiceAPeriodeNotation(TBaseXiTrv& ABase, uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService) {
  TXiService& services = *ABase.XiService();
  TypeService service;
  services.LireArticle(ANumeroService, service);
  if (service.NumeroClasse != 0 && service.NumeroGroupe != 0) return;
  // Closed for the service: the marks or the appraisals closed for its
  // class, or, for a group-only service, for the class of one of its
  // children.
  const bool cloturee =
      ABase.RequetesServiceNotation()->EstPeriodeClotureePourService(ANumeroPeriodeNotation, ANumeroService);
  TXiRelationPeriodeNotationService& liens = *ABase.XiRelationPeriodeNotationService();
  if (liens.NumeroRelation(ANumeroPeriodeNotation, ANumeroService) != 0) return;

  const IPtr<IServiceRelationPeriodeNotationService> relations =
      ServicesInvocables::Service<IServiceRelationPeriodeNotationService>(ABase.Services());
  uint32_t lien = 0;
  relations->Creer(ANumeroPeriodeNotation, ANumeroService, lien);
  if (TableTrv_Service::EstServiceMatiere(service)) {
    relations->ModifierPeriodeActive(lien, !cloturee);
    return;
  }
  // A sub-subject service follows its parent's link in the period (the one
  // of the parent's group-only twin when the parent has a class and a
  // group); without one it is active and counts every mark.
  bool parentActif = true;
  bool uniquementNotesSupA10 = false;
  const uint32_t pere = services.NumeroServicePere(ANumeroService);
  const uint32_t lienPere = pere != 0 ? liens.NumeroRelationEffective(ANumeroPeriodeNotation, pere) : 0;
  if (lienPere != 0) {
    TypeRelationPeriodeNotationService relationPere;
    liens.LireArticle(lienPere, relationPere);
    parentActif = relationPere.PeriodeActive;
    uniquementNotesSupA10 = relationPere.UniquementNotesSupA10;
  }
  relations->ModifierPeriodeActive(lien, !cloturee && parentActif);
  relations->ModifierUniquementNotesSupA10(lien, uniquementNotesSupA10);
}
