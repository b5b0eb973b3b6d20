#pragma once
// The internship offers of companies. Plain registration, mask 10. No
// change is checked for modifiability; the company, internship type and
// subject an offer is given must exist. A new subject is given to the
// internships made on the offer as well, and a deletion keeps those
// internships, detached from the offer; both in one transaction, through
// the internships' service on the service's own list. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_OffreDeStage.h"

class TXiOffreDeStage;

class TServiceOffreDeStage final : public TServiceLocal, public IServiceOffreDeStage {
  MK_CLASSE(TServiceOffreDeStage);

 public:
  TServiceOffreDeStage(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeOffreDeStage& AOffreDeStage, uint32_t& ANumeroCree) override;
  // The company, the type and the subject must exist (0 refused for each:
  // EExceptionArticleInexistant, nothing created); the table's defaults
  // with them and one place.
  void Creer(uint32_t ANumeroEntreprise, uint32_t ANumeroTypeDeStage, uint32_t ANumeroSujetDeStage,
             uint32_t& ANumeroCree) override;
  // The subject must exist (0 refused); then in one transaction the offer
  // takes it and so do the internships made on the offer.
  void ModifierSujetDeStage(uint32_t ANumeroOffreDeStage, uint32_t ANumeroSujetDeStage) override;
  MK_OPERATIONS_GENEREES(TServiceOffreDeStage);
  // The type must exist (0 refused).
  void ModifierTypeDeStage(uint32_t ANumeroOffreDeStage, uint32_t ANumeroTypeDeStage) override;
  // The offer must exist; then in one transaction each internship made on
  // it is detached from it, one by one, then the offer is deleted.
  void Supprimer(uint32_t ANumeroOffreDeStage) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiOffreDeStage& Xi() const;
};
