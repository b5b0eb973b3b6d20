#pragma once
// For the window tools that show the publication frame over a school base:
// a space row of the base's web-publication table, and the main server's
// publication service over that table, which applies each change it is
// asked to the row (as the main server's change command would) after
// telling ASurModification (may be empty) of it. Header only: each tool
// that needs them compiles them.
#include <cstdint>
#include <functional>
#include <utility>

#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"

namespace OutilFenetre {

inline void CreerEspace(TXiPublicationSurInternet& ATable, TypeGenreEspace AEspace, bool APublie) {
  TypePublicationSurInternet e{};
  e.Nom = u"Espace";
  e.Indice = AEspace;
  e.TypeVariable = TypeHttpCategorie;
  e.Publie = Boolean(APublie);
  e.Ident = ATable.NouvelIdent();
  ATable.CreerArticle(e);
}

class TServicePublicationOutil : public TObjetInterfacable, public IServicePublicationSurInternet {
 public:
  using TSurModification = std::function<void(uint32_t ANumero, bool APublie)>;
  explicit TServicePublicationOutil(TXiPublicationSurInternet& ATable, TSurModification ASurModification = {})
      : TObjetInterfacable(true), FTable(ATable), FSurModification(std::move(ASurModification)) {}
  void Creer(uint32_t, const Chaine&, uint32_t, TypeHttpVariable, const Chaine&, uint32_t, bool, uint32_t&) override {}
  void ModifierValeur(uint32_t, const Chaine&, bool) override {}
  void ModifierRang(uint32_t, uint32_t, bool) override {}
  void ModifierPublie(uint32_t ANumero, bool APublie, bool) override {
    if (FSurModification) FSurModification(ANumero, APublie);
    TypePublicationSurInternet ligne{};
    FTable.LireArticle(ANumero, ligne);
    ligne.Publie = Boolean(APublie);
    FTable.ModifierArticle(ANumero, ligne);
  }
  void Supprimer(uint32_t) override {}

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePublicationOutil, IServicePublicationSurInternet>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  TXiPublicationSurInternet& FTable;
  TSurModification FSurModification;
};

}  // namespace OutilFenetre
