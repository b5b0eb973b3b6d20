#pragma once
// The course titles ("TD", "TP"...) that a course names in its
// NumeroLibelle. Plain registration, mask 10. The table refuses to modify
// or delete the three built-in titles. Deleting a title first takes it off
// every course through the course API, on every week; a course the API
// refuses to change keeps it and stops the deletion. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_LibelleCours.h"

class TXiLibelleCours;

class TServiceLibelleCours final : public TServiceLocal, public IServiceLibelleCours {
  MK_CLASSE(TServiceLibelleCours);

 public:
  TServiceLibelleCours(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeLibelleCours& ALibelleCours, uint32_t& ANumeroCree) override;
  // The table's defaults with the wording.
  void Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) override;
  MK_OPERATIONS_GENEREES(TServiceLibelleCours);
  // In one transaction: the title's courses lose it on every week, then the
  // row goes; any refusal of the course API raises "Erreur(s) lors de la
  // suppression d'un article" and undoes everything.
  void Supprimer(uint32_t ANumeroLibelleCours) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiLibelleCours& Xi() const;
};
