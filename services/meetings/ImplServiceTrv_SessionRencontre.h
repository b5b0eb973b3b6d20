#pragma once
// The parent-meeting sessions. Plain registration, mask 10. A session is
// created and changed field by field with no check of its own beyond the
// calendar period's (a number of no session is refused when its row is
// read); its deletion hands every row of the session (availabilities,
// meetings, invited classes, teachers' rooms) to that row's service first,
// in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_SessionRencontre.h"

class TXiSessionRencontre;

class TServiceSessionRencontre final : public TServiceLocal, public IServiceSessionRencontre {
  MK_CLASSE(TServiceSessionRencontre);

 public:
  TServiceSessionRencontre(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table checks it and gives the ident).
  void CreerSurModele(TypeSessionRencontre& ASessionRencontre, uint32_t& ANumeroCree) override;
  // The table's defaults with the given fields (ADureeRencontre as the
  // default length of a meeting); the gaps between meetings keep the
  // defaults. The table checks the calendar period.
  void Creer(const Chaine& ALibelle, TDateTime AJour, uint32_t ADebutSession, uint32_t ADuree, uint32_t ADureeRencontre,
             uint32_t ANumeroPeriodeCalendrier, bool ADoublerDureeRencontreParDefaut,
             TypeGenreChoixMatiereRencontre AChoixMatiereRencontre, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceSessionRencontre);
  // The period must exist (0 refused) before the session is read.
  void ModifierPeriodeCalendrier(uint32_t ANumeroSessionRencontre, uint32_t ANumeroPeriodeCalendrier) override;
  // ModifierPeriodeCalendrier on each, no success counted.
  IPtr<IResultat> ModifierPeriodeCalendrierTableau(TOpenArray<uint32_t> ATableauSessionsRencontre,
                                                   uint32_t ANumeroPeriodeCalendrier,
                                                   TypeOptionOperationTableau AOption) override;
  void ModifierDoublerDureeRencontreParDefaut(uint32_t ANumeroSessionRencontre,
                                              bool ADoublerDureeRencontreParDefaut) override;
  // The session must exist; in one transaction: its availabilities, then
  // those whose element is the session, its meetings, its invited classes
  // and its teachers' rooms deleted by their services (each list taken
  // just before its call, so that nothing an earlier step removed is
  // handed on), then the row. Any failure undoes it all and goes on to the
  // caller.
  void Supprimer(uint32_t ANumeroSessionRencontre) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiSessionRencontre& Xi() const;
};
