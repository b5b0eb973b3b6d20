// The course cancellations on a small school base: the direct service's
// rows (creation checks, weeks changed, deletions with the replacement
// requests of the weeks concerned, the one transaction of the array change)
// with a recording double of the label links, and the facade's calls of the
// direct service, over the real one (the rows it leaves) and over a
// recording double (the calls it makes).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AnnulationCours.h"
#include "services/interfaces/ServiceTrv_AnnulationCours_Direct.h"
#include "services/interfaces/ServiceTrv_RelationCoursEtiquette.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_AnnulationCours.h"
#include "services/timetable/ImplServiceTrv_AnnulationCours_Direct.h"
#include "services/timetable/ImplServiceTrv_InfosDemandeRemplacement.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/school-life/TableTrv_AbsenceRessource.h"
#include "tables/timetable/TableTrv_AnnulationCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_InfosDemandeRemplacement.h"

namespace ServicesAnnulationsCoursTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

std::string N(uint32_t ANumero) { return std::to_string(ANumero); }

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (const uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}

// The journal's text of a week set passed as weeks of the year.
std::string Hebdo(std::initializer_list<uint8_t> ASemaines) {
  const TypeDomaineHebdomadaire semaines = Semaines(ASemaines).FSemaines;
  return TDoublesServices::Valeur(&semaines, &TypeInfo_TypeDomaineHebdomadaire);
}
std::string Dom(std::initializer_list<uint8_t> ASemaines) {
  const TypeDomaine semaines = Semaines(ASemaines);
  return TDoublesServices::Valeur(&semaines, &TypeInfo_TypeDomaine);
}

class AnnulationsCours : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    D.Simuler(DescriptionServiceRelationCoursEtiquette);
    CreerService<TServiceInfosDemandeRemplacement>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAnnulationCours>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceAnnulationCoursDirect>(B.Liste(), &B.Base(), B.NetBase());
    Facade = ServicesInvocables::Service<IServiceAnnulationCours>(B.Liste());
    Direct = ServicesInvocables::Service<IServiceAnnulationCoursDirect>(B.Liste());
    for (uint32_t& cours : Cours) {
      TypeCours ligne{};
      ligne.Parente = CoursSimple;
      cours = LigneBrute(*Base().XiCours(), ligne);
    }
    TypeProfesseur professeur{};
    professeur.Nom = u"MARTIN";
    Professeur = LigneBrute(*Base().XiProfesseur(), professeur);
    TypeAbsenceRessource absence{};
    absence.GenreRessource = TypeGenreRessource::Professeur;
    absence.NumeroRessource = Professeur;
    Absence = LigneBrute(*Base().XiAbsenceRessource(), absence);
  }
  void TearDown() override {
    Facade.reset();
    Direct.reset();
  }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiAnnulationCours& Xi() const { return *Base().XiAnnulationCours(); }
  TXiInfosDemandeRemplacement& XiDemandes() const { return *Base().XiInfosDemandeRemplacement(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), &XiDemandes()}); }

  uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours AGenre, uint32_t ACause, const TypeDomaine& ADomaine) {
    uint32_t cree = 0;
    Direct->Creer(ACours, AGenre, ACause, ADomaine, cree);
    EXPECT_NE(cree, 0u);
    return cree;
  }
  uint32_t Demande(uint32_t AAnnulation, uint32_t ASemaine) {
    TypeInfosDemandeRemplacement demande{};
    demande.NumeroAnnulation = AAnnulation;
    demande.SemaineRemplacement = ASemaine;
    demande.NumeroProfesseur = Professeur;
    return LigneBrute(XiDemandes(), demande);
  }
  TypeDomaine DomaineDe(uint32_t AAnnulation) { return Lire(Xi(), AAnnulation).DomaineAnnulation; }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceAnnulationCours> Facade;
  IPtr<IServiceAnnulationCoursDirect> Direct;
  uint32_t Cours[3] = {};
  uint32_t Professeur = 0;
  uint32_t Absence = 0;
};

// ---- The direct service

TEST_F(AnnulationsCours, CreationRefuseeSansRienEcrire) {
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    TypeCauseAnnulationCours Genre;
    uint32_t Cause;
    TypeDomaine Domaine;
    Chaine Message;
  };
  const Cas cas[] = {
      {"cours absent", Cours[2] + 5, cacManuelle, 0, Semaines({3}),
       u"Référence TXiCours " + IntToStr(int32_t(Cours[2] + 5)) + u" invalide lors de : passage en argument"},
      {"cours 0", 0, cacManuelle, 0, Semaines({3}), u"Référence TXiCours 0 invalide lors de : passage en argument"},
      {"absence 0", Cours[0], cacAbsence, 0, Semaines({3}),
       u"Référence TXiAbsenceRessource 0 invalide lors de : passage en argument"},
      {"cause d'une annulation manuelle", Cours[0], cacManuelle, 5, Semaines({3}),
       u"Création annulation cours avec cause invalide"},
      {"cause d'une préventive", Cours[0], cacTemporaire, Absence, Semaines({3}),
       u"Création annulation cours avec cause invalide"},
      {"domaine vide", Cours[0], cacManuelle, 0, DomaineVide, u"Création annulation cours domaine vide"},
      // Weeks outside the school year count for none.
      {"semaines hors de l'année", Cours[0], cacAbsence, Absence, Semaines({0, 53, 55}),
       u"Création annulation cours domaine vide"},
  };
  for (const Cas& c : cas) {
    uint32_t cree = 0;
    EXPECT_EQ(MessageDe([&] { Direct->Creer(c.Cours, c.Genre, c.Cause, c.Domaine, cree); }), c.Message) << c.Nom;
  }
  uint32_t cree = 0;
  EXPECT_THROW(Direct->Creer(Cours[0], cacManuelle, 5, Semaines({3}), cree), EArgumentInvalide);
  EXPECT_THROW(Direct->Creer(Cours[0], cacAbsence, 0, Semaines({3}), cree), EReferenceInvalide);
  EXPECT_EQ(Xi().NbArticles(), 0u);

  const uint32_t a = Annulation(Cours[0], cacAbsence, Absence, Semaines({3, 4}));
  const TypeAnnulationCours annulation = Lire(Xi(), a);
  EXPECT_EQ(annulation.NumeroCours, Cours[0]);
  EXPECT_EQ(annulation.GenreCauseAnnulation, cacAbsence);
  EXPECT_EQ(annulation.NumeroCauseAnnulation, Absence);
  EXPECT_EQ(annulation.DomaineAnnulation, Semaines({3, 4}));
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(AnnulationsCours, SemainesEnleveesEtAjoutees) {
  const uint32_t a = Annulation(Cours[0], cacManuelle, 0, Semaines({3, 4, 5}));
  const uint32_t d4 = Demande(a, 4);
  const uint32_t d5 = Demande(a, 5);
  Direct->ModifierDomaine(a, Semaines({4}), Semaines({9}));
  EXPECT_EQ(DomaineDe(a), Semaines({3, 5, 9}));
  EXPECT_FALSE(XiDemandes().ArticleExiste(d4));
  EXPECT_TRUE(XiDemandes().ArticleExiste(d5));
  EXPECT_EQ(D.Journal(),
            (V{"IServiceRelationCoursEtiquette.AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(" + N(Cours[0]) +
                   "," + Dom({3, 4, 5}) + "," + Dom({3, 5, 9}) + ")",
               "IServiceRelationCoursEtiquette.SupprimerSiCoursNonAnnule(" + N(Cours[0]) + "," + Hebdo({4}) + ")"}));

  // Nothing removed: no request touched; every week removed: the row goes
  // with its requests, and the labels are not extended.
  const uint32_t appels = D.NombreAppels();
  Direct->ModifierDomaine(a, DomaineVide, Semaines({10}));
  EXPECT_EQ(DomaineDe(a), Semaines({3, 5, 9, 10}));
  EXPECT_TRUE(XiDemandes().ArticleExiste(d5));
  Direct->ModifierDomaine(a, Semaines({3, 5, 9, 10}), DomaineVide);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_EQ(XiDemandes().NbArticles(), 0u);
  EXPECT_EQ(D.Journal().back(), "IServiceRelationCoursEtiquette.SupprimerSiCoursNonAnnule(" + N(Cours[0]) + "," +
                                    Hebdo({3, 5, 9, 10}) + ")");
  EXPECT_EQ(D.NombreAppels(), appels + 3);
  EXPECT_THROW(Direct->ModifierDomaine(a, Semaines({1}), DomaineVide), EExceptionArticleInexistant);
  EXPECT_THROW(Direct->ModifierDomaine(0, Semaines({1}), DomaineVide), EExceptionArticleInexistant);
}

// A cancellation whose weeks all go takes every request it holds, those of
// a week outside the school year too (no week set can name them), whichever
// way it is emptied; a request of another cancellation stays.
TEST_F(AnnulationsCours, VideeElleEmporteSesDemandesHorsDeLAnnee) {
  using TVider = std::function<void(uint32_t)>;
  const struct {
    const char* nom;
    TVider vider;
  } cas[] = {
      {"ModifierDomaine", [&](uint32_t A) { Direct->ModifierDomaine(A, Semaines({5}), DomaineVide); }},
      {"ModifierDomaineTableau",
       [&](uint32_t A) {
         EXPECT_EQ(Direct->ModifierDomaineTableau({A}, Semaines({5}), DomaineVide, OOT_AnnulerSiErreur), nullptr);
       }},
      {"EnleverPourLeCours", [&](uint32_t) { Facade->EnleverPourLeCours(Cours[2], cacManuelle, 0, Semaines({5})); }},
      {"SupprimerToutesSurDomaine", [&](uint32_t) { Facade->SupprimerToutesSurDomaine(Semaines({5})); }},
  };
  const uint32_t autre = Annulation(Cours[1], cacManuelle, 0, Semaines({6}));
  const uint32_t gardee = Demande(autre, 6);
  for (const auto& c : cas) {
    const uint32_t a = Annulation(Cours[2], cacManuelle, 0, Semaines({5}));
    for (const uint32_t semaine : {5u, 0u, 53u, 300u}) Demande(a, semaine);
    EXPECT_EQ(MessageDe([&] { c.vider(a); }), u"(aucune exception)") << c.nom;
    EXPECT_FALSE(Xi().ArticleExiste(a)) << c.nom;
    EXPECT_EQ(XiDemandes().NbArticles(), 1u) << c.nom;
    EXPECT_TRUE(XiDemandes().ArticleExiste(gardee)) << c.nom;
    EXPECT_TRUE(Xi().ArticleExiste(autre)) << c.nom;
  }
}

TEST_F(AnnulationsCours, LesLiensQuiEchouentDefontTout) {
  // The first, then the second label call fails: the requests and the row
  // stay as they were.
  const uint32_t a = Annulation(Cours[0], cacManuelle, 0, Semaines({3, 4}));
  Demande(a, 4);
  const std::string avant = Etat();
  for (int32_t rang : {1, 2}) {
    D.EchouerAuAppel(D.NombreAppels() + rang, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Direct->ModifierDomaine(a, Semaines({4}), Semaines({7})); }), u"refusé") << rang;
    EXPECT_EQ(Etat(), avant) << rang;
    D.EchouerAuAppel(0, {});
  }
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { Direct->Supprimer(a); }), u"refusé");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(AnnulationsCours, SuppressionAvecSesDemandes) {
  const uint32_t a = Annulation(Cours[1], cacAbsence, Absence, Semaines({6, 7}));
  const uint32_t b = Annulation(Cours[1], cacManuelle, 0, Semaines({6}));
  Demande(a, 6);
  Demande(a, 7);
  const uint32_t autre = Demande(b, 6);
  Direct->Supprimer(a);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_EQ(XiDemandes().NbArticles(), 1u);
  EXPECT_TRUE(XiDemandes().ArticleExiste(autre));
  EXPECT_EQ(D.Journal(),
            V{"IServiceRelationCoursEtiquette.SupprimerSiCoursNonAnnule(" + N(Cours[1]) + "," + Hebdo({6, 7}) + ")"});
  EXPECT_THROW(Direct->Supprimer(a), EExceptionArticleInexistant);
  EXPECT_THROW(Direct->Supprimer(0), EExceptionArticleInexistant);

  // The array form: no success counted, reported as a modification.
  EXPECT_EQ(Direct->SupprimerTableau({b}, OOT_ContinuerSiErreur), nullptr);
  EXPECT_EQ(Xi().NbArticles(), 0u);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Direct->SupprimerTableau({b}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{b});
  EXPECT_EQ(partiel->GetMessage(), u"Erreur(s) lors de la modification d'un tableau d'articles");
}

TEST_F(AnnulationsCours, TableauDeModificationsToutOuRien) {
  const uint32_t a = Annulation(Cours[0], cacManuelle, 0, Semaines({3, 4}));
  const uint32_t b = Annulation(Cours[1], cacManuelle, 0, Semaines({4, 5}));
  const std::string avant = Etat();
  // The third has no row: under OOT_AnnulerSiErreur the first two are undone.
  EXPECT_THROW(Direct->ModifierDomaineTableau({a, b, b + 10}, Semaines({4}), DomaineVide, OOT_AnnulerSiErreur),
               EResultat);
  EXPECT_EQ(Etat(), avant);
  // Under OOT_ContinuerSiErreur the others go through; no success counted.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Direct->ModifierDomaineTableau({a, b + 10, b}, Semaines({4}), DomaineVide, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{b + 10});
  EXPECT_EQ(DomaineDe(a), Semaines({3}));
  EXPECT_EQ(DomaineDe(b), Semaines({5}));
  EXPECT_EQ(Direct->ModifierDomaineTableau({}, Semaines({4}), DomaineVide, OOT_AnnulerSiErreur), nullptr);
}

TEST_F(AnnulationsCours, EnregistrementSiAbsentEtFacadeLocale) {
  // A list that already holds the interface keeps it.
  TListeProxiesServicesInvocables liste;
  TDoublesServices doubles(&liste);
  doubles.Simuler(DescriptionServiceAnnulationCoursDirect);
  const IPtr<IServiceAnnulationCoursDirect> avant = ServicesInvocables::Service<IServiceAnnulationCoursDirect>(&liste);
  CreerService<TServiceAnnulationCoursDirect>(&liste, &B.Base(), B.NetBase());
  EXPECT_EQ(ServicesInvocables::Service<IServiceAnnulationCoursDirect>(&liste).get(), avant.get());
  liste.Vider();
  // The facade is local only.
  const IPtr<IProxyServiceInvocable> proxy =
      InterfaceComme<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceAnnulationCours::IID));
  EXPECT_EQ(proxy->GetTypesClient(), int32_t(0x80000000u));
}

// ---- The facade over the direct service

TEST_F(AnnulationsCours, AjouterPuisEnleverPourLeCours) {
  Facade->AjouterPourLeCours(Cours[0], cacAbsence, Absence, Semaines({3}));
  Facade->AjouterPourLeCours(Cours[0], cacAbsence, Absence, Semaines({4}));
  ASSERT_EQ(Xi().NbArticles(), 1u);
  const uint32_t a = Xi().NumeroAnnulation(Cours[0], cacAbsence, Absence);
  EXPECT_EQ(DomaineDe(a), Semaines({3, 4}));
  // Weeks outside the year add nothing.
  Facade->AjouterPourLeCours(Cours[1], cacManuelle, 0, Semaines({0, 54}));
  EXPECT_EQ(Xi().NbArticles(), 1u);

  Demande(a, 3);
  Demande(a, 4);
  Facade->EnleverPourLeCours(Cours[0], cacAbsence, Absence, Semaines({3, 4}));
  EXPECT_EQ(Xi().NbArticles(), 0u);
  EXPECT_EQ(XiDemandes().NbArticles(), 0u);
  // No cancellation for that cause: nothing, no call.
  const uint32_t appels = D.NombreAppels();
  Facade->EnleverPourLeCours(Cours[0], cacAbsence, Absence, Semaines({3}));
  EXPECT_EQ(D.NombreAppels(), appels);
}

TEST_F(AnnulationsCours, PreventivesEtSemainesEffacees) {
  Facade->DeclarerPreventive(Cours[2], Semaines({8, 9}));
  Facade->DeclarerPreventive(Cours[0], Semaines({2}));
  const uint32_t manuelle = Annulation(Cours[1], cacManuelle, 0, Semaines({8, 12}));
  const uint32_t preventive = Xi().NumeroAnnulation(Cours[2], cacTemporaire, 0);
  ASSERT_NE(preventive, 0u);
  EXPECT_EQ(DomaineDe(preventive), Semaines({8, 9}));

  // Week 8 cleared everywhere: the preventive of course 2 keeps week 9.
  Facade->SupprimerToutesSurDomaine(Semaines({8}));
  EXPECT_EQ(DomaineDe(preventive), Semaines({9}));
  EXPECT_EQ(DomaineDe(manuelle), Semaines({12}));

  const size_t debut = D.Journal().size();
  Facade->SupprimerPreventives();
  EXPECT_EQ(Xi().NbArticles(), 1u);
  EXPECT_TRUE(Xi().ArticleExiste(manuelle));
  // After the direct service's own label calls, those of the courses, in
  // ascending order, over all the preventive weeks.
  const V journal(D.Journal().end() - 2, D.Journal().end());
  EXPECT_GT(D.Journal().size(), debut + 2);
  EXPECT_EQ(journal,
            (V{"IServiceRelationCoursEtiquette.SupprimerSiCoursNonAnnule(" + N(Cours[0]) + "," + Hebdo({2, 9}) + ")",
               "IServiceRelationCoursEtiquette.SupprimerSiCoursNonAnnule(" + N(Cours[2]) + "," + Hebdo({2, 9}) + ")"}));
}

// ---- The facade over a recording double

TEST_F(AnnulationsCours, AppelsDeLaFacade) {
  D.Simuler(DescriptionServiceAnnulationCoursDirect);
  const uint32_t a = LigneBrute(Xi(), TypeAnnulationCours{0, Cours[0], cacManuelle, 0, Semaines({5})});
  const uint32_t p = LigneBrute(Xi(), TypeAnnulationCours{0, Cours[1], cacTemporaire, 0, Semaines({6})});
  Facade->AjouterPourLeCours(Cours[0], cacManuelle, 0, Semaines({7}));
  Facade->AjouterPourLeCours(Cours[2], cacAbsence, Absence, Semaines({7}));
  Facade->AjouterPourLeCours(Cours[2], cacAbsence, Absence, DomaineVide);
  Facade->EnleverPourLeCours(Cours[0], cacManuelle, 0, Semaines({5}));
  Facade->DeclarerPreventive(Cours[1], Semaines({8}));
  Facade->SupprimerToutesSurDomaine(Semaines({5, 6}));
  Facade->SupprimerPreventives();
  const std::string direct = "IServiceAnnulationCoursDirect.";
  const std::string vide = Dom({});
  const std::string toutes =
      Dom({1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52});
  EXPECT_EQ(D.Journal(),
            (V{direct + "ModifierDomaine(" + N(a) + "," + vide + "," + Dom({7}) + ")",
               direct + "Creer(" + N(Cours[2]) + ",0," + N(Absence) + "," + Dom({7}) + ")",
               direct + "ModifierDomaine(" + N(a) + "," + Dom({5}) + "," + vide + ")",
               direct + "ModifierDomaine(" + N(p) + "," + vide + "," + Dom({8}) + ")",
               direct + "ModifierDomaineTableau([" + N(a) + "," + N(p) + "]," + Dom({5, 6}) + "," + vide + ",0)",
               direct + "ModifierDomaineTableau([" + N(p) + "]," + toutes + "," + vide + ",0)",
               "IServiceRelationCoursEtiquette.SupprimerSiCoursNonAnnule(" + N(Cours[1]) + "," + Hebdo({6}) + ")"}));

  // Without any preventive cancellation: an empty array change, nothing else.
  ASSERT_TRUE(Xi().Supprimer(p));
  const size_t avant = D.Journal().size();
  Facade->SupprimerPreventives();
  EXPECT_EQ(V(D.Journal().begin() + avant, D.Journal().end()),
            V{direct + "ModifierDomaineTableau([]," + toutes + "," + vide + ",0)"});
}

}  // namespace ServicesAnnulationsCoursTest
