#pragma once
// The result graphs published for a test: the graph tab of the parents' and
// pupils' spaces and both kinds of graph (created where the base has no such
// node, turned on where it is off). The nodes it turned on are turned back
// when it goes; those it created stay (they belong to a base made for the
// test). Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

#include "tables/communication/TableTrv_PublicationSurInternet.h"

class TPublicationGraphesEssai {
 public:
  explicit TPublicationGraphesEssai(TXiPublicationSurInternet& ATable);
  ~TPublicationGraphesEssai();
  TPublicationGraphesEssai(const TPublicationGraphesEssai&) = delete;
  TPublicationGraphesEssai& operator=(const TPublicationGraphesEssai&) = delete;

  // The tab of a space, published or not.
  void PublierOnglet(TypeGenreEspace AEspace, bool APublie);
  // A setting of the graph tab ("Graphe" of a kind, "PublierMoyGeneraleEleve"...).
  void Reglage(const char16_t* ANom, uint32_t AIndice, bool AValeur);

 private:
  // The node of that name under the parent, created when missing; its
  // number.
  uint32_t Noeud(uint32_t AIdentPere, const char16_t* ANom, uint32_t AIndice, TypeHttpVariable AType);
  void Modifier(uint32_t ANumero, bool APublie, const Chaine& AValeur);

  TXiPublicationSurInternet& FTable;
  std::vector<std::pair<uint32_t, TypePublicationSurInternet>> FAnciens;
};
