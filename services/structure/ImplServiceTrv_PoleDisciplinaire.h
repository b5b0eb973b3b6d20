#pragma once
// The discipline poles. Plain registration, mask 10. The label and the
// coordinator are changed only on poles the table lets be modified (not
// the built-in empty pole); the coordinator is a teacher, 0 for none. The
// coordinator's array change counts no success: its partial result shows
// failures only. A deletion, of a pole the table lets be deleted, takes the
// pole's teacher links with it in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_PoleDisciplinaire.h"

class TXiPoleDisciplinaire;

class TServicePoleDisciplinaire final : public TServiceLocal, public IServicePoleDisciplinaire {
  MK_CLASSE(TServicePoleDisciplinaire);

 public:
  TServicePoleDisciplinaire(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The caller's record created as given.
  void CreerSurModele(TypePoleDisciplinaire& APoleDisciplinaire, uint32_t& ANumeroCree) override;
  // The table's defaults with the label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServicePoleDisciplinaire);
  // The teacher must exist unless 0 (EExceptionArticleInexistant); then
  // the pole checked as modifiable and its coordinator set.
  void ModifierCoordinateur(uint32_t ANumeroPoleDisciplinaire, uint32_t ANumeroCoordinateur) override;
  // The pole must exist and be deletable; then in one transaction its
  // teacher links deleted at once (OOT_AnnulerSiErreur; no call when it
  // has none), then the pole.
  void Supprimer(uint32_t ANumeroPoleDisciplinaire) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPoleDisciplinaire& Xi() const;
};
