#include "storage/communication/NetTableTrv_PublicationSurInternet.h"

#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/ObjetInterfacable.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "storage/common/TypeNetCommande.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/settings/ParametresTrv_Grille.h"

namespace NetTableTrv_PublicationSurInternetTest {

using namespace NetTableEssai;

namespace {

// The settings service over the table itself, as the domain layer's does:
// a creation sets the defaults, each change sets the default too when the
// modified flag is False. Counts the calls.
class TServicePsiEssai : public TObjetInterfacable, public IServicePublicationSurInternet {
 public:
  explicit TServicePsiEssai(TXiPublicationSurInternet* ATable) : TObjetInterfacable(true), FTable(ATable) {}
  IServicePublicationSurInternet* CommeInterface() { return this; }

  void Creer(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice, TypeHttpVariable ATypeVariable,
             const Chaine& AValeur, uint32_t ARang, bool APublie, uint32_t& ANumeroCree) override {
    ++FCreations;
    TypePublicationSurInternet noeud{};
    noeud.IdentPere = AIdentPere;
    noeud.Nom = ANom;
    noeud.Indice = AIndice;
    noeud.TypeVariable = ATypeVariable;
    noeud.Valeur = noeud.ValeurParDefaut = AValeur;
    noeud.Rang = noeud.RangParDefaut = ARang;
    noeud.Publie = noeud.PublieParDefaut = APublie;
    ANumeroCree = FTable->Creer(&noeud);
  }
  void ModifierValeur(uint32_t ANumero, const Chaine& AValeur, bool AModifie) override {
    ++FModifications;
    Changer(ANumero, [&](TypePublicationSurInternet& ANoeud) {
      ANoeud.Valeur = AValeur;
      ANoeud.ValeurModifie = AModifie;
      if (!AModifie) ANoeud.ValeurParDefaut = AValeur;
    });
  }
  void ModifierRang(uint32_t ANumero, uint32_t ARang, bool AModifie) override {
    ++FModifications;
    Changer(ANumero, [&](TypePublicationSurInternet& ANoeud) {
      ANoeud.Rang = ARang;
      ANoeud.RangModifie = AModifie;
      if (!AModifie) ANoeud.RangParDefaut = ARang;
    });
  }
  void ModifierPublie(uint32_t ANumero, bool APublie, bool AModifie) override {
    ++FModifications;
    Changer(ANumero, [&](TypePublicationSurInternet& ANoeud) {
      ANoeud.Publie = APublie;
      ANoeud.PublieModifie = AModifie;
      if (!AModifie) ANoeud.PublieParDefaut = APublie;
    });
  }
  void Supprimer(uint32_t ANumero) override {
    ++FSuppressions;
    FSupprimes.push_back(ANumero);
    FTable->Supprimer(ANumero);
  }

  int FCreations = 0;
  int FModifications = 0;
  int FSuppressions = 0;
  std::vector<uint32_t> FSupprimes;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TServicePsiEssai, IServicePublicationSurInternet>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }

 private:
  template <class F>
  void Changer(uint32_t ANumero, F AChangement) {
    TypePublicationSurInternet noeud;
    FTable->LireArticle(ANumero, noeud);
    AChangement(noeud);
    FTable->Modifier(ANumero, &noeud);
  }
  TXiPublicationSurInternet* FTable;
};

// A test base with the settings service in its list.
struct TContextePsiEssai {
  TContextePsiEssai() : Base(NouvelleBaseXiTrvEssai()) {
    Base->SetServices(&Services);
    Service = new TServicePsiEssai(Table());
    Services.RecenserProxy(IServicePublicationSurInternet::IID, Service->CommeInterface());
    TParametresGrille* grille = Base->ParametresGrille();
    grille->SetPremierJourSemaine(2);
    grille->SetJoursOuvres({true, true, true, true, true, false, false});
  }
  ~TContextePsiEssai() { Base->SetServices(nullptr); }
  TXiPublicationSurInternet* Table() const { return Base->XiPublicationSurInternet(); }
  TypePublicationSurInternet Noeud(uint32_t ANumero) const {
    TypePublicationSurInternet noeud;
    Table()->LireArticle(ANumero, noeud);
    return noeud;
  }
  uint32_t Onglets() const { return Table()->IdentCategorie(0, u"Onglets", 0); }
  uint32_t IdentOngletParametres(TypeGenreOngletInternet AGenre) const {
    return Table()->IdentCategorie(Onglets(), u"Onglet", AGenre);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TListeProxiesServicesInvocables Services;
  TServicePsiEssai* Service;
};

std::string PsiTexte(const std::string& AUtf8) {
  return Hexa32(static_cast<uint32_t>(AUtf8.size())) + Hexa(std::vector<uint8_t>(AUtf8.begin(), AUtf8.end()));
}

TClass PsiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurPublicationSurInternet::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"PUBLICATIONSURINTERNET");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_PublicationSurInternet, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPublicationSurInternet>(base.get(), base->XiPublicationSurInternet(),
                                                 u"PUBLICATIONSURINTERNET");
  TypePublicationSurInternet noeud{};
  noeud.Ident = 5;
  noeud.IdentPere = 2;
  noeud.Nom = u"Couleur";
  noeud.Indice = 1;
  noeud.TypeVariable = TypeHttpColor;
  noeud.Valeur = u"#0000FF";
  noeud.ValeurParDefaut = u"é";
  noeud.ValeurModifie = true;
  noeud.Rang = 3;
  noeud.RangParDefaut = 0;
  noeud.RangModifie = false;
  noeud.Publie = true;
  noeud.PublieParDefaut = false;
  noeud.PublieModifie = true;
  const std::string hexa = "05000000" "02000000" + PsiTexte("Couleur") + "01000000" "04000000" + PsiTexte("#0000FF") +
                           PsiTexte("\xC3\xA9") + "01" "03000000" "00000000" "00" "01" "00" "01";
  EXPECT_EQ(Ecrire(*net, noeud), hexa);
  const auto lu = Lire<TypePublicationSurInternet>(*net, hexa);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.IdentPere, 2u);
  EXPECT_EQ(lu.Nom, u"Couleur");
  EXPECT_EQ(lu.Indice, 1u);
  EXPECT_EQ(lu.TypeVariable, TypeHttpColor);
  EXPECT_EQ(lu.Valeur, u"#0000FF");
  EXPECT_EQ(lu.ValeurParDefaut, u"é");
  EXPECT_TRUE(lu.ValeurModifie);
  EXPECT_EQ(lu.Rang, 3u);
  EXPECT_FALSE(lu.RangModifie);
  EXPECT_TRUE(lu.Publie);
  EXPECT_FALSE(lu.PublieParDefaut);
  EXPECT_TRUE(lu.PublieModifie);
}

TEST(NetTableTrv_PublicationSurInternet, TypeVariableOctetBasEtInconnu) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPublicationSurInternet>(base.get(), base->XiPublicationSurInternet(),
                                                 u"PUBLICATIONSURINTERNET");
  TypeNetPublicationSurInternet stocke{};
  stocke.Ident = 1;
  stocke.TypeVariable = 0x0300 + TypeHttpEnsemble;
  TypePublicationSurInternet noeud{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, noeud, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(noeud.TypeVariable, TypeHttpEnsemble);
  // A kind beyond the last is reported and read as a category.
  stocke.TypeVariable = 22;
  net->ConvertirDepuisNet(stocke, noeud, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(Messages(erreur).find("TypeVariable"), std::string::npos) << Messages(erreur);
  EXPECT_EQ(noeud.TypeVariable, TypeHttpCategorie);
  // A deletion command copies nothing, either way.
  TypePublicationSurInternet intact{};
  intact.Ident = 77;
  net->ConvertirDepuisNet(stocke, intact, erreur, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(intact.Ident, 77u);
  TypeNetPublicationSurInternet ecrit{};
  ecrit.Ident = 66;
  net->ConvertirVersNet(intact, ecrit, erreur, 1, GenreDeNetCommande(TypeNetCommande::S));
  EXPECT_EQ(ecrit.Ident, 66u);
}

TEST(NetTableTrv_PublicationSurInternet, FormatVLMAvant11) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetPublicationSurInternetVLMAvant11_0_0>(base.get(), base->XiPublicationSurInternet(),
                                                               u"PUBLICATIONSURINTERNET");
  // The raw record as the grades product wrote it, byte by byte.
  std::vector<uint8_t> octets(220, 0);
  const auto cardinal = [&](size_t AOffset, uint32_t AValeur) {
    for (int i = 0; i < 4; ++i) octets[AOffset + i] = static_cast<uint8_t>(AValeur >> (8 * i));
  };
  const auto ansi = [&](size_t AOffset, const std::string& ATexte) {
    octets[AOffset] = static_cast<uint8_t>(ATexte.size());
    for (size_t i = 0; i < ATexte.size(); ++i) octets[AOffset + 1 + i] = static_cast<uint8_t>(ATexte[i]);
  };
  cardinal(0, 12);
  cardinal(4, 3);
  ansi(8, "Th\xE8me");  // code page 1252
  octets[39] = 0xAA;     // padding, ignored
  cardinal(40, 2);
  octets[44] = TypeHttpCardinal;
  ansi(45, "9");
  ansi(126, "8");
  octets[207] = 1;
  cardinal(208, 4);
  cardinal(212, 5);
  octets[216] = 0;
  octets[217] = 1;
  octets[218] = 1;
  octets[219] = 0;
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetPublicationSurInternetVLMAvant11_0_0>(
      &TypeInfo_TypeNetPublicationSurInternetVLMAvant11_0_0, Hexa(octets), false);
  TypePublicationSurInternet noeud{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, noeud, erreur, 0);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_EQ(noeud.Ident, 12u);
  EXPECT_EQ(noeud.IdentPere, 3u);
  EXPECT_EQ(noeud.Nom, u"Thème");
  EXPECT_EQ(noeud.Indice, 2u);
  EXPECT_EQ(noeud.TypeVariable, TypeHttpCardinal);
  EXPECT_EQ(noeud.Valeur, u"9");
  EXPECT_EQ(noeud.ValeurParDefaut, u"8");
  EXPECT_TRUE(noeud.ValeurModifie);
  EXPECT_EQ(noeud.Rang, 4u);
  EXPECT_EQ(noeud.RangParDefaut, 5u);
  EXPECT_FALSE(noeud.RangModifie);
  EXPECT_TRUE(noeud.Publie);
  EXPECT_TRUE(noeud.PublieParDefaut);
  EXPECT_FALSE(noeud.PublieModifie);
  // A byte string longer than its capacity stops the reading.
  auto abime = stocke;
  abime.Nom.FLongueur = 31;
  EXPECT_THROW(net->ConvertirDepuisNet(abime, noeud, erreur, 0), Exception);
}

TEST(NetTableTrv_PublicationSurInternet, ChoixDuFormat) {
  EXPECT_EQ(PsiClasse(PMK_VIRAMEL, {10, 0, 0, 0}), TNetPublicationSurInternetVLMAvant11_0_0::StaticClass());
  EXPECT_EQ(PsiClasse(PMK_VIRAMEL, {11, 0, 0, 0}), TNetPublicationSurInternet::StaticClass());
  EXPECT_EQ(PsiClasse(PMK_QEL, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(PsiClasse(PMK_QEL, {20, 0, 0, 0}), TNetPublicationSurInternet::StaticClass());
  EXPECT_EQ(PsiClasse(PMK_TARVIK, {19, 0, 0, 0}), nullptr);
  EXPECT_EQ(PsiClasse(PMK_TARVIK, {21, 0, 0, 0}), TNetPublicationSurInternet::StaticClass());
}

TEST(NetTableTrv_PublicationSurInternet, ArbreParDefautCree) {
  TContextePsiEssai c;
  TGestionnaireArticlesInitiauxPublicationSurInternet gestionnaire(c.Base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(false);
  TXiPublicationSurInternet* t = c.Table();
  const uint32_t nombre = t->NbArticles();
  EXPECT_GT(nombre, 200u);
  EXPECT_EQ(c.Service->FSuppressions, 0);
  EXPECT_EQ(c.Service->FCreations, static_cast<int>(nombre));

  const uint32_t menus = c.IdentOngletParametres(Onglet_Menus);
  ASSERT_NE(menus, 0u);
  const std::u16string ouvres = u"11111" + std::u16string(75, u'0');
  EXPECT_EQ(t->GetValeur(TypeHttpEnsemble, menus, u"JoursActif", 0), ouvres);
  EXPECT_EQ(t->GetValeur(TypeHttpEnsemble, menus, u"JoursActif", 1), ouvres);
  EXPECT_FALSE(t->EstPublie(menus, u"JoursActif", 1));
  EXPECT_EQ(t->GetValeur(TypeHttpBoolean, menus, u"AvecRepas", 1), u"false");

  const uint32_t actualites = c.IdentOngletParametres(Onglet_Actualites);
  const uint32_t police0 = t->IdentCategorie(actualites, u"Police", 0);
  const uint32_t police2 = t->IdentCategorie(actualites, u"Police", 2);
  const uint32_t police3 = t->IdentCategorie(actualites, u"Police", 3);
  EXPECT_EQ(t->GetValeur(TypeHttpFontStyles, police0, u"Style", 0), u"fsBoldfsUnderline");
  EXPECT_EQ(t->GetValeur(TypeHttpCardinal, police0, u"Taille", 0), u"14");
  EXPECT_EQ(t->GetValeur(TypeHttpColor, police0, u"Couleur", 0), u"#000000");
  EXPECT_EQ(t->GetValeur(TypeHttpAlignment, police2, u"Alignement", 0), u"taRightJustify");
  EXPECT_EQ(t->GetValeur(TypeHttpFontStyles, police2, u"Style", 0), u"fsItalic");
  EXPECT_EQ(t->GetValeur(TypeHttpColor, police3, u"Couleur", 0), u"#0000FF");
  EXPECT_EQ(t->GetValeur(TypeHttpString, police3, u"Nom", 0), u"arial");
  EXPECT_EQ(t->GetLibelleBoutonOrientation(), u"Information");
  EXPECT_EQ(t->GetValeur(TypeHttpDateTime, c.IdentOngletParametres(Onglet_FicheBrevet), u"DatePublicationHDA", 0)
                .size(),
            10u);

  // Spaces: theme, publication, tabs with their ranks.
  EXPECT_EQ(t->GetTheme(Espace_Eleve), 21u);
  EXPECT_FALSE(t->EstEspacePublie(Espace_Eleve));
  EXPECT_TRUE(t->EstEspacePublie(Espace_Professeur));
  EXPECT_FALSE(t->EstEspacePublie(Mobile_Professeur));
  EXPECT_NE(t->NumeroEspace(Espace_Commun), 0u);
  EXPECT_TRUE(t->EstOngletPublie(Espace_Parent, Onglet_General_VieEtablissement));
  EXPECT_FALSE(t->EstOngletPublie(Espace_Parent, Onglet_General_Resultats));
  EXPECT_FALSE(t->EstOngletPublie(Espace_Eleve, Onglet_Menus));
  const uint32_t client = t->IdentOngletDEspace(Espace_Professeur, Onglet_Telecharger_Viramel_Client);
  ASSERT_NE(client, 0u);
  EXPECT_NE(t->NumeroNoeud(client, u"PortTCP", 0), 0u);
  const uint32_t brevetProf = t->IdentOngletDEspace(Espace_Professeur, Onglet_General_Brevet);
  EXPECT_EQ(c.Noeud(t->GetNumeroDIdent(brevetProf)).Rang, 5u);
  // The academy's e-mail tab holds its two settings, in order.
  const uint32_t envoi = t->IdentOngletDEspace(Espace_Academie, Onglet_Envoi_Email_Etablissement);
  EXPECT_EQ(t->GetValeur(TypeHttpBoolean, envoi, u"AvecParametres", 0), u"true");
  EXPECT_FALSE(t->EstPublie(envoi, u"AvecParametres", 0));
  EXPECT_TRUE(t->EstPublie(envoi, u"OngletJamaisPublie", 0));

  // A second run finds every node: nothing created, nothing deleted.
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(c.Service->FCreations, static_cast<int>(nombre));
  EXPECT_EQ(c.Service->FSuppressions, 0);
  EXPECT_EQ(t->NbArticles(), nombre);
}

TEST(NetTableTrv_PublicationSurInternet, ModifieGardeEtEtrangersSupprimes) {
  TContextePsiEssai c;
  TGestionnaireArticlesInitiauxPublicationSurInternet gestionnaire(c.Base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(false);
  TXiPublicationSurInternet* t = c.Table();
  const uint32_t nombre = t->NbArticles();
  const uint32_t orientation = c.IdentOngletParametres(Onglet_Saisie_Orientation);
  const uint32_t libelle = t->NumeroNoeud(orientation, u"LibelleBouton", 0);
  // The user changes the label (value modified) and its rank and published
  // flag without marking them.
  TypePublicationSurInternet noeud = c.Noeud(libelle);
  noeud.Valeur = u"Voeux";
  noeud.ValeurModifie = true;
  noeud.Rang = 7;
  noeud.Publie = false;
  t->Modifier(libelle, &noeud);
  // A node of the user's own, and a default node recreated with another kind.
  TypePublicationSurInternet etranger{};
  etranger.IdentPere = orientation;
  etranger.Nom = u"MaVariable";
  etranger.TypeVariable = TypeHttpString;
  const uint32_t numeroEtranger = t->Creer(&etranger);
  const uint32_t ical = t->NumeroNoeud(c.IdentOngletParametres(Onglet_EmploiDuTemps), u"PublierICAL", 0);
  TypePublicationSurInternet autreType = c.Noeud(ical);
  autreType.TypeVariable = TypeHttpString;
  t->Modifier(ical, &autreType);
  const int creations = c.Service->FCreations;

  gestionnaire.InitialiserArticlesPredefinis(false);
  noeud = c.Noeud(libelle);
  EXPECT_EQ(noeud.Valeur, u"Voeux");
  EXPECT_EQ(noeud.ValeurParDefaut, u"Information");
  EXPECT_EQ(noeud.Rang, 0u);
  EXPECT_TRUE(noeud.Publie);
  EXPECT_FALSE(t->ArticleExiste(numeroEtranger));
  // The node of another kind is not reused: its replacement under the same
  // key is asked for (and refused by the table's unique key), then the old
  // row goes with the rows that are not kept.
  EXPECT_EQ(c.Service->FCreations, creations + 1);
  EXPECT_FALSE(t->ArticleExiste(ical));
  ASSERT_EQ(c.Service->FSupprimes.size(), 2u);
  EXPECT_GT(c.Service->FSupprimes[0], c.Service->FSupprimes[1]);
  EXPECT_EQ(t->NbArticles(), nombre - 1);
  // The next run creates it again.
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_EQ(t->NbArticles(), nombre);
  EXPECT_TRUE(t->PublierICAL() == false);
  EXPECT_NE(t->NumeroNoeud(c.IdentOngletParametres(Onglet_EmploiDuTemps), u"PublierICAL", 0), 0u);
}

TEST(NetTableTrv_PublicationSurInternet, LectureSeuleNeChangeRien) {
  TContextePsiEssai c;
  TGestionnaireArticlesInitiauxPublicationSurInternet gestionnaire(c.Base.get(), false);
  TypePublicationSurInternet etranger{};
  etranger.Nom = u"Racine";
  c.Table()->Creer(&etranger);
  gestionnaire.InitialiserArticlesPredefinis(true);
  EXPECT_EQ(c.Table()->NbArticles(), 1u);
  EXPECT_EQ(c.Service->FCreations + c.Service->FModifications + c.Service->FSuppressions, 0);
}

TEST(NetTableTrv_PublicationSurInternet, OngletsParentsPublies) {
  TContextePsiEssai c;
  TGestionnaireArticlesInitiauxPublicationSurInternet gestionnaire(c.Base.get(), false);
  gestionnaire.InitialiserArticlesPredefinis(false);
  TXiPublicationSurInternet* t = c.Table();
  // The user publishes a sub-tab of an unpublished tab, and a sub-tab of the
  // options tab.
  const uint32_t releve = t->IdentOngletDEspace(Espace_Parent, Onglet_Releve);
  const uint32_t envoi = t->IdentOngletDEspace(Espace_Parent, Onglet_Envoi_Email_Etablissement);
  for (const uint32_t ident : {releve, envoi}) {
    const uint32_t numero = t->GetNumeroDIdent(ident);
    TypePublicationSurInternet noeud = c.Noeud(numero);
    noeud.Publie = true;
    noeud.PublieModifie = true;
    t->Modifier(numero, &noeud);
  }
  EXPECT_FALSE(t->EstOngletPublie(Espace_Parent, Onglet_General_Resultats));
  gestionnaire.InitialiserArticlesPredefinis(false);
  EXPECT_TRUE(t->EstOngletPublie(Espace_Parent, Onglet_General_Resultats));
  EXPECT_TRUE(t->EstOngletPublie(Espace_Parent, Onglet_Releve));
  EXPECT_FALSE(t->EstOngletPublie(Espace_Parent, Onglet_General_Options_Generales));
  // Untouched tabs of the same space stay as they were.
  EXPECT_FALSE(t->EstOngletPublie(Espace_Parent, Onglet_General_Orientations));
}

TEST(NetTableTrv_PublicationSurInternet, SansServiceRienNeChange) {
  auto base = NouvelleBaseXiTrvEssai();
  TListeProxiesServicesInvocables services;
  base->SetServices(&services);
  TypePublicationSurInternet etranger{};
  etranger.Nom = u"Racine";
  base->XiPublicationSurInternet()->Creer(&etranger);
  TGestionnaireArticlesInitiauxPublicationSurInternet gestionnaire(base.get(), false);
  EXPECT_NO_THROW(gestionnaire.InitialiserArticlesPredefinis(false));
  EXPECT_EQ(base->XiPublicationSurInternet()->NbArticles(), 1u);
  base->SetServices(nullptr);
}

}  // namespace NetTableTrv_PublicationSurInternetTest
