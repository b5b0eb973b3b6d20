#include "web/tests/PublicationGraphesEssai.h"

#include "domain/I_RapportTrv.h"
#include "tables/reference/tests/LignesEssai.h"

TPublicationGraphesEssai::TPublicationGraphesEssai(TXiPublicationSurInternet& ATable) : FTable(ATable) {
  PublierOnglet(Espace_Parent, true);
  PublierOnglet(Espace_Eleve, true);
  Reglage(u"Graphe", GGR_Araignee, true);
  Reglage(u"Graphe", GGR_Histogramme, true);
}

TPublicationGraphesEssai::~TPublicationGraphesEssai() {
  for (auto ancien = FAnciens.rbegin(); ancien != FAnciens.rend(); ++ancien)
    FTable.ModifierArticle(ancien->first, ancien->second);
}

uint32_t TPublicationGraphesEssai::Noeud(uint32_t AIdentPere, const char16_t* ANom, uint32_t AIndice,
                                         TypeHttpVariable AType) {
  const uint32_t numero = FTable.NumeroNoeud(AIdentPere, ANom, AIndice);
  if (numero != 0) return numero;
  TypePublicationSurInternet noeud;
  FTable.InitialiserArticle(noeud);
  noeud.IdentPere = AIdentPere;
  noeud.Nom = ANom;
  noeud.Indice = AIndice;
  noeud.TypeVariable = AType;
  noeud.Publie = AType == TypeHttpCategorie;
  return CreerLigne(FTable, noeud);
}

void TPublicationGraphesEssai::Modifier(uint32_t ANumero, bool APublie, const Chaine& AValeur) {
  TypePublicationSurInternet noeud;
  FTable.LireArticle(ANumero, noeud);
  FAnciens.emplace_back(ANumero, noeud);
  noeud.Publie = APublie;
  if (noeud.TypeVariable != TypeHttpCategorie) noeud.Valeur = AValeur;
  FTable.ModifierArticle(ANumero, noeud);
}

void TPublicationGraphesEssai::PublierOnglet(TypeGenreEspace AEspace, bool APublie) {
  uint32_t ident = FTable.IdentOngletDEspace(AEspace, Onglet_GraphiqueResultat);
  if (ident == 0) {
    const uint32_t espace = FTable.GetIdentDeNumero(Noeud(0, u"Espace", AEspace, TypeHttpCategorie));
    const uint32_t onglets = FTable.GetIdentDeNumero(Noeud(espace, u"Onglet", 0, TypeHttpCategorie));
    ident = FTable.GetIdentDeNumero(Noeud(onglets, u"Onglet", Onglet_GraphiqueResultat, TypeHttpCategorie));
  }
  Modifier(FTable.GetNumeroDIdent(ident), APublie, Chaine());
}

void TPublicationGraphesEssai::Reglage(const char16_t* ANom, uint32_t AIndice, bool AValeur) {
  const uint32_t onglets = FTable.GetIdentDeNumero(Noeud(0, u"Onglets", 0, TypeHttpCategorie));
  const uint32_t graphes =
      FTable.GetIdentDeNumero(Noeud(onglets, u"Onglet", Onglet_GraphiqueResultat, TypeHttpCategorie));
  Modifier(Noeud(graphes, ANom, AIndice, TypeHttpBoolean), true, AValeur ? u"1" : u"0");
}
