#pragma once
// The clock times shown for the start or the end of each place of the day in
// a class-council session. No transaction: each operation is one table
// call. The council-session service copies a session's times with
// CreerSurModele and deletes them with SupprimerTableau. Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_HoraireSession.h"

class TXiHoraireSession;

class TServiceHoraireSession final : public TServiceLocal, public IServiceHoraireSession {
  MK_CLASSE(TServiceHoraireSession);

 public:
  TServiceHoraireSession(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypeHoraireSession& AHoraireSession, uint32_t& ANumeroCree) override;
  // The table's defaults (shown on screen and on print) with the session,
  // the place, the boundary and the time; the table refuses a second time
  // for the same session, place and boundary.
  void Creer(uint32_t ANumeroSession, uint32_t APlaceDansJour, TypePositionPlage APositionPlage, TDateTime AHoraire,
             uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceHoraireSession);
  // The row must exist (0 refused).
  void Supprimer(uint32_t ANumeroHoraireSession) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiHoraireSession& Xi() const;
};
