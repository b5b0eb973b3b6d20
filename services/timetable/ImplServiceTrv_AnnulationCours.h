#pragma once
// The course cancellations as the rest of the program asks for them: weeks
// of cancellation added to or taken from a course for a cause, whether its
// cancellation exists yet or not, the weeks cleared from every
// cancellation, and the preventive cancellations (cause cacTemporaire,
// cause row 0). It changes no row itself: it looks the cancellations up in
// the base it was made on and hands the changes to IServiceAnnulationCoursDirect
// of its list. Local only (a remote call is refused): on the published base
// its lookups read this program's copy while the changes run on the main
// server, whose change commands then bring the copy up to date.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_AnnulationCours.h"

class TServiceAnnulationCours final : public TServiceLocal, public IServiceAnnulationCours {
  MK_CLASSE(TServiceAnnulationCours);

 public:
  TServiceAnnulationCours(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // Nothing for weeks none of which is a school week; else the weeks added
  // to the cancellation of (course, cause, cause row), made when there is
  // none.
  void AjouterPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                          uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) override;
  // The weeks taken from that cancellation (deleted when none is left);
  // nothing when there is none.
  void EnleverPourLeCours(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation,
                          uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaineAnnulation) override;
  // The weeks taken from every cancellation that has one of them, all or
  // nothing.
  void SupprimerToutesSurDomaine(const TypeDomaine& ADomaine) override;
  void DeclarerPreventive(uint32_t ANumeroCours, const TypeDomaine& ADomaineAnnulation) override;
  // Every cancellation of cause cacTemporaire deleted (all or nothing), then
  // the labels of their courses dropped on the weeks they had where the
  // courses are no longer cancelled.
  void SupprimerPreventives() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};
