#pragma once
// The links of the assessments with the notation services they count in,
// each for a main grading period and an optional second one, never the
// same. Deleting a link of a class's service takes with it the marks that
// the class's pupils (those in the class on the assessment's date) got in
// the assessment and recomputes its average, all in one transaction;
// destroying a link takes the link alone. Plain registration, mask 10.
// Main thread only.
#include "platform/Ressources.h"
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RelationDevoirService.h"

class TXiRelationDevoirService;

// EArgumentInvalide's message for period arrays shorter than the services'.
extern const TResourceString rsRelationDevoirServicePeriodesIncompletes;

class TServiceRelationDevoirService final : public TServiceLocal, public IServiceRelationDevoirService {
  MK_CLASSE(TServiceRelationDevoirService);

 public:
  TServiceRelationDevoirService(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Assessment, service and main period must exist (0 refused), the second
  // period too unless it is 0.
  void AffecterDevoirAuService(uint32_t ANumeroDevoir, uint32_t ANumeroService, uint32_t ANumeroPeriodePrincipale,
                               uint32_t ANumeroPeriodeSecondaire, uint32_t& ANumeroCree) override;
  // The row replaced by the record, which receives the stored Ident.
  void Modifier(uint32_t ANumeroRelationDevoirService, TypeRelationDevoirService& ARelationDevoirService) override;
  // The period must exist (0 refused); when it was the second period, the
  // link is left without one.
  void ModifierPeriodePrincipale(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroPeriodeNotation) override;
  // The period must exist unless it is 0; the main period given as the
  // second one leaves the link unchanged.
  void ModifierPeriodeSecondaire(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroPeriodeNotation) override;
  // The service must exist (0 refused).
  void ModifierService(uint32_t ANumeroRelationDevoirService, uint32_t ANumeroService) override;
  // For each service, its link with the assessment (if any) given the
  // periods at the service's position: main, then second. Failures are
  // reported against the links; successes are not counted. Period arrays
  // shorter than the services' are refused before anything changes.
  IPtr<IResultat> ModifierPeriodesDuDevoirNumeroPourTableau(TOpenArray<uint32_t> ATableauServices,
                                                            uint32_t ANumeroDevoir,
                                                            TOpenArray<uint32_t> ATableauPeriodesNotation1,
                                                            TOpenArray<uint32_t> ATableauPeriodesNotation2,
                                                            TypeOptionOperationTableau AOption) override;
  // The link alone, no mark.
  void Detruire(uint32_t ANumeroRelationDevoirService) override;
  // The link with the marks of the service's class (see above).
  void Supprimer(uint32_t ANumeroRelationDevoirService) override;
  MK_OPERATIONS_GENEREES(TServiceRelationDevoirService);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRelationDevoirService& Xi() const;
  // The marks of the assessment whose pupils were in the class on its
  // date, each deleted without recomputation; then the assessment's
  // average recomputed once.
  void SupprimerNotesDeClasse(uint32_t ANumeroDevoir, uint32_t ANumeroClasse);
};
