#pragma once
// The contact records held apart from the shared ones (TXiCoordonneesMemoire:
// those of the pupils of the administrative import), which the main server
// does not share: registered local-only (never announced, a remote call
// refused), so its declaration translates nothing. No owner to detach on
// deletion. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_CoordonneesMemoire.h"

class TXiCoordonneesMemoire;

class TServiceCoordonneesMemoire final : public TServiceLocal, public IServiceCoordonneesMemoire {
  MK_CLASSE(TServiceCoordonneesMemoire);

 public:
  TServiceCoordonneesMemoire(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (the table refuses references to no row).
  void CreerMemoireSurModele(TypeCoordonnees& ACoordonneesMemoire, uint32_t& ANumeroCree) override;
  // The record replaces the stored one, which keeps its Ident; a number
  // without row raises EExceptionArticleInexistant and writes nothing.
  void ModifierMemoireSurModele(uint32_t ANumeroCoordonneesMemoire, const TypeCoordonnees& ACoordonneesMemoire) override;
  MK_OPERATIONS_GENEREES(TServiceCoordonneesMemoire);
  // The record checked as deletable, then deleted.
  void SupprimerMemoire(uint32_t ANumeroCoordonneesMemoire) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCoordonneesMemoire& Xi() const;
};
