#pragma once
// The timetable optimiser's preference of a resource, at most one row per
// resource. Plain registration, mask 10. No modifiability check, no
// cascade; SupprimerTableau counts no success. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_PrefsOptim.h"

class TServicePrefsOptim final : public TServiceLocal, public IServicePrefsOptim {
  MK_CLASSE(TServicePrefsOptim);

 public:
  TServicePrefsOptim(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void Creer(TypePrefsOptim& APrefsOptim, uint32_t& ANumeroCree) override;
  // The record replaces the row, keeping the stored Ident; a number that
  // names no row raises EExceptionArticleInexistant.
  void Modifier(uint32_t ANumeroPrefsOptim, TypePrefsOptim& APrefsOptim) override;
  // The resource's row replaced by the record (keeping its Ident), or the
  // record created when the resource has none.
  void CreerOuModifier(TypePrefsOptim& APrefsOptim) override;
  void Supprimer(uint32_t ANumeroPrefsOptim) override;
  MK_OPERATIONS_GENEREES(TServicePrefsOptim);

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPrefsOptim& Xi() const;
};
