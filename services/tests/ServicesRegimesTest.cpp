// The pupils' meal and boarding regimes and the exit regimes on a small
// school base: their registration, creations and field changes (plain for
// the meal regimes, guarded for the exit regimes, whose built-in regime
// refuses every change), the deletions that hand the pupils and the
// administrative import's pupils to no regime or to the built-in exit
// regime in one transaction (the call log, each failing step undoing the
// whole), and the array deletion of exit regimes under the three options.
//
// The pupils' and import pupils' services are the real ones where the rows
// after the call are checked, and recording doubles acting as the real
// ones where the call log is.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Exceptions.h"
#include "services/administrative-import/ImplServiceTrv_EleveGEP.h"
#include "services/framework/ServicesLocauxExistants.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_EleveGEP_Direct.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "services/school-life/ImplServiceTrv_RegimeEleve.h"
#include "services/school-life/ImplServiceTrv_RegimeSortie.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/people/TableTrv_RegimeEleve.h"
#include "tables/people/TableTrv_RegimeSortie.h"

namespace ServicesRegimesTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Tableau;
using namespace ResultatsServicesEssai;
using LignesEssai::Changer;
using LignesEssai::CreerLigne;
using LignesEssai::Lire;

const char16_t cArticleParDefaut[] = u"Le traitement n'est pas autorisé sur un article par défaut";

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The journal with the whole records of the import pupils left out (their
// number kept): the record's effect is checked on the row.
std::vector<std::string> Abrege(const std::vector<std::string>& AJournal) {
  std::vector<std::string> abrege;
  const std::string gep = "IServiceEleveGEPDirect.ModifierSurModele(";
  for (const std::string& ligne : AJournal)
    abrege.push_back(ligne.rfind(gep, 0) == 0 ? ligne.substr(0, ligne.find(',')) + ",...)" : ligne);
  return abrege;
}

class RegimesEssai : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    // The built-in exit regime, as the initial articles set it up: every
    // pupil made here wears it.
    RegimeVide = CreerLigne<TypeRegimeSortie>(SortiesXi(), [](TypeRegimeSortie&) {});
    SortiesXi().SetNumeroRegimeSortieVide(RegimeVide);
    RegimeEleveService = CreerService<TServiceRegimeEleve>(B.Liste(), &Base(), B.NetBase());
    RegimeSortieService = CreerService<TServiceRegimeSortie>(B.Liste(), &Base(), B.NetBase());
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiRegimeEleve& RepasXi() const { return *Base().XiRegimeEleve(); }
  TXiRegimeSortie& SortiesXi() const { return *Base().XiRegimeSortie(); }

  // ---- rows
  uint32_t Repas(const Chaine& ALibelleLong) {
    return CreerLigne<TypeRegimeEleve>(RepasXi(), [&](TypeRegimeEleve& R) {
      R.LibelleLong = ALibelleLong;
      R.LibelleCourt = ALibelleLong.substr(0, 3);
      R.GenreRegime = TypeRepasEleve{RepasMidi};
      R.CodeSconet = u"2";
    });
  }
  uint32_t Sortie(const Chaine& ACode) {
    return CreerLigne<TypeRegimeSortie>(SortiesXi(), [&](TypeRegimeSortie& R) {
      R.Code = ACode;
      R.Description = u"Régime " + ACode;
    });
  }
  uint32_t Eleve(const Chaine& ANom, uint32_t ARepas, uint32_t ASortie) {
    const uint32_t eleve = B.CreerEleve(ANom, 0);
    Changer<TypeEleve>(*Base().XiEleve(), eleve, [&](TypeEleve& E) {
      E.ScolariteActive.NumeroRegimeEleve = ARepas;
      E.ScolariteActive.NumeroRegimeSortie = ASortie;
    });
    return eleve;
  }
  uint32_t EleveGEP(const Chaine& ANom, uint32_t ARepas, uint32_t ASortie) {
    if (EtablissementBase == 0) {
      const uint32_t entete = CreerLigne<TypeEnteteCP>(*Base().XiEntete(), [](auto&) {});
      const uint32_t etablissement =
          CreerLigne<TypeEtablissement>(*Base().XiEtablissement(), [](TypeEtablissement& E) { E.Nom = u"Base"; });
      EtablissementBase = CreerLigne<TypeEtablissementBase>(*Base().XiEtablissementBase(), [&](auto& E) {
        E.Rang = Et_Secondaire;
        E.NumeroEnteteParDefaut = entete;
        E.NumeroEtablissement = etablissement;
      });
    }
    return CreerLigne<TypeEleveGEP>(*Base().XiEleveGEP(), [&](TypeEleveGEP& E) {
      E.Nom = ANom;
      E.Prenom = u"Yann";
      E.NumeroNational = u"NN" + ANom;
      E.InfoAnneeEnCours.NumeroRegimeEleve = ARepas;
      E.InfoAnneeEnCours.NumeroRegimeSortie = ASortie;
      E.NumeroEtablissementBase = EtablissementBase;
    });
  }

  // ---- services
  void ServicesReels() {
    CreerService<TServiceEleve>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceEleveGEPDirect>(B.Liste(), &Base(), B.NetBase());
  }
  // Doubles of the pupils' and import pupils' services that act as the real
  // ones on the rows (the pupils' only when AEleves).
  std::unique_ptr<TDoublesServices> Doubles(bool AEleves = true) {
    auto doubles = std::make_unique<TDoublesServices>(B.Liste());
    TBaseXiTrv* base = &Base();
    doubles->Simuler(DescriptionServiceEleve, [base, AEleves](int32_t ASlot, void* const* AArguments) {
      if (!AEleves) return;
      const bool repas = DoublesServicesEssai::Methode(DescriptionServiceEleve, ASlot, u"ModifierRegimeTableau");
      const bool sortie = DoublesServicesEssai::Methode(DescriptionServiceEleve, ASlot, u"ModifierRegimeSortieTableau");
      if (!repas && !sortie) return;
      const uint32_t valeur = ArgumentService<uint32_t>(AArguments, 2);
      for (const uint32_t numero : Tableau(AArguments, 1))
        Changer<TypeEleve>(*base->XiEleve(), numero, [&](TypeEleve& E) {
          (repas ? E.ScolariteActive.NumeroRegimeEleve : E.ScolariteActive.NumeroRegimeSortie) = valeur;
        });
    });
    doubles->Simuler(DescriptionServiceEleveGEPDirect, [base](int32_t, void* const* AArguments) {
      TypeEleveGEP record = ArgumentService<TypeEleveGEP>(AArguments, 1);
      base->XiEleveGEP()->Modifier(ArgumentService<uint32_t>(AArguments, 0), record);
    });
    return doubles;
  }

  TBaseServicesEssai B;
  TServiceRegimeEleve* RegimeEleveService = nullptr;
  TServiceRegimeSortie* RegimeSortieService = nullptr;
  uint32_t RegimeVide = 0;
  uint32_t EtablissementBase = 0;
};

// ---- registration

TEST_F(RegimesEssai, LesDeuxServicesRecensesAvecLeMasqueDix) {
  TBaseServicesEssai b;
  ServicesLocauxExistants::Creer(b.Liste(), &b.Base(), b.NetBase());
  for (const TGUID& guid : {IServiceRegimeEleve::IID, IServiceRegimeSortie::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(b.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
  }
  EXPECT_TRUE(dynamic_cast<TServiceRegimeEleve*>(ServicesInvocables::Service<IServiceRegimeEleve>(b.Liste()).get()));
  EXPECT_TRUE(dynamic_cast<TServiceRegimeSortie*>(ServicesInvocables::Service<IServiceRegimeSortie>(b.Liste()).get()));
}

// ---- meal and boarding regimes: creations and changes

TEST_F(RegimesEssai, CreationsDUnRegimeDeRepas) {
  TypeRegimeEleve defauts;
  RepasXi().InitialiserArticle(defauts);
  uint32_t cree = 0;
  RegimeEleveService->Creer(u"Demi-pensionnaire", TypeRepasEleve{RepasMidi}, true, cree);
  const TypeRegimeEleve lu = Lire(RepasXi(), cree);
  EXPECT_EQ(lu.LibelleLong, u"Demi-pensionnaire");
  EXPECT_TRUE(lu.GenreRegime == TypeRepasEleve{RepasMidi});
  EXPECT_TRUE(lu.Internat);
  // The short label and the Sconet code keep the table's defaults.
  EXPECT_EQ(lu.LibelleCourt, defauts.LibelleCourt);
  EXPECT_EQ(lu.CodeSconet, defauts.CodeSconet);
  EXPECT_NE(lu.Ident, 0u);

  // From a whole record: created as given, its ident the table's.
  TypeRegimeEleve modele{0, u"INT", u"Interne", TypeRepasEleve{RepasMidi, RepasSoir}, true, u"4"};
  uint32_t surModele = 0;
  RegimeEleveService->CreerSurModele(modele, surModele);
  const TypeRegimeEleve interne = Lire(RepasXi(), surModele);
  EXPECT_EQ(interne.LibelleCourt, u"INT");
  EXPECT_EQ(interne.CodeSconet, u"4");
  EXPECT_TRUE(interne.GenreRegime == (TypeRepasEleve{RepasMidi, RepasSoir}));

  // The table refuses a long label already taken; nothing is created.
  const std::string avant = B.Etat({&RepasXi()});
  uint32_t refuse = 0;
  EXPECT_THROW(RegimeEleveService->Creer(u"Demi-pensionnaire", TypeRepasEleve{}, false, refuse), Exception);
  EXPECT_THROW(RegimeEleveService->CreerSurModele(modele, refuse), Exception);
  EXPECT_EQ(B.Etat({&RepasXi()}), avant);
}

TEST_F(RegimesEssai, ChampsDUnRegimeDeRepasSansControle) {
  const uint32_t regime = Repas(u"Externe");
  struct Cas {
    const char* nom;
    std::function<void(uint32_t)> modifier;
    std::function<bool(const TypeRegimeEleve&)> verifier;
  };
  const Cas cas[] = {
      {"ModifierLibelleLong", [&](uint32_t N) { RegimeEleveService->ModifierLibelleLong(N, u"Externe libre"); },
       [](const TypeRegimeEleve& R) { return R.LibelleLong == u"Externe libre"; }},
      {"ModifierLibelleCourt", [&](uint32_t N) { RegimeEleveService->ModifierLibelleCourt(N, u"EXL"); },
       [](const TypeRegimeEleve& R) { return R.LibelleCourt == u"EXL"; }},
      {"ModifierGenre", [&](uint32_t N) { RegimeEleveService->ModifierGenre(N, TypeRepasEleve{RepasSoir}); },
       [](const TypeRegimeEleve& R) { return R.GenreRegime == TypeRepasEleve{RepasSoir}; }},
      {"ModifierCodeSconet", [&](uint32_t N) { RegimeEleveService->ModifierCodeSconet(N, u"0"); },
       [](const TypeRegimeEleve& R) { return R.CodeSconet == u"0"; }},
      {"ModifierInternat", [&](uint32_t N) { RegimeEleveService->ModifierInternat(N, true); },
       [](const TypeRegimeEleve& R) { return static_cast<bool>(R.Internat); }},
  };
  for (const Cas& c : cas) {
    const TypeRegimeEleve avant = Lire(RepasXi(), regime);
    c.modifier(regime);
    const TypeRegimeEleve apres = Lire(RepasXi(), regime);
    EXPECT_TRUE(c.verifier(apres)) << c.nom;
    EXPECT_EQ(apres.Ident, avant.Ident) << c.nom;
    // A number without row, and 0, change nothing.
    const std::string etat = B.Etat({&RepasXi()});
    EXPECT_THROW(c.modifier(999), EExceptionArticleInexistant) << c.nom;
    EXPECT_THROW(c.modifier(0), EExceptionArticleInexistant) << c.nom;
    EXPECT_EQ(B.Etat({&RepasXi()}), etat) << c.nom;
  }
}

// ---- meal and boarding regimes: deletion

TEST_F(RegimesEssai, RegimeDeRepasSupprimeOteAuxElevesEtAuxElevesImportes) {
  ServicesReels();
  const uint32_t regime = Repas(u"Demi-pensionnaire");
  const uint32_t autre = Repas(u"Externe");
  const uint32_t a = Eleve(u"ANDRE", regime, RegimeVide);
  const uint32_t b = Eleve(u"BERNARD", regime, RegimeVide);
  const uint32_t c = Eleve(u"CAMUS", autre, RegimeVide);
  const uint32_t g = EleveGEP(u"GUEGUEN", regime, RegimeVide);
  const uint32_t h = EleveGEP(u"HERVE", autre, RegimeVide);
  const TypeEleveGEP importeAvant = Lire(*Base().XiEleveGEP(), g);

  RegimeEleveService->Supprimer(regime);

  EXPECT_FALSE(RepasXi().ArticleExiste(regime));
  EXPECT_EQ(Lire(*Base().XiEleve(), a).ScolariteActive.NumeroRegimeEleve, 0u);
  EXPECT_EQ(Lire(*Base().XiEleve(), b).ScolariteActive.NumeroRegimeEleve, 0u);
  EXPECT_EQ(Lire(*Base().XiEleve(), c).ScolariteActive.NumeroRegimeEleve, autre);
  // The import pupil lost the regime and nothing else.
  TypeEleveGEP attendu = importeAvant;
  attendu.InfoAnneeEnCours.NumeroRegimeEleve = 0;
  const TypeEleveGEP importeApres = Lire(*Base().XiEleveGEP(), g);
  EXPECT_EQ(TDoublesServices::Valeur(&importeApres, &TypeInfo_TypeEleveGEP),
            TDoublesServices::Valeur(&attendu, &TypeInfo_TypeEleveGEP));
  EXPECT_EQ(Lire(*Base().XiEleveGEP(), h).InfoAnneeEnCours.NumeroRegimeEleve, autre);
}

TEST_F(RegimesEssai, SuppressionDUnRegimeDeRepasJournalDesAppels) {
  const uint32_t regime = Repas(u"Demi-pensionnaire");
  const uint32_t seul = Repas(u"Interne");
  const uint32_t a = Eleve(u"ANDRE", regime, RegimeVide);
  const uint32_t b = Eleve(u"BERNARD", regime, RegimeVide);
  const uint32_t g = EleveGEP(u"GUEGUEN", regime, RegimeVide);
  const uint32_t h = EleveGEP(u"HERVE", regime, RegimeVide);
  auto doubles = Doubles();
  RegimeEleveService->Supprimer(regime);
  EXPECT_EQ(Abrege(doubles->Journal()),
            (std::vector<std::string>{"IServiceEleve.ModifierRegimeTableau(" + Liste({a, b}) + ",0,0,0)",
                                      "IServiceEleveGEPDirect.ModifierSurModele(" + N(g) + ",...)",
                                      "IServiceEleveGEPDirect.ModifierSurModele(" + N(h) + ",...)"}));
  EXPECT_FALSE(RepasXi().ArticleExiste(regime));

  // A regime nobody wears: the pupils' service is called all the same.
  const int32_t appels = doubles->NombreAppels();
  RegimeEleveService->Supprimer(seul);
  EXPECT_EQ(std::vector<std::string>(doubles->Journal().begin() + appels, doubles->Journal().end()),
            std::vector<std::string>{"IServiceEleve.ModifierRegimeTableau([],0,0,0)"});
  EXPECT_FALSE(RepasXi().ArticleExiste(seul));
}

TEST_F(RegimesEssai, SuppressionDUnRegimeDeRepasEchoueeLaisseTout) {
  const uint32_t regime = Repas(u"Demi-pensionnaire");
  Eleve(u"ANDRE", regime, RegimeVide);
  Eleve(u"BERNARD", regime, RegimeVide);
  EleveGEP(u"GUEGUEN", regime, RegimeVide);
  EleveGEP(u"HERVE", regime, RegimeVide);
  const std::string avant = B.EtatComplet();
  // Each of the three calls raising in turn: the calls before it had done
  // their part, which is undone.
  for (int32_t appel = 1; appel <= 3; ++appel) {
    auto doubles = Doubles();
    doubles->EchouerAuAppel(appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { RegimeEleveService->Supprimer(regime); }), u"refusé") << appel;
    EXPECT_EQ(doubles->NombreAppels(), appel);
    EXPECT_EQ(B.EtatComplet(), avant) << appel;
  }
  // A pupil the cascade leaves wearing it: the table refuses the deletion
  // once the import pupils were done, and they come back.
  auto doubles = Doubles(false);
  EXPECT_THROW(RegimeEleveService->Supprimer(regime), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(doubles->NombreAppels(), 3);
  EXPECT_EQ(B.EtatComplet(), avant);
  // The regime must exist; nothing is called before.
  EXPECT_THROW(RegimeEleveService->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(RegimeEleveService->Supprimer(999), EExceptionArticleInexistant);
  EXPECT_EQ(doubles->NombreAppels(), 3);
  EXPECT_EQ(B.EtatComplet(), avant);
}

// ---- exit regimes: creation, guarded changes, the built-in regime

TEST_F(RegimesEssai, CreationEtChampsDUnRegimeDeSortie) {
  uint32_t cree = 0;
  RegimeSortieService->Creer(u"LIB", u"Sortie libre", cree);
  TypeRegimeSortie lu = Lire(SortiesXi(), cree);
  EXPECT_EQ(lu.Code, u"LIB");
  EXPECT_EQ(lu.Description, u"Sortie libre");
  RegimeSortieService->ModifierCode(cree, u"LIBRE");
  RegimeSortieService->ModifierDescription(cree, u"Sortie libre entre les cours");
  lu = Lire(SortiesXi(), cree);
  EXPECT_EQ(lu.Code, u"LIBRE");
  EXPECT_EQ(lu.Description, u"Sortie libre entre les cours");
  // The table refuses a code already taken, at creation and on change.
  const uint32_t autre = Sortie(u"AUT");
  const std::string avant = B.Etat({&SortiesXi()});
  uint32_t refuse = 0;
  EXPECT_THROW(RegimeSortieService->Creer(u"LIBRE", u"", refuse), Exception);
  EXPECT_THROW(RegimeSortieService->ModifierCode(autre, u"LIBRE"), Exception);
  EXPECT_EQ(B.Etat({&SortiesXi()}), avant);
}

TEST_F(RegimesEssai, LeRegimeDeSortieIntegreRefuseToutChangement) {
  ServicesReels();
  const uint32_t eleve = Eleve(u"ANDRE", 0, RegimeVide);
  const std::string avant = B.EtatComplet();
  struct Cas {
    const char* nom;
    std::function<void()> appel;
  };
  const Cas cas[] = {
      {"ModifierCode", [&] { RegimeSortieService->ModifierCode(RegimeVide, u"X"); }},
      {"ModifierDescription", [&] { RegimeSortieService->ModifierDescription(RegimeVide, u"X"); }},
      {"Supprimer", [&] { RegimeSortieService->Supprimer(RegimeVide); }},
  };
  for (const Cas& c : cas) {
    try {
      c.appel();
      ADD_FAILURE() << c.nom << " : aucune exception";
    } catch (EResultat& e) {
      EXPECT_EQ(e.Message(), cArticleParDefaut) << c.nom;
      EXPECT_EQ(e.GetResultat()->GetMessage(), cArticleParDefaut) << c.nom;
    }
    EXPECT_EQ(B.EtatComplet(), avant) << c.nom;
  }
  EXPECT_EQ(Lire(*Base().XiEleve(), eleve).ScolariteActive.NumeroRegimeSortie, RegimeVide);
  // Numbers without row: the existence check first.
  EXPECT_THROW(RegimeSortieService->ModifierCode(0, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(RegimeSortieService->ModifierDescription(999, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(RegimeSortieService->Supprimer(0), EExceptionArticleInexistant);
}

// ---- exit regimes: deletion

TEST_F(RegimesEssai, RegimeDeSortieSupprimeDonneLeRegimeIntegre) {
  ServicesReels();
  const uint32_t regime = Sortie(u"LIB");
  const uint32_t autre = Sortie(u"INT");
  const uint32_t a = Eleve(u"ANDRE", 0, regime);
  const uint32_t b = Eleve(u"BERNARD", 0, autre);
  const uint32_t g = EleveGEP(u"GUEGUEN", 0, regime);
  const TypeEleveGEP importeAvant = Lire(*Base().XiEleveGEP(), g);

  RegimeSortieService->Supprimer(regime);

  EXPECT_FALSE(SortiesXi().ArticleExiste(regime));
  EXPECT_NE(RegimeVide, 0u);
  EXPECT_EQ(Lire(*Base().XiEleve(), a).ScolariteActive.NumeroRegimeSortie, RegimeVide);
  EXPECT_EQ(Lire(*Base().XiEleve(), b).ScolariteActive.NumeroRegimeSortie, autre);
  TypeEleveGEP attendu = importeAvant;
  attendu.InfoAnneeEnCours.NumeroRegimeSortie = RegimeVide;
  const TypeEleveGEP importeApres = Lire(*Base().XiEleveGEP(), g);
  EXPECT_EQ(TDoublesServices::Valeur(&importeApres, &TypeInfo_TypeEleveGEP),
            TDoublesServices::Valeur(&attendu, &TypeInfo_TypeEleveGEP));
}

TEST_F(RegimesEssai, SansRegimeIntegreLesElevesNeRestentPasSansRegimeDeSortie) {
  ServicesReels();
  const uint32_t regime = Sortie(u"LIB");
  Eleve(u"ANDRE", 0, regime);
  // A base whose built-in regime was never set up: a pupil may not be left
  // without exit regime, so the deletion is refused whole.
  SortiesXi().SetNumeroRegimeSortieVide(0);
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(RegimeSortieService->Supprimer(regime), EResultat);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_TRUE(SortiesXi().ArticleExiste(regime));
}

TEST_F(RegimesEssai, SuppressionDUnRegimeDeSortieJournalEtEchecs) {
  const uint32_t regime = Sortie(u"LIB");
  const uint32_t a = Eleve(u"ANDRE", 0, regime);
  const uint32_t g = EleveGEP(u"GUEGUEN", 0, regime);
  const std::string avant = B.EtatComplet();
  for (int32_t appel = 1; appel <= 2; ++appel) {
    auto doubles = Doubles();
    doubles->EchouerAuAppel(appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { RegimeSortieService->Supprimer(regime); }), u"refusé") << appel;
    EXPECT_EQ(B.EtatComplet(), avant) << appel;
  }
  auto doubles = Doubles();
  RegimeSortieService->Supprimer(regime);
  EXPECT_EQ(
      Abrege(doubles->Journal()),
      (std::vector<std::string>{"IServiceEleve.ModifierRegimeSortieTableau(" + Liste({a}) + "," + N(RegimeVide) + ",0)",
                                "IServiceEleveGEPDirect.ModifierSurModele(" + N(g) + ",...)"}));
  EXPECT_FALSE(SortiesXi().ArticleExiste(regime));
}

// ---- exit regimes: the array deletion

TEST_F(RegimesEssai, SuppressionTableauVide) {
  for (const TypeOptionOperationTableau option : {OOT_AnnulerSiErreur, OOT_ContinuerSiErreur}) {
    EXPECT_FALSE(RegimeSortieService->SupprimerTableau({}, option)) << option;
  }
  const IPtr<IResultat> resultat = RegimeSortieService->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 0);
  EXPECT_EQ(resultat->NombreResultats(), 0);
  EXPECT_FALSE(resultat->EstErreur());
}

TEST_F(RegimesEssai, SuppressionTableauLeDeuxiemeIntegre) {
  // Option 1: the first and third deleted, the built-in one failed.
  {
    const uint32_t premier = Sortie(u"A");
    const uint32_t troisieme = Sortie(u"C");
    auto doubles = Doubles();
    const IPtr<IResultat> resultat = RegimeSortieService->SupprimerTableau(
        std::vector<uint32_t>{premier, RegimeVide, troisieme}, OOT_ContinuerSiErreur);
    ASSERT_TRUE(Partiel(resultat));
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
    EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
    EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{RegimeVide});
    ASSERT_EQ(resultat->NombreResultats(), 1);
    EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), cArticleParDefaut);
    EXPECT_FALSE(SortiesXi().ArticleExiste(premier));
    EXPECT_TRUE(SortiesXi().ArticleExiste(RegimeVide));
    EXPECT_FALSE(SortiesXi().ArticleExiste(troisieme));
    EXPECT_EQ(doubles->NombreAppels(), 2);
  }
  // Option 0: the first deleted, the built-in one kept, the third never
  // tried (its pupils' call never made).
  {
    const uint32_t premier = Sortie(u"A");
    const uint32_t troisieme = Sortie(u"C");
    const uint32_t eleve = Eleve(u"CAMUS", 0, troisieme);
    auto doubles = Doubles();
    try {
      RegimeSortieService->SupprimerTableau(std::vector<uint32_t>{premier, RegimeVide, troisieme}, OOT_AnnulerSiErreur);
      ADD_FAILURE() << "aucune exception";
    } catch (EResultat& e) {
      EXPECT_EQ(e.Message(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
      const IPtr<IResultat> resultat = e.GetResultat();
      EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{RegimeVide});
      EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
      ASSERT_EQ(resultat->NombreResultats(), 1);
      EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), cArticleParDefaut);
    }
    EXPECT_FALSE(SortiesXi().ArticleExiste(premier));
    EXPECT_TRUE(SortiesXi().ArticleExiste(RegimeVide));
    EXPECT_TRUE(SortiesXi().ArticleExiste(troisieme));
    EXPECT_EQ(Abrege(doubles->Journal()),
              std::vector<std::string>{"IServiceEleve.ModifierRegimeSortieTableau([]," + N(RegimeVide) + ",0)"});
    EXPECT_EQ(Lire(*Base().XiEleve(), eleve).ScolariteActive.NumeroRegimeSortie, troisieme);
  }
}

TEST_F(RegimesEssai, SuppressionTableauToutReussi) {
  auto doubles = Doubles();
  const uint32_t a = Sortie(u"A");
  const uint32_t b = Sortie(u"B");
  EXPECT_FALSE(RegimeSortieService->SupprimerTableau(std::vector<uint32_t>{a, b}, OOT_ContinuerSiErreur));
  EXPECT_FALSE(SortiesXi().ArticleExiste(a));
  EXPECT_FALSE(SortiesXi().ArticleExiste(b));
  const uint32_t c = Sortie(u"C");
  const uint32_t d = Sortie(u"D");
  const IPtr<IResultat> resultat =
      RegimeSortieService->SupprimerTableau(std::vector<uint32_t>{c, d}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_FALSE(resultat->EstErreur());
  EXPECT_EQ(resultat->NombreResultats(), 0);
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_FALSE(SortiesXi().ArticleExiste(c));
  EXPECT_FALSE(SortiesXi().ArticleExiste(d));
  EXPECT_FALSE(RegimeSortieService->SupprimerTableau(std::vector<uint32_t>{}, OOT_AnnulerSiErreur));
}

}  // namespace ServicesRegimesTest
