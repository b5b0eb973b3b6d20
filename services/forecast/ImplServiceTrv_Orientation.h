#pragma once
// The orientations of the offer. Plain registration, mask 10. The
// whole-row change checks no modifiability; a deletion, in one
// transaction, takes the orientation's level links, specialities and
// establishment links and leaves the pupils' orientation rows that named it
// without one, each through its service on the service's own list. Main
// thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_Orientation.h"

class TXiOrientation;

class TServiceOrientation final : public TServiceLocal, public IServiceOrientation {
  MK_CLASSE(TServiceOrientation);

 public:
  TServiceOrientation(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the label and the cycle.
  void Creer(const Chaine& ALibelle, TypeCycle ACycle, uint32_t& ANumeroCree) override;
  // The caller's record takes the stored Ident (EExceptionArticleInexistant
  // when there is no row), then replaces the row.
  void Modifier(uint32_t ANumeroOrientation, TypeOrientation& AOrientation) override;
  // The orientation must exist (0 refused); then in one transaction, in
  // this order, each list taken when its turn comes and making no call when
  // empty: its level links deleted at once, its specialities deleted at
  // once, its establishment links deleted at once (each all or none), the
  // pupils' orientation rows naming it read and written back one by one
  // through their service with no orientation; then the orientation. Any
  // refusal undoes everything and reaches the caller. AForcerSiParDefaut
  // changes nothing: the table has no built-in orientation.
  void Supprimer(uint32_t ANumeroOrientation, bool AForcerSiParDefaut) override;
  // Supprimer of each (not forced), the successes counted.
  IPtr<IResultat> SupprimerTableau(TOpenArray<uint32_t> ATableauAbsences, TypeOptionOperationTableau AOption) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiOrientation& Xi() const;
};
