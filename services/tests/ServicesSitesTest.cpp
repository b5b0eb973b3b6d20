// The sites and the journeys between them on a small school base: their
// registration; the site's creations, changes and array change; the site
// parameters (stored and recorded as given, a break number outside 1 to 3
// changing nothing); the deletion of a site (its courses off it through the
// course API, its rooms to the main site, its journeys gone, in one
// transaction: the call log, each failing step undoing the whole, the main
// site refused, a course refusal refusing all) and its array under the
// options; the journeys' creations for one site and for every pair, their
// duration changes and deletions.
//
// The course API is a recording double that acts on the courses; the rooms'
// and journeys' services are the real ones where the rows after the call are
// checked, and doubles acting as the real ones where the call log is.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/ParametresBase.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "services/interfaces/ServiceTrv_Site.h"
#include "services/interfaces/ServiceTrv_TrajetSite.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Salle.h"
#include "services/timetable/ImplServiceTrv_Site.h"
#include "services/timetable/ImplServiceTrv_TrajetSite.h"
#include "tables/settings/ParametresTrv_Site.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/timetable/TableTrv_Site.h"
#include "tables/timetable/TableTrv_TrajetSite.h"

namespace ServicesSitesTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using namespace ResultatsServicesEssai;
using V = std::vector<std::string>;

const char16_t cArticleParDefaut[] = u"Le traitement n'est pas autorisé sur un article par défaut";
const char16_t cSuppressionImpossible[] = u"Erreur(s) lors de la suppression d'un article";

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

// The operations a parameter block records, each with the names of its
// values: "op1[PAU,ACT]".
class TPersistanceSiteEssai : public TObjetInterfacable, public IPersistanceParametresBase {
 public:
  TPersistanceSiteEssai() : TObjetInterfacable(true) {}
  void AvantModification() override {}
  void EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres, bool) override {
    std::string noms;
    for (const IPtr<ICustomParametre>& p : AParametres) noms += (noms.empty() ? "" : ",") + VersUtf8(p->GetNom());
    Journal.push_back("op" + std::to_string(AOperation) + "[" + noms + "]");
  }
  bool SansEnregistrement() override { return false; }
  V Journal;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override {
    return ChercherInterfaces<TPersistanceSiteEssai, IPersistanceParametresBase>(this, AIID, AObj) ||
           TObjetInterfacable::ChercherInterface(AIID, AObj);
  }
};

class SitesEssai : public ::testing::Test {
 protected:
  using TAction = std::function<void(void* const*)>;

  void SetUp() override {
    DeclarerServicesInterfaces();
    TypeSite principal{};
    principal.OrigineCreation = OCS_Pre_Principal;
    principal.Nom = u"Principal";
    Principal = LigneBrute(XiSites(), principal);
    XiSites().SetNumeroSitePrincipal(Principal);
    // The course API: the courses take the site given, unless one of them
    // is to refuse, which leaves them all and answers a refusal.
    Cours.Simuler(DescriptionServiceCours, [this](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceCours, ASlot, u"ModifierSite")) return;
      for (const uint32_t cours : Tableau(A, 1))
        if (CoursRefusants.count(cours) != 0) {
          ArgumentService<TypeRefusMultiple>(A, 0) = TypeRefusMultiple{{CODE_REFUS_COURS_VERROUILLE, 1}};
          return;
        }
      for (const uint32_t cours : Tableau(A, 1))
        Changer(XiCours(), cours, [&](TypeCours& C) { C.NumeroSite = ArgumentService<uint32_t>(A, 2); });
    });
    CreerService<TServiceSalle>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceTrajetSite>(B.Liste(), &Base(), B.NetBase());
    CreerService<TServiceSite>(B.Liste(), &Base(), B.NetBase());
    Sites = ServicesInvocables::Service<IServiceSite>(B.Liste());
    Trajets = ServicesInvocables::Service<IServiceTrajetSite>(B.Liste());
  }
  void TearDown() override {
    Sites.reset();
    Trajets.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiSite& XiSites() const { return *Base().XiSite(); }
  TXiTrajetSite& XiTrajets() const { return *Base().XiTrajetSite(); }
  TXiSalle& XiSalles() const { return *Base().XiSalle(); }
  TXiCours& XiCours() const { return *Base().XiCours(); }

  uint32_t Site(const Chaine& ANom) {
    uint32_t cree = 0;
    Sites->Creer(ANom, 0x00FF00, cree);
    return cree;
  }
  uint32_t Salle(const Chaine& ANom, uint32_t ASite) {
    TypeSalle salle{};
    salle.Nom = ANom;
    salle.NombreDOccurences = 1;
    salle.NumeroSite = ASite;
    return LigneBrute(XiSalles(), salle);
  }
  uint32_t CoursSur(uint32_t ASite) {
    TypeCours cours{};
    cours.NumeroSite = ASite;
    return LigneBrute(XiCours(), cours);
  }
  uint32_t Trajet(uint32_t AA, uint32_t AB, double ADuree = 0.0) {
    TypeTrajetSite trajet{};
    trajet.NumeroSiteA = AA;
    trajet.NumeroSiteB = AB;
    trajet.DureeTrajet = TypeDuree::DepuisReel(ADuree);
    return LigneBrute(XiTrajets(), trajet);
  }
  // The journeys, ascending by number, as "(A,B)".
  std::vector<std::string> Paires() {
    std::vector<std::string> paires;
    for (const uint32_t numero : NumerosArticles(XiTrajets())) {
      const TypeTrajetSite t = Lire(XiTrajets(), numero);
      paires.push_back("(" + N(t.NumeroSiteA) + "," + N(t.NumeroSiteB) + ")");
    }
    return paires;
  }
  static std::string Paire(uint32_t AA, uint32_t AB) { return "(" + N(AA) + "," + N(AB) + ")"; }

  // Doubles of the rooms' and journeys' services that act as the real ones
  // (the rooms take the site, the journeys go), recording beside the course
  // API's double in AD.
  void DoublesAgissants(TDoublesServices& AD) {
    TBaseXiTrv* base = &Base();
    AD.Simuler(DescriptionServiceSalle, [base](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceSalle, ASlot, u"ModifierSiteTableau")) return;
      for (const uint32_t salle : Tableau(A, 1))
        Changer(*base->XiSalle(), salle, [&](TypeSalle& S) { S.NumeroSite = ArgumentService<uint32_t>(A, 2); });
    });
    AD.Simuler(DescriptionServiceTrajetSite, [base](int32_t ASlot, void* const* A) {
      if (!DoublesServicesEssai::Methode(DescriptionServiceTrajetSite, ASlot, u"SupprimerTableau")) return;
      for (const uint32_t trajet : Tableau(A, 1)) ASSERT_TRUE(base->XiTrajetSite()->Supprimer(trajet));
    });
  }

  TBaseServicesEssai B;
  TDoublesServices Cours{B.Liste()};
  IPtr<IServiceSite> Sites;
  IPtr<IServiceTrajetSite> Trajets;
  std::set<uint32_t> CoursRefusants;
  uint32_t Principal = 0;
};

// ---- registration

TEST_F(SitesEssai, LesDeuxServicesRecensesAvecLeMasqueDix) {
  for (const TGUID& guid : {IServiceSite::IID, IServiceTrajetSite::IID}) {
    const IPtr<IProxyServiceInvocable> proxy = Supports<IProxyServiceInvocable>(B.Liste()->Proxy(guid).get());
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->GetTypesClient(), 10);
  }
  EXPECT_TRUE(dynamic_cast<TServiceSite*>(Sites.get()));
  EXPECT_TRUE(dynamic_cast<TServiceTrajetSite*>(Trajets.get()));
}

// ---- sites: creations and changes

TEST_F(SitesEssai, CreationsEtChangementsDUnSite) {
  const uint32_t annexe = Site(u"Annexe");
  TypeSite lu = Lire(XiSites(), annexe);
  EXPECT_EQ(lu.OrigineCreation, OCS_Utilisateur);
  EXPECT_EQ(lu.Nom, u"Annexe");
  EXPECT_EQ(lu.Couleur, 0x00FF00);
  EXPECT_NE(lu.Ident, 0u);

  TypeSite modele{};
  modele.Nom = u"Stade";
  modele.Couleur = 0x0000FF;
  uint32_t stade = 0;
  Sites->CreerSurModele(modele, stade);
  EXPECT_EQ(Lire(XiSites(), stade).Nom, u"Stade");
  EXPECT_EQ(modele.Ident, Lire(XiSites(), stade).Ident);

  // Every site may be renamed and recoloured, the main one too.
  Sites->ModifierNom(Principal, u"Centre");
  Sites->ModifierCouleur(Principal, 0x123456);
  lu = Lire(XiSites(), Principal);
  EXPECT_EQ(lu.Nom, u"Centre");
  EXPECT_EQ(lu.Couleur, 0x123456);
  EXPECT_EQ(lu.OrigineCreation, OCS_Pre_Principal);

  // The table refuses a name already taken; numbers without row raise.
  const std::string avant = B.Etat({&XiSites()});
  uint32_t refuse = 0;
  EXPECT_THROW(Sites->Creer(u"Annexe", 0, refuse), Exception);
  EXPECT_THROW(Sites->ModifierNom(stade, u"Annexe"), Exception);
  EXPECT_THROW(Sites->ModifierNom(0, u"X"), EExceptionArticleInexistant);
  EXPECT_THROW(Sites->ModifierCouleur(999, 1), EExceptionArticleInexistant);
  EXPECT_EQ(B.Etat({&XiSites()}), avant);
}

TEST_F(SitesEssai, CouleurDeTableauCompteChaqueSite) {
  const uint32_t a = Site(u"A");
  const uint32_t b = Site(u"B");
  const IPtr<IResultat> resultat =
      Sites->ModifierCouleurTableau(std::vector<uint32_t>{a, 999, b}, 0x0A0B0C, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{999});
  EXPECT_EQ(Lire(XiSites(), a).Couleur, 0x0A0B0C);
  EXPECT_EQ(Lire(XiSites(), b).Couleur, 0x0A0B0C);
  const IPtr<IResultat> vide = Sites->ModifierCouleurTableau({}, 1, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(vide));
  EXPECT_EQ(Partiel(vide)->NombreReussites(), 0);
  EXPECT_FALSE(Sites->ModifierCouleurTableau(std::vector<uint32_t>{a}, 2, OOT_AnnulerSiErreur));
}

// ---- site parameters

TEST_F(SitesEssai, ParametresStockesEtEnregistres) {
  TParametresSite& bloc = *Base().ParametresSite();
  const IPtr<TPersistanceSiteEssai> persistance(new TPersistanceSiteEssai);
  bloc.SetPersistance(IPtr<IPersistanceParametresBase>(persistance.get()));
  bloc.Initialiser(8);

  Sites->ModifierGenreActivation(TypeGenreActivation::SurPauses);
  Sites->ModifierActivationPause(2, true);
  Sites->ModifierPositionPause(3, 6);
  Sites->ModifierMaxChangementsProfs(4);
  Sites->ModifierMaxChangementsEleves(1);
  EXPECT_EQ(bloc.GetModeSites(), 2);
  EXPECT_TRUE(bool(bloc.GetPause(2).Active));
  EXPECT_FALSE(bool(bloc.GetPause(1).Active));
  EXPECT_EQ(bloc.GetPause(3).Place, 6u);
  EXPECT_EQ(bloc.GetMaxTransitions(0), 4);
  EXPECT_EQ(bloc.GetMaxTransitions(1), 1);
  EXPECT_EQ(persistance->Journal, (V{"op0[]", "op1[PAU,ACT]", "op2[PAU,POS]", "op3[GRES,MAX]", "op3[GRES,MAX]"}));

  // A value already held records nothing.
  persistance->Journal.clear();
  Sites->ModifierGenreActivation(TypeGenreActivation::SurPauses);
  Sites->ModifierPositionPause(3, 6);
  EXPECT_TRUE(persistance->Journal.empty());

  // Break numbers outside 1 to 3: nothing changes, nothing is recorded,
  // nothing is raised.
  const uint32_t places[] = {bloc.GetPause(1).Place, bloc.GetPause(2).Place, bloc.GetPause(3).Place};
  for (const int32_t pause : {0, 4, -1}) {
    Sites->ModifierActivationPause(pause, true);
    Sites->ModifierPositionPause(pause, 7);
  }
  EXPECT_TRUE(persistance->Journal.empty());
  for (int32_t pause = 1; pause <= 3; ++pause) {
    EXPECT_EQ(bloc.GetPause(pause).Place, places[pause - 1]) << pause;
    EXPECT_EQ(bool(bloc.GetPause(pause).Active), pause == 2) << pause;
  }
  bloc.SetPersistance(IPtr<IPersistanceParametresBase>());
}

// ---- sites: deletion

TEST_F(SitesEssai, SiteSupprimeDonneSesSallesAuPrincipalEtPerdSesTrajets) {
  const uint32_t annexe = Site(u"Annexe");
  const uint32_t stade = Site(u"Stade");
  const uint32_t s1 = Salle(u"A1", annexe);
  const uint32_t s2 = Salle(u"A2", annexe);
  const uint32_t s3 = Salle(u"S1", stade);
  const uint32_t aller = Trajet(annexe, Principal, 0.01);
  const uint32_t retour = Trajet(Principal, annexe, 0.01);
  const uint32_t autre = Trajet(stade, Principal);
  const uint32_t c1 = CoursSur(annexe);
  const uint32_t c2 = CoursSur(stade);

  Sites->Supprimer(annexe);

  EXPECT_FALSE(XiSites().ArticleExiste(annexe));
  EXPECT_EQ(Lire(XiSalles(), s1).NumeroSite, Principal);
  EXPECT_EQ(Lire(XiSalles(), s2).NumeroSite, Principal);
  EXPECT_EQ(Lire(XiSalles(), s3).NumeroSite, stade);
  EXPECT_FALSE(XiTrajets().ArticleExiste(aller));
  EXPECT_FALSE(XiTrajets().ArticleExiste(retour));
  EXPECT_TRUE(XiTrajets().ArticleExiste(autre));
  EXPECT_EQ(Lire(XiCours(), c1).NumeroSite, 0u);
  EXPECT_EQ(Lire(XiCours(), c2).NumeroSite, stade);
  // A site just made goes as easily.
  const uint32_t neuf = Site(u"Neuf");
  Sites->Supprimer(neuf);
  EXPECT_FALSE(XiSites().ArticleExiste(neuf));
}

TEST_F(SitesEssai, SuppressionJournalDesAppels) {
  const uint32_t annexe = Site(u"Annexe");
  const uint32_t s1 = Salle(u"A1", annexe);
  const uint32_t s2 = Salle(u"A2", annexe);
  const uint32_t aller = Trajet(annexe, Principal);
  const uint32_t retour = Trajet(Principal, annexe);
  const uint32_t c1 = CoursSur(annexe);
  const uint32_t c2 = CoursSur(annexe);
  TDoublesServices d(B.Liste());
  DoublesAgissants(d);
  Sites->Supprimer(annexe);
  const std::string domaine = TDoublesServices::Valeur(&DomaineComplet, &TypeInfo_TypeDomaine);
  EXPECT_EQ(Cours.Journal(), (V{"IServiceCours.ModifierSite(" + Liste({c1, c2}) + ",0," + domaine + ")"}));
  EXPECT_EQ(d.Journal(), (V{"IServiceSalle.ModifierSiteTableau(" + Liste({s1, s2}) + "," + N(Principal) + ",0)",
                            "IServiceTrajetSite.SupprimerTableau(" + Liste({aller}) + ",0)",
                            "IServiceTrajetSite.SupprimerTableau(" + Liste({retour}) + ",0)"}));
  EXPECT_FALSE(XiSites().ArticleExiste(annexe));

  // A site with nothing on it: each service is asked all the same, with
  // nothing to do.
  const uint32_t vide = Site(u"Vide");
  const int32_t appels = d.NombreAppels();
  Sites->Supprimer(vide);
  EXPECT_EQ(V(d.Journal().begin() + appels, d.Journal().end()),
            (V{"IServiceSalle.ModifierSiteTableau([]," + N(Principal) + ",0)",
               "IServiceTrajetSite.SupprimerTableau([],0)", "IServiceTrajetSite.SupprimerTableau([],0)"}));
  EXPECT_EQ(Cours.Journal().back(), "IServiceCours.ModifierSite([],0," + domaine + ")");
}

TEST_F(SitesEssai, SuppressionEchoueeLaisseTout) {
  const uint32_t annexe = Site(u"Annexe");
  Salle(u"A1", annexe);
  Trajet(annexe, Principal);
  Trajet(Principal, annexe);
  const uint32_t cours = CoursSur(annexe);
  const std::string avant = B.EtatComplet();
  // The rooms', then each journeys' call raising in turn: what the calls
  // before it did (the course off the site, the rooms moved, the journeys
  // from the site gone) comes back.
  for (int32_t appel = 1; appel <= 3; ++appel) {
    TDoublesServices d(B.Liste());
    DoublesAgissants(d);
    d.EchouerAuAppel(appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Sites->Supprimer(annexe); }), u"refusé") << appel;
    EXPECT_EQ(d.NombreAppels(), appel) << appel;
    EXPECT_EQ(B.EtatComplet(), avant) << appel;
  }
  // A course that may not leave the site: nothing else is asked, nothing
  // changes.
  CoursRefusants.insert(cours);
  TDoublesServices d(B.Liste());
  DoublesAgissants(d);
  try {
    Sites->Supprimer(annexe);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), cSuppressionImpossible);
    EXPECT_EQ(e.GetResultat()->GetMessage(), cSuppressionImpossible);
  }
  EXPECT_EQ(d.NombreAppels(), 0);
  EXPECT_EQ(B.EtatComplet(), avant);
}

TEST_F(SitesEssai, LePrincipalNeSeSupprimePas) {
  const uint32_t salle = Salle(u"P1", Principal);
  CoursSur(Principal);
  Trajet(Principal, Site(u"Annexe"));
  const std::string avant = B.EtatComplet();
  const int32_t appels = Cours.NombreAppels();
  try {
    Sites->Supprimer(Principal);
    ADD_FAILURE() << "aucune exception";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), cArticleParDefaut);
    EXPECT_EQ(e.GetResultat()->GetMessage(), cArticleParDefaut);
  }
  EXPECT_EQ(Cours.NombreAppels(), appels);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_EQ(Lire(XiSalles(), salle).NumeroSite, Principal);
  // Numbers without row: the existence check first.
  EXPECT_THROW(Sites->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Sites->Supprimer(999), EExceptionArticleInexistant);
  EXPECT_EQ(Cours.NombreAppels(), appels);
}

TEST_F(SitesEssai, UnTrajetDUnSiteVersLuiMemeNeBloquePasLaSuppression) {
  const uint32_t annexe = Site(u"Annexe");
  const uint32_t boucle = Trajet(annexe, annexe);
  const uint32_t retour = Trajet(Principal, annexe);
  Sites->Supprimer(annexe);
  EXPECT_FALSE(XiSites().ArticleExiste(annexe));
  EXPECT_FALSE(XiTrajets().ArticleExiste(boucle));
  EXPECT_FALSE(XiTrajets().ArticleExiste(retour));
}

TEST_F(SitesEssai, SuppressionTableauLePrincipalEnEchec) {
  // Option 1: the other site deleted, the main one failed.
  const uint32_t annexe = Site(u"Annexe");
  const uint32_t stade = Site(u"Stade");
  const IPtr<IResultat> resultat =
      Sites->SupprimerTableau(std::vector<uint32_t>{Principal, annexe}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(resultat->GetMessage(), u"Erreur(s) lors de la suppression d'un tableau d'articles");
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{Principal});
  ASSERT_EQ(resultat->NombreResultats(), 1);
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), cArticleParDefaut);
  EXPECT_TRUE(XiSites().ArticleExiste(Principal));
  EXPECT_FALSE(XiSites().ArticleExiste(annexe));
  // Option 0: the first failure goes to the caller, the sites after it
  // stay.
  EXPECT_THROW(Sites->SupprimerTableau(std::vector<uint32_t>{Principal, stade}, OOT_AnnulerSiErreur), EResultat);
  EXPECT_TRUE(XiSites().ArticleExiste(stade));
  // Option 2, all done: the count of deletions.
  const IPtr<IResultat> succes =
      Sites->SupprimerTableau(std::vector<uint32_t>{stade}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(succes));
  EXPECT_FALSE(succes->EstErreur());
  EXPECT_EQ(Partiel(succes)->NombreReussites(), 1);
  EXPECT_FALSE(XiSites().ArticleExiste(stade));
  EXPECT_FALSE(Sites->SupprimerTableau({}, OOT_ContinuerSiErreur));
}

// ---- journeys: creations

TEST_F(SitesEssai, TrajetsDUnNouveauSite) {
  const uint32_t a = Site(u"A");
  const uint32_t b = Site(u"B");
  Trajets->CreerDuSite(b);
  // Two journeys per other site, both ways, pair by pair in the order of
  // the sites.
  EXPECT_EQ(Paires(), (V{Paire(Principal, b), Paire(b, Principal), Paire(a, b), Paire(b, a)}));
  for (const uint32_t numero : NumerosArticles(XiTrajets()))
    EXPECT_TRUE(TypeDuree::EstEgaleAReel(Lire(XiTrajets(), numero).DureeTrajet, 0.0)) << numero;
  // The site must exist.
  const std::string avant = B.Etat({&XiTrajets()});
  EXPECT_THROW(Trajets->CreerDuSite(0), EExceptionArticleInexistant);
  EXPECT_THROW(Trajets->CreerDuSite(999), EExceptionArticleInexistant);
  EXPECT_EQ(B.Etat({&XiTrajets()}), avant);
}

TEST_F(SitesEssai, TrajetsDUnNouveauSitePaireRefuseeDefaite) {
  const uint32_t a = Site(u"A");
  Site(u"B");
  const uint32_t c = Site(u"C");
  // The journey (c, a) exists already: the pair of a is refused at its
  // second journey, whose first is undone; the pair made before stays and
  // the pair of B, after it, is not tried.
  Trajet(c, a, 0.5);
  EXPECT_THROW(Trajets->CreerDuSite(c), Exception);
  EXPECT_EQ(Paires(), (V{Paire(c, a), Paire(Principal, c), Paire(c, Principal)}));
}

TEST_F(SitesEssai, TrajetsDeTousLesSitesDansLOrdre) {
  const uint32_t a = Site(u"A");
  const uint32_t b = Site(u"B");
  Trajets->CreerDesSitesExistants();
  const uint32_t p = Principal;
  ASSERT_LT(p, a);
  ASSERT_LT(a, b);
  EXPECT_EQ(Paires(), (V{Paire(p, a), Paire(p, b), Paire(a, p), Paire(a, b), Paire(b, p), Paire(b, a)}));
  for (const uint32_t numero : NumerosArticles(XiTrajets()))
    EXPECT_TRUE(TypeDuree::EstEgaleAReel(Lire(XiTrajets(), numero).DureeTrajet, 0.0)) << numero;
  // Again: no row is looked for, the first pair is refused at once.
  EXPECT_THROW(Trajets->CreerDesSitesExistants(), Exception);
  EXPECT_EQ(NumerosArticles(XiTrajets()).Length(), 6);
}

TEST_F(SitesEssai, TrajetsDeTousLesSitesSansTransaction) {
  const uint32_t a = Site(u"A");
  const uint32_t b = Site(u"B");
  // (a, p) exists: the two pairs made before it stay, nothing after it is
  // made.
  Trajet(a, Principal);
  EXPECT_THROW(Trajets->CreerDesSitesExistants(), Exception);
  EXPECT_EQ(Paires(), (V{Paire(a, Principal), Paire(Principal, a), Paire(Principal, b)}));
}

TEST_F(SitesEssai, CreationDUnTrajet) {
  const uint32_t a = Site(u"A");
  uint32_t cree = 0;
  Trajets->Creer(a, Principal, TypeDuree::DepuisUnites(15, 1440), cree);
  TypeTrajetSite lu = Lire(XiTrajets(), cree);
  EXPECT_EQ(lu.NumeroSiteA, a);
  EXPECT_EQ(lu.NumeroSiteB, Principal);
  EXPECT_EQ(lu.DureeTrajet.EnUnites(1440), 15);
  TypeTrajetSite modele{};
  modele.NumeroSiteA = Principal;
  modele.NumeroSiteB = a;
  modele.DureeTrajet = TypeDuree::DepuisUnites(20, 1440);
  uint32_t surModele = 0;
  Trajets->CreerSurModele(modele, surModele);
  lu = Lire(XiTrajets(), surModele);
  EXPECT_EQ(lu.DureeTrajet.EnUnites(1440), 20);
  EXPECT_EQ(lu.Ident, modele.Ident);
  // The table refuses a site that does not exist, and the same pair twice.
  const std::string avant = B.Etat({&XiTrajets()});
  uint32_t refuse = 0;
  EXPECT_THROW(Trajets->Creer(a, 999, TypeDuree{}, refuse), Exception);
  EXPECT_THROW(Trajets->Creer(0, a, TypeDuree{}, refuse), Exception);
  EXPECT_THROW(Trajets->Creer(a, Principal, TypeDuree{}, refuse), Exception);
  EXPECT_EQ(B.Etat({&XiTrajets()}), avant);
}

// ---- journeys: changes and deletions

TEST_F(SitesEssai, DureesDeTrajets) {
  const uint32_t a = Site(u"A");
  const uint32_t t1 = Trajet(a, Principal, 0.1);
  const uint32_t t2 = Trajet(Principal, a, 0.2);
  const TypeDuree duree = TypeDuree::DepuisUnites(10, 1440);
  EXPECT_FALSE(Trajets->ModifierDureeTrajetTableau(std::vector<uint32_t>{t1, t2}, duree, OOT_ContinuerSiErreur));
  for (const uint32_t t : {t1, t2}) EXPECT_EQ(Lire(XiTrajets(), t).DureeTrajet.EnUnites(1440), 10) << t;
  Trajets->ModifierDureeTrajet(t2, TypeDuree::DepuisUnites(5, 1440));
  EXPECT_EQ(Lire(XiTrajets(), t2).DureeTrajet.EnUnites(1440), 5);
  // The second of three has no row.
  const IPtr<IResultat> resultat = Trajets->ModifierDureeTrajetTableau(
      std::vector<uint32_t>{t1, 999, t2}, TypeDuree::DepuisUnites(7, 1440), OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{999});
  for (const uint32_t t : {t1, t2}) EXPECT_EQ(Lire(XiTrajets(), t).DureeTrajet.EnUnites(1440), 7) << t;
  EXPECT_THROW(Trajets->ModifierDureeTrajet(0, duree), EExceptionArticleInexistant);
}

TEST_F(SitesEssai, SuppressionsDeTrajets) {
  const uint32_t a = Site(u"A");
  const uint32_t t1 = Trajet(a, Principal);
  const uint32_t t2 = Trajet(Principal, a);
  Trajets->Supprimer(t1);
  EXPECT_FALSE(XiTrajets().ArticleExiste(t1));
  EXPECT_THROW(Trajets->Supprimer(t1), EExceptionArticleInexistant);
  EXPECT_THROW(Trajets->Supprimer(0), EExceptionArticleInexistant);
  const IPtr<IResultat> resultat = Trajets->SupprimerTableau(std::vector<uint32_t>{t1, t2}, OOT_ContinuerSiErreur);
  ASSERT_TRUE(Partiel(resultat));
  EXPECT_EQ(Partiel(resultat)->NombreReussites(), 1);
  EXPECT_EQ(Numeros(Partiel(resultat)->NumerosEnErreur()), std::vector<uint32_t>{t1});
  EXPECT_FALSE(XiTrajets().ArticleExiste(t2));
  const IPtr<IResultat> vide = Trajets->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(Partiel(vide));
  EXPECT_EQ(Partiel(vide)->NombreReussites(), 0);
  EXPECT_FALSE(Trajets->SupprimerTableau({}, OOT_AnnulerSiErreur));
}

}  // namespace ServicesSitesTest
