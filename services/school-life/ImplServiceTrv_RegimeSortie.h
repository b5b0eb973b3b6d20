#pragma once
// The exit regimes of a school base (when a pupil may leave the
// establishment). Plain registration, mask 10. The table's built-in regime,
// the one with the empty code that every pupil without another wears, may
// be neither changed nor deleted; a deleted regime's pupils, and the
// administrative import's, take that built-in regime rather than none.
// Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_RegimeSortie.h"

class TXiRegimeSortie;

class TServiceRegimeSortie final : public TServiceLocal, public IServiceRegimeSortie {
  MK_CLASSE(TServiceRegimeSortie);

 public:
  TServiceRegimeSortie(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The table's defaults with the code and the description (the table
  // refuses a code already taken).
  void Creer(const Chaine& ACode, const Chaine& ADescription, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceRegimeSortie);
  // The regime must exist and not be the built-in one
  // (TResultatBaseArticleParDefaut); in one transaction: its pupils given
  // the built-in regime by the pupils' service, each import pupil having it
  // rewritten whole with the built-in one, then the row deleted. Any failure
  // undoes it all and goes on to the caller.
  void Supprimer(uint32_t ANumeroRegimeSortie) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiRegimeSortie& Xi() const;
};
