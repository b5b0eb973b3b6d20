#pragma once
// The settings of the web publication: a tree of named, typed values, each
// with a value, a rank and a published flag, the default it was created
// with and whether the user changed it. Plain registration, mask 10. The
// changes check that the row may be modified and write only what differs
// (texts compared exactly); a deletion leaves the setting's children in
// place. Main thread only.
#include "services/framework/ServiceLocal.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"

class TServicePublicationSurInternet final : public TServiceLocal, public IServicePublicationSurInternet {
  MK_CLASSE(TServicePublicationSurInternet);

 public:
  TServicePublicationSurInternet(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase* ANetBase);

  void EnregistrerProxies() override;

  void CreerSurModele(TypePublicationSurInternet& APublicationSurInternet, uint32_t& ANumeroCree) override;
  // The table's defaults with the parent's ident, the name, the index and
  // the type; the value, the rank and the flag are also their defaults,
  // none of them changed by the user.
  void Creer(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, TypeHttpVariable ATypeVariable,
             const Chaine& AValeur, uint32_t ARangPublication, bool APublie, uint32_t& ANumeroCree) override;
  // The record replaces the row, keeping the stored Ident.
  void Modifier(uint32_t ANumeroPublicationSurInternet, TypePublicationSurInternet& APublicationSurInternet) override;
  // The value set, and with AValeurModifie False its default too, the flag
  // then AValeurModifie; nothing written (the flag neither) when the value
  // is already AValeur and, unless AValeurModifie, so is the default.
  void ModifierValeur(uint32_t ANumeroPublicationSurInternet, const Chaine& AValeur, bool AValeurModifie) override;
  // The same rule over the rank.
  void ModifierRang(uint32_t ANumeroPublicationSurInternet, uint32_t ARangPublication, bool ARangModifie) override;
  // Written only when the index differs.
  void ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) override;
  // The same rule as the value over the published flag.
  void ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie, bool APublieModifie) override;
  void Supprimer(uint32_t ANumeroPublicationSurInternet) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiPublicationSurInternet& Xi() const;
};
