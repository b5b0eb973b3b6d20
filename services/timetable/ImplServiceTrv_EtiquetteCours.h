#pragma once
// The course labels, attached to courses week by week through the label
// links. Plain registration, mask 10. The whole-row change checks nothing
// but the row's existence; the one-field changes ask the table, which
// allows every label. After a change, the program-wide change notification
// hears of it when one is registered and the label is on some course. The
// deletion (refused by the table for the built-in labels) deletes the
// label's links, then the label, in one transaction. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_EtiquetteCours.h"

class TXiEtiquetteCours;

class TServiceEtiquetteCours final : public TServiceLocal, public IServiceEtiquetteCours {
  MK_CLASSE(TServiceEtiquetteCours);

 public:
  TServiceEtiquetteCours(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypeEtiquetteCours& AEtiquetteCours, uint32_t& ANumeroCree) override;
  // The table's defaults with the reason.
  void Creer(const Chaine& ARaison, uint32_t& ANumeroCree) override;
  // The record replaces the row, keeping the stored Ident.
  void ModifierSurModele(uint32_t ANumeroEtiquetteCours, TypeEtiquetteCours& AEtiquetteCours) override;
  void ModifierRaison(uint32_t ANumeroEtiquetteCours, const Chaine& ARaison) override;
  // The wording for that kind of resource alone.
  void ModifierLibelle(uint32_t ANumeroEtiquetteCours, TypeGenreRessource AGenreRessource,
                       const Chaine& ALibelle) override;
  void ModifierCode(uint32_t ANumeroEtiquetteCours, const Chaine& ACode) override;
  void Supprimer(uint32_t ANumeroEtiquetteCours) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiEtiquetteCours& Xi() const;
  void AnnoncerChangement(uint32_t ANumeroEtiquetteCours) const;
};
