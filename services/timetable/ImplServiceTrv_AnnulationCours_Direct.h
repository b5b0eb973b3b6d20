#pragma once
// The rows of the course cancellations: one cancellation per course and
// cause (a resource absence, or no row for the other kinds of cause) with
// the weeks it cancels. Changing its weeks deletes the replacement requests
// of the weeks removed and has the labels follow; a cancellation left
// without weeks is deleted. Registered only while its list holds no proxy of
// the interface yet (mask 10), so a list filled by the main server keeps
// the main server's. Derives from the low-level course access, as every
// service that writes course rows does. The array operations count no
// success. Main thread only.
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/timetable/ImplServiceTrv_AccesCoursDirect.h"

class TXiAnnulationCours;

class TServiceAnnulationCoursDirect final : public TServiceAccesCoursDirect, public IServiceAnnulationCoursDirect {
  MK_CLASSE(TServiceAnnulationCoursDirect);

 public:
  TServiceAnnulationCoursDirect(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The course must exist, and for cacAbsence the resource absence
  // (EReferenceInvalide "... passage en argument"); any other kind takes
  // cause 0 only, and the weeks must hold a school week (EArgumentInvalide).
  void Creer(uint32_t ANumeroCours, TypeCauseAnnulationCours AGenreCauseAnnulation, uint32_t ANumeroCauseAnnulation,
             const TypeDomaine& ADomaineAnnulation, uint32_t& ANumeroCree) override;
  // In one transaction: the requests of the weeks removed deleted (their
  // failures recorded, not raised), the row rewritten with its new school
  // weeks (the labels extended to the weeks added) or, when none is left,
  // deleted with all its requests, then the labels dropped on the weeks
  // removed where the course is no longer cancelled.
  void ModifierDomaine(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineEnleve,
                       const TypeDomaine& ADomaineAjoute) override;
  // ModifierDomaine over the array, in one transaction of its own: under
  // OOT_AnnulerSiErreur a failure undoes the whole array.
  IPtr<IResultat> ModifierDomaineTableau(TOpenArray<uint32_t> ATableauAnnulations, const TypeDomaine& ADomaineEnleve,
                                         const TypeDomaine& ADomaineAjoute,
                                         TypeOptionOperationTableau AOption) override;
  // In one transaction: every request of the cancellation, the row, then
  // the labels dropped on its weeks where the course is no longer cancelled.
  void Supprimer(uint32_t ANumeroAnnulationCours) override;
  MK_OPERATIONS_GENEREES(TServiceAnnulationCoursDirect);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiAnnulationCours& Xi() const;
};
