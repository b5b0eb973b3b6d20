// The timetable publications' and web-publication settings' services, and
// those of the optimiser preferences and the precisions of rights, on a
// small school base: what each method writes, what it leaves, what it
// counts in its array operations.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/HookXi.h"
#include "foundation/ResultatOperationTableau.h"
#include "platform/DateHeure.h"
#include "services/communication/ImplServiceTrv_PublicationSurInternet.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_PrecisionDroit.h"
#include "services/interfaces/ServiceTrv_PrefsOptim.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_PublicationSurInternet.h"
#include "services/people/ImplServiceTrv_PrecisionDroit.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_PrefsOptim.h"
#include "services/timetable/ImplServiceTrv_Publication.h"
#include "tables/people/TableTrv_PrecisionDroit.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/timetable/TableTrv_PrefsOptim.h"
#include "tables/timetable/TableTrv_Salle.h"

namespace ServicesPublicationsTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

constexpr TDateTime cH = 46000.25;
constexpr TDateTime cH2 = 46010.5;
constexpr TDateTime cMaintenant = 46020.75;

// Counts the modifications its table is asked for.
class TCompteurModifications final : public THookXi {
 public:
  explicit TCompteurModifications(TXi* AXi) : THookXi(AXi) {}
  bool AvantModification(uint32_t, const void*, const void*) override {
    ++Modifications;
    return true;
  }
  THookXi* DebutTransaction() override { return nullptr; }
  void RollbackTransaction(THookXi*) override {}
  void CommitTransaction(THookXi*) override {}

  int32_t Modifications = 0;
};

TypeDomaine Domaine(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (const uint8_t s : ASemaines) domaine.Inclure(s);
  return domaine;
}

// The published weeks and their dates, "2=46000.25".
std::vector<std::string> Publiees(const TypePublication& APublication) {
  std::vector<std::string> publiees;
  for (size_t i = 0; i < APublication.DatesPublication.size(); ++i)
    if (APublication.DatesPublication[i] != 0)
      publiees.push_back(std::to_string(i + 1) + "=" + std::to_string(APublication.DatesPublication[i]));
  return publiees;
}

std::string D(uint32_t ASemaine, TDateTime ADate) { return std::to_string(ASemaine) + "=" + std::to_string(ADate); }

class Publications : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServicePublication>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePublicationSurInternet>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePrefsOptim>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServicePrecisionDroit>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServicePublication>(B.Liste());
    Reglages = ServicesInvocables::Service<IServicePublicationSurInternet>(B.Liste());
    Prefs = ServicesInvocables::Service<IServicePrefsOptim>(B.Liste());
    Precisions = ServicesInvocables::Service<IServicePrecisionDroit>(B.Liste());
    TypeProfesseur professeur{};
    professeur.Nom = u"P";
    Prof = LigneBrute(*Base().XiProfesseur(), professeur);
    professeur.Nom = u"Q";
    Prof2 = LigneBrute(*Base().XiProfesseur(), professeur);
  }
  void TearDown() override {
    LibererHorloge();
    Service.reset();
    Reglages.reset();
    Prefs.reset();
    Precisions.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiPublication& Xi() const { return *Base().XiPublication(); }
  TXiPublicationSurInternet& XiReglages() const { return *Base().XiPublicationSurInternet(); }

  uint32_t Publication(TDateTime ADate, const TypeDomaine& ADomaine) {
    uint32_t p = 0;
    Service->Creer(ProfesseurEx, Prof, gpQelHTML, ADate, ADomaine, 0, p);
    return p;
  }

  TBaseServicesEssai B;
  IPtr<IServicePublication> Service;
  IPtr<IServicePublicationSurInternet> Reglages;
  IPtr<IServicePrefsOptim> Prefs;
  IPtr<IServicePrecisionDroit> Precisions;
  uint32_t Prof = 0;
  uint32_t Prof2 = 0;
};

TEST_F(Publications, LesSemainesDuDomaineSeules) {
  const uint32_t p = Publication(cH, Domaine({2, 5}));
  const TypePublication publication = Lire(Xi(), p);
  EXPECT_EQ(publication.GenreRessourceEx, ProfesseurEx);
  EXPECT_EQ(publication.NumeroRessource, Prof);
  EXPECT_EQ(publication.GenrePublication, gpQelHTML);
  EXPECT_EQ(Publiees(publication), (std::vector<std::string>{D(2, cH), D(5, cH)}));

  Service->ModifierDates(p, cH2, Domaine({5, 6}));
  EXPECT_EQ(Publiees(Lire(Xi(), p)), (std::vector<std::string>{D(2, cH), D(5, cH2), D(6, cH2)}));
  EXPECT_THROW(Service->ModifierDates(p + 10, cH2, Domaine({1})), EExceptionArticleInexistant);
}

TEST_F(Publications, LesSemainesAuDelaDe52NeSontPasEcrites) {
  // Weeks 53 to 55 have no date in the row: nothing is written past it,
  // and the weeks it has are set as asked.
  const uint32_t p = Publication(cH, Domaine({52, 53, 55}));
  EXPECT_EQ(Publiees(Lire(Xi(), p)), (std::vector<std::string>{D(52, cH)}));
  Service->ModifierDates(p, cH2, Domaine({1, 54}));
  EXPECT_EQ(Publiees(Lire(Xi(), p)), (std::vector<std::string>{D(1, cH2), D(52, cH)}));
}

TEST_F(Publications, UneDateInfiniePublieDesMaintenant) {
  FixerHorloge(cMaintenant);
  const TDateTime infini = std::numeric_limits<double>::infinity();
  const uint32_t p = Publication(infini, Domaine({3}));
  EXPECT_EQ(Publiees(Lire(Xi(), p)), (std::vector<std::string>{D(3, cMaintenant)}));
  Service->ModifierDates(p, -infini, Domaine({4}));
  EXPECT_EQ(Publiees(Lire(Xi(), p)), (std::vector<std::string>{D(3, cMaintenant), D(4, cMaintenant)}));

  // On a caller's record, the infinite dates become now in the record too.
  TypePublication modele = Lire(Xi(), p);
  modele.GenrePublication = gpQelImpression;
  modele.DatesPublication.fill(0);
  modele.DatesPublication[9] = infini;
  modele.DatesPublication[10] = cH;
  uint32_t q = 0;
  Service->CreerSurModele(modele, q);
  EXPECT_EQ(modele.DatesPublication[9], cMaintenant);
  EXPECT_EQ(Publiees(Lire(Xi(), q)), (std::vector<std::string>{D(10, cMaintenant), D(11, cH)}));
}

TEST_F(Publications, LesTableauxNeComptentPasLeursSucces) {
  const uint32_t p = Publication(cH, Domaine({1}));
  uint32_t q = 0;
  Service->Creer(ProfesseurEx, Prof2, gpQelHTML, cH, Domaine({1}), 0, q);
  IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->ModifierDatesTableau({p, 999, q}, cH2, Domaine({7}), OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{999}));
  EXPECT_EQ(Publiees(Lire(Xi(), q)), (std::vector<std::string>{D(1, cH), D(7, cH2)}));
  EXPECT_EQ(Service->ModifierDatesTableau({p, q}, cH2, Domaine({8}), OOT_ContinuerSiErreur), nullptr);

  partiel = Partiel(Service->SupprimerTableau({p, q}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreResultats(), 0);
  EXPECT_EQ(Xi().NbArticles(), 0u);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Publications, ReglagesCreesAvecLeursDefauts) {
  uint32_t pere = 0;
  Reglages->Creer(0, u"Espace", 0, TypeHttpCategorie, u"", 1, true, pere);
  const uint32_t identPere = Lire(XiReglages(), pere).Ident;
  uint32_t r = 0;
  Reglages->Creer(identPere, u"Couleur", 2, TypeHttpColor, u"#FF0000", 3, true, r);
  const TypePublicationSurInternet reglage = Lire(XiReglages(), r);
  EXPECT_EQ(reglage.IdentPere, identPere);
  EXPECT_EQ(reglage.Nom, u"Couleur");
  EXPECT_EQ(reglage.Indice, 2u);
  EXPECT_EQ(reglage.TypeVariable, TypeHttpColor);
  EXPECT_EQ(reglage.Valeur, u"#FF0000");
  EXPECT_EQ(reglage.ValeurParDefaut, u"#FF0000");
  EXPECT_FALSE(reglage.ValeurModifie);
  EXPECT_EQ(reglage.Rang, 3u);
  EXPECT_EQ(reglage.RangParDefaut, 3u);
  EXPECT_FALSE(reglage.RangModifie);
  EXPECT_TRUE(reglage.Publie);
  EXPECT_TRUE(reglage.PublieParDefaut);
  EXPECT_FALSE(reglage.PublieModifie);
}

TEST_F(Publications, ModifierValeurEcritCeQuiDiffereSeulement) {
  uint32_t r = 0;
  Reglages->Creer(0, u"Titre", 0, TypeHttpString, u"Accueil", 1, true, r);
  TCompteurModifications* compteur = new TCompteurModifications(&XiReglages());
  XiReglages().AjouterHook(compteur);
  struct Cas {
    const char16_t* Valeur;
    bool Modifie;
    int32_t Ecritures;
    const char16_t* ValeurApres;
    const char16_t* DefautApres;
    bool ModifieApres;
  };
  const Cas cas[] = {
      // The current value by the user: nothing written, the flag stays.
      {u"Accueil", true, 0, u"Accueil", u"Accueil", false},
      // A new value, not the user's: the value and its default.
      {u"Bienvenue", false, 1, u"Bienvenue", u"Bienvenue", false},
      // A new value by the user: the value alone, flagged.
      {u"Entrée", true, 1, u"Entrée", u"Bienvenue", true},
      // Texts compare case-sensitively.
      {u"entrée", true, 1, u"entrée", u"Bienvenue", true},
      // The user's value becoming the default again.
      {u"Bienvenue", false, 1, u"Bienvenue", u"Bienvenue", false},
      {u"Bienvenue", false, 0, u"Bienvenue", u"Bienvenue", false},
  };
  for (const Cas& c : cas) {
    const int32_t avant = compteur->Modifications;
    Reglages->ModifierValeur(r, c.Valeur, c.Modifie);
    const TypePublicationSurInternet reglage = Lire(XiReglages(), r);
    EXPECT_EQ(compteur->Modifications - avant, c.Ecritures) << VersUtf8(c.Valeur);
    EXPECT_EQ(reglage.Valeur, c.ValeurApres) << VersUtf8(c.Valeur);
    EXPECT_EQ(reglage.ValeurParDefaut, c.DefautApres) << VersUtf8(c.Valeur);
    EXPECT_EQ(bool(reglage.ValeurModifie), c.ModifieApres) << VersUtf8(c.Valeur);
  }

  // The rank and the flag follow the same rule.
  int32_t avant = compteur->Modifications;
  Reglages->ModifierRang(r, 1, true);
  Reglages->ModifierPublie(r, true, true);
  EXPECT_EQ(compteur->Modifications, avant);
  Reglages->ModifierRang(r, 4, true);
  Reglages->ModifierPublie(r, false, false);
  TypePublicationSurInternet reglage = Lire(XiReglages(), r);
  EXPECT_EQ(reglage.Rang, 4u);
  EXPECT_EQ(reglage.RangParDefaut, 1u);
  EXPECT_TRUE(reglage.RangModifie);
  EXPECT_FALSE(reglage.Publie);
  EXPECT_FALSE(reglage.PublieParDefaut);
  EXPECT_FALSE(reglage.PublieModifie);

  // The current index writes nothing; another one is written.
  avant = compteur->Modifications;
  Reglages->ModifierIndice(r, 0);
  EXPECT_EQ(compteur->Modifications, avant);
  Reglages->ModifierIndice(r, 5);
  EXPECT_EQ(compteur->Modifications, avant + 1);
  EXPECT_EQ(Lire(XiReglages(), r).Indice, 5u);

  EXPECT_THROW(Reglages->ModifierValeur(r + 10, u"x", true), EExceptionArticleInexistant);
  EXPECT_THROW(Reglages->ModifierIndice(0, 1), EExceptionArticleInexistant);
}

TEST_F(Publications, ModifierEtSupprimerUnReglage) {
  uint32_t pere = 0;
  Reglages->Creer(0, u"Espace", 0, TypeHttpCategorie, u"", 1, true, pere);
  uint32_t fils = 0;
  Reglages->Creer(Lire(XiReglages(), pere).Ident, u"Onglet", 0, TypeHttpBoolean, u"1", 1, true, fils);
  TypePublicationSurInternet modele = Lire(XiReglages(), pere);
  const uint32_t ident = modele.Ident;
  modele.Ident = ident + 100;
  modele.Valeur = u"Parents";
  Reglages->Modifier(pere, modele);
  EXPECT_EQ(Lire(XiReglages(), pere).Valeur, u"Parents");
  EXPECT_EQ(Lire(XiReglages(), pere).Ident, ident);
  // Nothing goes with a setting: while it has children, the table refuses
  // to delete it.
  EXPECT_ANY_THROW(Reglages->Supprimer(pere));
  EXPECT_TRUE(XiReglages().ArticleExiste(pere));
  EXPECT_TRUE(XiReglages().ArticleExiste(fils));
  Reglages->Supprimer(fils);
  Reglages->Supprimer(pere);
  EXPECT_EQ(XiReglages().NbArticles(), 0u);
  EXPECT_THROW(Reglages->Supprimer(0), EExceptionArticleInexistant);
}

TEST_F(Publications, PreferencesDeLOptimiseur) {
  TypePrefsOptim pref{};
  pref.GenreRessource = TypeGenreRessource::Professeur;
  pref.NumeroRessource = Prof;
  pref.Preference = paoMatin;
  pref.NbTrous = 1;
  Prefs->CreerOuModifier(pref);
  pref.Preference = paoCondenser;
  pref.NbTrous = 3;
  Prefs->CreerOuModifier(pref);
  const TypeListeCardinal rangees =
      Base().XiPrefsOptim()->NumerosPrefsOptimDeRessource(Prof, TypeGenreRessource::Professeur);
  ASSERT_EQ(rangees.Count(), 1);
  ASSERT_EQ(Base().XiPrefsOptim()->NbArticles(), 1u);
  const uint32_t n = rangees.VersTableau()[0];
  EXPECT_EQ(Lire(*Base().XiPrefsOptim(), n).Preference, paoCondenser);
  EXPECT_EQ(Lire(*Base().XiPrefsOptim(), n).NbTrous, 3);

  // Modifier keeps the row's Ident, and refuses a number without row,
  // writing nothing.
  const uint32_t ident = Lire(*Base().XiPrefsOptim(), n).Ident;
  pref.Ident = ident + 5;
  pref.NbTrous = 0;
  Prefs->Modifier(n, pref);
  EXPECT_EQ(Lire(*Base().XiPrefsOptim(), n).Ident, ident);
  EXPECT_EQ(Lire(*Base().XiPrefsOptim(), n).NbTrous, 0);
  const std::string avant = TBaseServicesEssai::Etat({Base().XiPrefsOptim()});
  for (const uint32_t absent : {0u, n + 1, 999u}) {
    pref.NbTrous = 7;
    EXPECT_THROW(Prefs->Modifier(absent, pref), EExceptionArticleInexistant) << absent;
  }
  EXPECT_EQ(TBaseServicesEssai::Etat({Base().XiPrefsOptim()}), avant);

  // Deletions are not counted.
  uint32_t autre = 0;
  pref.NumeroRessource = Prof2;
  Prefs->Creer(pref, autre);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Prefs->SupprimerTableau({n, autre}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Base().XiPrefsOptim()->NbArticles(), 0u);
}

TEST_F(Publications, PrecisionsDeDroits) {
  TypeSalle salle{};
  salle.Nom = u"S1";
  const uint32_t s = LigneBrute(*Base().XiSalle(), salle);
  const TypePrecisionDroitPour pour{GPDP_Professeur, Prof};
  const TypePrecisionDroitSur sur{GPDS_Salle, s};
  uint32_t a = 0;
  uint32_t b = 0;
  Precisions->Creer(GPD_ReservationSalleHebdo, pour, sur, a);
  Precisions->Creer(GPD_SuppressionCours, pour, sur, b);
  const TypePrecisionDroit creee = Lire(*Base().XiPrecisionDroit(), a);
  EXPECT_EQ(creee.Genre, GPD_ReservationSalleHebdo);
  EXPECT_EQ(creee.Pour.NumeroPour, Prof);
  EXPECT_EQ(creee.Sur.NumeroSur, s);

  // Each element done is counted, for the holders' change as for the
  // deletion.
  const TypePrecisionDroitPour autre{GPDP_Professeur, Prof2};
  IPtr<IResultatOperationTableau> partiel =
      Partiel(Precisions->ModifierTableauPour({a, b}, autre, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Lire(*Base().XiPrecisionDroit(), b).Pour.NumeroPour, Prof2);
  EXPECT_THROW(Precisions->ModifierPour(0, pour), EExceptionArticleInexistant);

  EXPECT_EQ(Precisions->Supprimer(a), nullptr);
  EXPECT_THROW(Precisions->Supprimer(a), EExceptionArticleInexistant);
  uint32_t c = 0;
  Precisions->Creer(GPD_ReservationSalleHebdo, pour, sur, c);
  partiel = Partiel(Precisions->SupprimerTableau({b, 999, c}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{999}));
  EXPECT_EQ(Base().XiPrecisionDroit()->NbArticles(), 0u);
}

}  // namespace ServicesPublicationsTest
