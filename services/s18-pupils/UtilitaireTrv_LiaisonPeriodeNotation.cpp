#include "services/s18-pupils/UtilitaireTrv_LiaisonPeriodeNotation.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationService.h"
#include "tables/teaching/TableTrv_RelationPeriodeNotationClasse.h"
#include "tables/teaching/TableTrv_RelationPeriodeNotationService.h"
#include "tables/teaching/TableTrv_Service.h"

namespace LiaisonPeriodeNotation {

// Whether the marks or the appraisals of the period are closed for the
// class (False without a class-period link).
bool EstClotureePourClasse(TBaseXiTrv& ABase, uint32_t APeriode, uint32_t AClasse) {
  TXiRelationPeriodeNotationClasse& classes = *ABase.XiRelationPeriodeNotationClasse();
  return classes.NotesCloturees(APeriode, AClasse) || classes.AppreciationsCloturees(APeriode, AClasse);
}

// Whether the period is closed for the service: for its class, or, for a
// group-only service, for the class of one of its children (a child
// without a class does not count).
bool EstClotureePourService(TBaseXiTrv& ABase, uint32_t APeriode, uint32_t ANumeroService,
                            const TypeService& AService) {
  if (AService.NumeroClasse != 0) return EstClotureePourClasse(ABase, APeriode, AService.NumeroClasse);
  if (AService.NumeroGroupe == 0) return false;
  TXiService& services = *ABase.XiService();
  const TypeListeCardinal fils = services.NumerosServicesFils(ANumeroService);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    const uint32_t classe = services.NumeroClasseDeService(fils.Element(i));
    if (classe != 0 && EstClotureePourClasse(ABase, APeriode, classe)) return true;
  }
  return false;
}

}  // namespace LiaisonPeriodeNotation

void LierServiceAPeriodeNotation(TBaseXiTrv& ABase, uint32_t ANumeroPeriodeNotation, uint32_t ANumeroService) {
  using namespace LiaisonPeriodeNotation;
  TXiService& services = *ABase.XiService();
  TypeService service;
  services.LireArticle(ANumeroService, service);
  if (service.NumeroClasse != 0 && service.NumeroGroupe != 0) return;
  const bool cloturee = EstClotureePourService(ABase, ANumeroPeriodeNotation, ANumeroService, service);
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
