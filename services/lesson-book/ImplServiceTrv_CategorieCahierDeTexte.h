#pragma once
// The categories of lesson contents: the school's own and the six built-in
// ones (course, correction, assignment, test, tutorial, practical work),
// which the default-row manager creates on a model and which may be
// neither rewritten, renamed nor deleted. Deleting a category first leaves
// its contents without category, all in one transaction. Plain
// registration, mask 10. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_CategorieCahierDeTexte.h"

class TServiceCategorieCahierDeTexte final : public TServiceLocal, public IServiceCategorieCahierDeTexte {
  MK_CLASSE(TServiceCategorieCahierDeTexte);

 public:
  TServiceCategorieCahierDeTexte(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  // The record created as given (built-in origins included).
  void CreerSurModele(TypeCategorieCahierDeTexte& ACategorieCahierDeTexte, uint32_t& ANumeroCree) override;
  // A school category of that label.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  // Refused on a built-in category; the caller's record, given the stored
  // Ident, replaces the row.
  void Modifier(uint32_t ANumeroCategorieCahierDeTexte, TypeCategorieCahierDeTexte& ACategorieCahierDeTexte) override;
  MK_OPERATIONS_GENEREES(TServiceCategorieCahierDeTexte);
  // Refused on a built-in category; its contents keep existing without
  // category (through the contents' service), then the row goes.
  void Supprimer(uint32_t ANumeroCategorieCahierDeTexte) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiCategorieCahierDeTexte& Xi() const;
};
