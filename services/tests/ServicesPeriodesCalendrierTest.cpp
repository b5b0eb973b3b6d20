// The calendar periods' service on a small school base: the real
// alternations' service, and recording doubles for the links (doing what
// the links' service promises to the rows: a deletion recomputes the
// alternation's weeks), the parent-meeting sessions and the courses; the
// links' own service where the three tables must stay together.
// Creation with and without a calendar, the guarded one-field changes, the
// deletion that hands the sessions to the full-year period and gives a
// predefined alternation left without weeks its year back, the change of
// alternation (links, weeks, frequencies and courses, in one calendar and
// in two), the copy that takes a period's other calendars, the weekly
// periods brought in line with a new holiday week, the change of weeks
// with the alternations' runs, the colours, and the rollbacks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "queries/Requetes_Domaines.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/interfaces/ServiceTrv_SessionRencontre.h"
#include "services/interfaces/TypesServices.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Alternance.h"
#include "services/timetable/ImplServiceTrv_PeriodeCalendrier.h"
#include "services/timetable/ImplServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace ServicesPeriodesCalendrierTest {

using DoublesServicesEssai::Tableau;
using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;

using CalendriersEssai::Dom;
using CalendriersEssai::N;
using CalendriersEssai::Semaines;

const TypeChoixFrequencePlace cH{TypeFrequencePlace::H};
const TypeChoixFrequencePlace cQZ1{TypeFrequencePlace::QZ1};
const std::string cLiens = "IServiceRelationAlternancePeriodeCalendrierCalendrier.";

class Periodes : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    for (const TDescriptionService* description : {&DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier,
                                                   &DescriptionServiceSessionRencontre, &DescriptionServiceCours})
      Simuler(*description);
    Agir(cLiens + "Creer", [this](void* const* A) {
      TypeRelationAlternancePeriodeCalendrierCalendrier lien;
      Liens().InitialiserArticle(lien);
      lien.OrigineCreation = ArgumentService<TypeOrigineCreationRAPCC>(A, 0);
      lien.NumeroAlternance = ArgumentService<uint32_t>(A, 1);
      lien.NumeroPeriodeCalendrier = ArgumentService<uint32_t>(A, 2);
      lien.NumeroCalendrier = ArgumentService<uint32_t>(A, 3);
      ArgumentService<uint32_t>(A, 4) = Liens().Creer(lien);
    });
    Agir(cLiens + "Supprimer", [this](void* const* A) { SupprimerLien(ArgumentService<uint32_t>(A, 0)); });
    Agir(cLiens + "SupprimerTableau", [this](void* const* A) {
      for (const uint32_t lien : Tableau(A, 1)) SupprimerLien(lien);
    });
    Agir(cLiens + "ModifierPeriodeCalendrierTableau", [this](void* const* A) {
      for (const uint32_t lien : Tableau(A, 1))
        Changer(Liens(), lien, [&](auto& L) { L.NumeroPeriodeCalendrier = ArgumentService<uint32_t>(A, 2); });
    });
    Agir("IServiceSessionRencontre.ModifierPeriodeCalendrierTableau", [this](void* const* A) {
      for (const uint32_t session : Tableau(A, 1))
        Changer(*Base().XiSessionRencontre(), session,
                [&](TypeSessionRencontre& S) { S.NumeroPeriodeCalendrier = ArgumentService<uint32_t>(A, 2); });
    });
    Agir("IServiceCours.ModifierAlternance", [this](void* const* A) {
      for (const uint32_t cours : Tableau(A, 1))
        Changer(*Base().XiCours(), cours, [&](TypeCours& C) { C.NumeroAlternance = ArgumentService<uint32_t>(A, 2); });
    });
    CreerService<TServiceAlternance>(B.Liste(), &B.Base(), B.NetBase());
    Impl = CreerService<TServicePeriodeCalendrier>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServicePeriodeCalendrier>(B.Liste());

    // The rows every base starts with: the empty and the yearly
    // alternations over the full-year period, outside any calendar.
    Vide = Alternance(u"", 0, DomaineComplet, OCA_Vide);
    H = Alternance(u"H", 1, DomaineComplet, OCA_Pre_H);
    Q1 = Alternance(u"Q1", 1, DomaineComplet, OCA_Pre_Q1, cQZ1);
    AnneeComplete();
    LienVide(OCRAPCC_Utilisateur);
    Lier(H, Annee, 0);
    Lier(Q1, Annee, 0);
  }
  void TearDown() override { Service.reset(); }

  TXiPeriodeCalendrier& Xi() const { return *Base().XiPeriodeCalendrier(); }
  TXiAlternance& Alternances() const { return *Base().XiAlternance(); }
  TXiRelationAlternancePeriodeCalendrierCalendrier& Liens() const {
    return *Base().XiRelationAlternancePeriodeCalendrierCalendrier();
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Xi(), &Alternances(), &Liens(), Base().XiCours(), Base().XiSessionRencontre()});
  }

  // Each of the next ANombre calls of the doubles failing in turn: the call
  // raises with AMessage (of the failing call's rank) and every row is as
  // it was.
  void VerifierAnnulations(int32_t ANombre, const std::function<void()>& AAppel,
                           const std::function<Chaine(int32_t)>& AMessage) {
    for (int32_t echec = 1; echec <= ANombre; ++echec) {
      const std::string avant = Etat();
      D.EchouerAuAppel(D.NombreAppels() + echec, [] { throw Exception(u"refusé"); });
      EXPECT_EQ(MessageDe(AAppel), AMessage(echec)) << echec;
      D.EchouerAuAppel(0, {});
      EXPECT_EQ(Etat(), avant) << echec;
    }
  }

  // The links' service's deletion: the row, then the alternation's weeks.
  void SupprimerLien(uint32_t ALien) {
    const uint32_t alternance = Lire(Liens(), ALien).NumeroAlternance;
    ASSERT_TRUE(Liens().Supprimer(ALien));
    TypeDomaine domaine = DomaineVide;
    if (alternance != Vide) Liens().DomaineDAlternance(alternance, domaine);
    Changer(Alternances(), alternance, [&](TypeAlternance& A) { A.DomaineAlternance = domaine; });
  }

  // A calendar with its yearly link to the empty alternation.
  uint32_t Calendrier(uint32_t ARang, TypeModeleCalendrier AModele = TypeModeleCalendrier::Personnalise) {
    const uint32_t numero = TCalendriersEssai::Calendrier(AModele, ARang);
    Lier(Vide, Annee, numero);
    return numero;
  }
  // P (weeks 1 to 10) follows Y in C1 (its only link there); X runs over P2
  // (weeks 20 to 30) outside any calendar and in C2; courses follow Y over
  // P's weeks and other weeks in C1, and X over its weeks in C2.
  struct AutreAlternance {
    uint32_t C1, C2, P, Y, X, LienY, LienX0, LienX2, SuitY, SuitYAutresSemaines, SuitX;
  };
  AutreAlternance PreparerAutreAlternance() {
    AutreAlternance e{};
    e.C1 = Calendrier(1);
    e.C2 = Calendrier(2);
    e.P = Periode(u"P", Semaines(1, 10));
    const uint32_t p2 = Periode(u"P2", Semaines(20, 30));
    e.Y = Alternance(u"Y", 10, Semaines(1, 10));
    e.X = Alternance(u"X", 11, Semaines(20, 30), OCA_Utilisateur, cQZ1);
    Lier(Vide, e.P, e.C1);
    e.LienY = Lier(e.Y, e.P, e.C1);
    e.LienX0 = Lier(e.X, p2, 0);
    e.LienX2 = Lier(e.X, p2, e.C2);
    e.SuitY = Cours(e.C1, e.Y, Semaines(1, 10));
    e.SuitYAutresSemaines = Cours(e.C1, e.Y, Semaines(1, 9));
    e.SuitX = Cours(e.C2, e.X, Semaines(20, 30));
    return e;
  }
  uint32_t AlternanceDe(uint32_t ACours) const { return Lire(*Base().XiCours(), ACours).NumeroAlternance; }
  std::vector<uint32_t> LiensDePeriode(uint32_t APeriode) const {
    return Numeros(Liens().NumerosRelationsPeriodesDePeriode(APeriode));
  }

  IPtr<IServicePeriodeCalendrier> Service;
  // The helpers the other methods share; the list keeps the object.
  TServicePeriodeCalendrier* Impl = nullptr;
  uint32_t Q1 = 0;
};

TEST_F(Periodes, CreationSansOuAvecCalendrier) {
  const uint32_t c = Calendrier(1);
  uint32_t seule = 0, liee = 0;
  Service->Creer(OCPC_Utilisateur, u"P", Semaines(1, 10), 0, seule);
  EXPECT_TRUE(LiensDePeriode(seule).empty());
  EXPECT_TRUE(D.Journal().empty());
  const TypePeriodeCalendrier lue = Lire(Xi(), seule);
  EXPECT_EQ(lue.Libelle, u"P");
  EXPECT_EQ(lue.DomainePeriode, Semaines(1, 10));
  EXPECT_EQ(lue.Couleur, cCouleurPeriodeCalendrierParDefaut);

  Service->Creer(OCPC_Expl_Trimestriel, u"T1", Semaines(1, 12), c, liee);
  ASSERT_EQ(LiensDePeriode(liee).size(), 1u);
  const auto lien = Lire(Liens(), LiensDePeriode(liee)[0]);
  EXPECT_EQ(lien.NumeroAlternance, Vide);
  EXPECT_EQ(lien.NumeroCalendrier, c);
  EXPECT_EQ(lien.OrigineCreation, OCRAPCC_Pre_AltVidePeriode);
  EXPECT_EQ(D.Journal(), (V{cLiens + "Creer(3," + N(Vide) + "," + N(liee) + "," + N(c) + ")"}));
  EXPECT_EQ(Lire(Xi(), liee).OrigineCreation, OCPC_Expl_Trimestriel);
}

TEST_F(Periodes, CreationSurModele) {
  const uint32_t c = Calendrier(1);
  TypePeriodeCalendrier modele = Lire(Xi(), Annee);
  modele.OrigineCreation = OCPC_Utilisateur;
  modele.Libelle = u"Copie";
  modele.Couleur = 77;
  const std::string avant = Etat();
  uint32_t cree = 0;
  EXPECT_THROW(Service->CreerSurModele(modele, c + 10, cree), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
  Service->CreerSurModele(modele, c, cree);
  EXPECT_EQ(Lire(Xi(), cree).Libelle, u"Copie");
  EXPECT_EQ(Lire(Xi(), cree).Couleur, 77);
  EXPECT_EQ(Lire(Liens(), LiensDePeriode(cree).at(0)).NumeroAlternance, Vide);
  // The link refused: the period goes too.
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  modele.Libelle = u"Autre";
  EXPECT_EQ(MessageDe([&] { Service->CreerSurModele(modele, c, cree); }), u"refusé");
  EXPECT_EQ(Xi().NumeroPeriodeDeDomaineEtLibelle(DomaineComplet, u"Autre"), 0u);
}

TEST_F(Periodes, ChampsGardes) {
  const uint32_t p = Periode(u"P", Semaines(1, 4));
  const std::vector<std::function<void(uint32_t)>> modifications = {
      [&](uint32_t n) { Service->ModifierOrigineCreation(n, OCPC_Expl_Hebdo); },
      [&](uint32_t n) { Service->ModifierLibelle(n, u"Q"); },
      [&](uint32_t n) { Service->ModifierDomaine(n, Semaines(2, 3)); },
      [&](uint32_t n) { Service->ModifierAbreviation(n, u"q"); },
      [&](uint32_t n) { Service->ModifierLibelleRacine(n, u"R"); },
      [&](uint32_t n) { Service->ModifierCouleur(n, 255); },
      [&](uint32_t n) { Service->ModifierEstCloturee(n, true); },
  };
  for (size_t i = 0; i < modifications.size(); ++i) {
    EXPECT_THROW(modifications[i](0), EExceptionArticleInexistant) << i;
    EXPECT_THROW(modifications[i](Annee), EResultat) << i;
    modifications[i](p);
  }
  const TypePeriodeCalendrier lue = Lire(Xi(), p);
  EXPECT_EQ(lue.OrigineCreation, OCPC_Expl_Hebdo);
  EXPECT_EQ(lue.Libelle, u"Q");
  EXPECT_EQ(lue.DomainePeriode, Semaines(2, 3));
  EXPECT_EQ(lue.Abreviation, u"q");
  EXPECT_EQ(lue.LibelleRacine, u"R");
  EXPECT_EQ(lue.Couleur, 255);
  EXPECT_TRUE(lue.EstCloturee);
  EXPECT_EQ(Lire(Xi(), Annee).Libelle, u"Année complète");

  const uint32_t p2 = Periode(u"P2", Semaines(5, 6));
  const IPtr<IResultat> r = Service->ModifierEstClotureeTableau({p, Annee, p2}, false, OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Partiel(r)->NombreReussites(), 2);
  EXPECT_EQ(Numeros(Partiel(r)->NumerosEnErreur()), (std::vector<uint32_t>{Annee}));
  EXPECT_FALSE(Lire(Xi(), p).EstCloturee);
}

TEST_F(Periodes, CouleurSelonFrequence) {
  const uint32_t vide = Periode(u"Vide", DomaineVide, u"", 10);
  const uint32_t dedans = Periode(u"Dedans", Semaines(3, 4), u"", 10);
  const uint32_t debord = Periode(u"Débord", Semaines(3, 9), u"", 10);
  const uint32_t autreCouleur = Periode(u"Autre", Semaines(3, 4), u"", 11);
  const IPtr<IResultat> r = Service->ActualiserCouleurSurModificationCouleurFrequenceTableau(
      {vide, dedans, debord, autreCouleur}, Semaines(1, 8), 10, 20, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_EQ(Partiel(r)->NombreReussites(), 4);
  // The empty set lies within any set of weeks.
  EXPECT_EQ(Lire(Xi(), vide).Couleur, 20);
  EXPECT_EQ(Lire(Xi(), dedans).Couleur, 20);
  EXPECT_EQ(Lire(Xi(), debord).Couleur, 10);
  EXPECT_EQ(Lire(Xi(), autreCouleur).Couleur, 11);
}

TEST_F(Periodes, SuppressionSessionsEtAlternancePredefinieRetablie) {
  const uint32_t c1 = Calendrier(1);
  const uint32_t c2 = Calendrier(2);
  const uint32_t p = Periode(u"P", Semaines(1, 10));
  // Q1 was made this period's alone: no week of its own left after it.
  for (const uint32_t lien : Numeros(Liens().NumerosRelationsPeriodesDAlternance(Q1))) Liens().Supprimer(lien);
  Changer(Alternances(), Q1, [&](TypeAlternance& A) {
    A.DomaineAlternance = Semaines(1, 10);
    A.ChoixFrequence = cH;
  });
  const uint32_t lienQ1 = Lier(Q1, p, c1);
  const uint32_t lienVide = Lier(Vide, p, c1);
  TypeSessionRencontre session{};
  session.NumeroPeriodeCalendrier = p;
  const uint32_t s = LigneBrute(*Base().XiSessionRencontre(), session);

  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(Annee), EResultat);
  // A failure anywhere undoes the whole deletion.
  // From the third call on, the failure reaches the deletion through the
  // array form over the alternations, as its partial result.
  VerifierAnnulations(
      5, [&] { Service->Supprimer(p); },
      [](int32_t AEchec) {
        return Chaine(AEchec <= 2 ? u"refusé" : u"Erreur(s) lors de la modification d'un tableau d'articles");
      });
  const size_t debut = D.Journal().size();
  Service->Supprimer(p);
  EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(debut), D.Journal().end()),
            (V{"IServiceSessionRencontre.ModifierPeriodeCalendrierTableau([" + N(s) + "]," + N(Annee) + ",0)",
               cLiens + "SupprimerTableau([" + N(lienQ1) + "," + N(lienVide) + "],0)",
               cLiens + "Creer(4," + N(Q1) + "," + N(Annee) + ",0)",
               cLiens + "Creer(4," + N(Q1) + "," + N(Annee) + "," + N(c1) + ")",
               cLiens + "Creer(4," + N(Q1) + "," + N(Annee) + "," + N(c2) + ")"}));
  EXPECT_FALSE(Xi().ArticleExiste(p));
  EXPECT_EQ(Lire(*Base().XiSessionRencontre(), s).NumeroPeriodeCalendrier, Annee);
  const TypeAlternance q1 = Lire(Alternances(), Q1);
  EXPECT_EQ(q1.DomaineAlternance, DomaineComplet);
  EXPECT_EQ(q1.ChoixFrequence, cQZ1);
  for (const uint32_t calendrier : {0u, c1, c2}) EXPECT_NE(Liens().NumeroRelation(Q1, Annee, calendrier), 0u);
  // The empty alternation is no predefined code: its weeks stay as they are.
  EXPECT_EQ(Lire(Alternances(), Vide).DomaineAlternance, DomaineVide);
}

TEST_F(Periodes, ModifierAlternanceVersLaCouranteNeChangeRien) {
  const uint32_t c = Calendrier(1);
  const uint32_t p = Periode(u"P", Semaines(1, 10));
  const uint32_t y = Alternance(u"Y", 10, Semaines(1, 10));
  Lier(Vide, p, c);
  Lier(y, p, c);
  Cours(c, y, Semaines(1, 10));
  ASSERT_EQ(Liens().AlternanceDePeriode(p, c), y);
  const std::string avant = Etat();
  Service->ModifierAlternance(p, y);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
  EXPECT_THROW(Service->ModifierAlternance(p, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierAlternance(0, y), EExceptionArticleInexistant);
}

TEST_F(Periodes, ModifierAlternanceLiensDomaineFrequencesEtCours) {
  const AutreAlternance e = PreparerAutreAlternance();
  const uint32_t p = e.P, x = e.X, y = e.Y, c1 = e.C1;
  const uint32_t lienY = e.LienY, lienX0 = e.LienX0, lienX2 = e.LienX2;
  const uint32_t suitY = e.SuitY, suitYAutresSemaines = e.SuitYAutresSemaines, suitX = e.SuitX;

  // A failure anywhere undoes the whole change.
  VerifierAnnulations(
      6, [&] { Service->ModifierAlternance(p, x); }, [](int32_t) { return Chaine(u"refusé"); });
  const size_t debut = D.Journal().size();
  Service->ModifierAlternance(p, x);
  const std::string tout = Dom(DomaineComplet);
  EXPECT_EQ(V(D.Journal().begin() + static_cast<std::ptrdiff_t>(debut), D.Journal().end()),
            (V{cLiens + "Supprimer(" + N(lienY) + ")", cLiens + "SupprimerTableau([" + N(lienX0) + "],0)",
               cLiens + "SupprimerTableau([" + N(lienX2) + "],0)",
               "IServiceCours.ModifierAlternance([" + N(suitX) + "]," + N(Vide) + "," + tout + ")",
               cLiens + "Creer(0," + N(x) + "," + N(p) + "," + N(c1) + ")",
               "IServiceCours.ModifierAlternance([" + N(suitY) + "]," + N(x) + "," + tout + ")"}));
  EXPECT_EQ(Liens().AlternanceDePeriode(p, c1), x);
  const TypeAlternance lue = Lire(Alternances(), x);
  EXPECT_EQ(lue.DomaineAlternance, Semaines(1, 10));
  EXPECT_EQ(lue.ChoixFrequence, cH);
  EXPECT_EQ(AlternanceDe(suitY), x);
  EXPECT_EQ(AlternanceDe(suitYAutresSemaines), y);
  EXPECT_EQ(AlternanceDe(suitX), Vide);
}

TEST_F(Periodes, ModifierAlternanceDansDeuxCalendriersGardeLesCoursDuPremier) {
  const uint32_t c1 = Calendrier(1);
  const uint32_t c2 = Calendrier(2);
  const uint32_t p = Periode(u"P", Semaines(1, 10));
  const uint32_t y1 = Alternance(u"Y1", 10, Semaines(1, 10));
  const uint32_t y2 = Alternance(u"Y2", 10, Semaines(1, 10));
  const uint32_t x = Alternance(u"X", 10, DomaineVide);
  Lier(y1, p, c1);
  Lier(y2, p, c2);
  const uint32_t k1 = Cours(c1, y1, Semaines(1, 10));
  const uint32_t k2 = Cours(c2, y2, Semaines(1, 10));
  Service->ModifierAlternance(p, x);
  EXPECT_EQ(Liens().AlternanceDePeriode(p, c1), x);
  EXPECT_EQ(Liens().AlternanceDePeriode(p, c2), x);
  EXPECT_EQ(AlternanceDe(k1), x);
  EXPECT_EQ(AlternanceDe(k2), x);
}

TEST_F(Periodes, CoursAutomatiquesRendusALAlternancePredefinie) {
  const auto cours = [&](Boolean AAutomatique, TypeGenrePeriode AGenre, const TypeDomaine& APotentiel) {
    const uint32_t numero = Cours(0, Vide, APotentiel);
    Changer(*Base().XiCours(), numero, [&](TypeCours& C) {
      C.AlternanceAutomatique = AAutomatique;
      C.Periode = AGenre;
    });
    return numero;
  };
  const uint32_t semaineA = cours(true, TypeGenrePeriode::SemaineA, DomaineComplet);
  const uint32_t manuel = cours(false, TypeGenrePeriode::SemaineA, DomaineComplet);
  const uint32_t semaineB = cours(true, TypeGenrePeriode::SemaineB, DomaineComplet);
  const uint32_t partiel = cours(true, TypeGenrePeriode::SemaineA, Semaines(1, 10));
  // A user alternation with fortnight 1 is no predefined one: nothing.
  Impl->ReaffecterCoursAlternanceAutomatique(Alternance(u"U", 1, DomaineComplet, OCA_Utilisateur, cQZ1));
  Impl->ReaffecterCoursAlternanceAutomatique(Q1);
  EXPECT_EQ(D.Journal(),
            (V{"IServiceCours.ModifierAlternance([" + N(semaineA) + "]," + N(Q1) + "," + Dom(DomaineComplet) + ")"}));
  for (const uint32_t reste : {manuel, semaineB, partiel}) EXPECT_EQ(AlternanceDe(reste), Vide);
}

TEST_F(Periodes, DetacherDesAutresCalendriers) {
  const uint32_t c1 = Calendrier(1);
  const uint32_t c2 = Calendrier(2);
  const uint32_t c3 = Calendrier(3);
  const uint32_t seule = Periode(u"Seule", Semaines(1, 5));
  Lier(Vide, seule, c1);
  const uint32_t p = Periode(u"Lib", Semaines(1, 10));
  Lier(Vide, p, c1);
  const uint32_t lien2 = Lier(Vide, p, c2);
  const std::string avant = Etat();
  Service->DetacherDesAutresCalendriers(seule, c1);
  Service->DetacherDesAutresCalendriers(p, c3);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());

  // The names Lib_1 and Lib_1_2 are taken over the same weeks; Lib_2 over
  // other weeks does not matter.
  Periode(u"Lib_1", Semaines(1, 10));
  Periode(u"Lib_1_2", Semaines(1, 10));
  Periode(u"Lib_1_2_3", Semaines(1, 11));
  Service->DetacherDesAutresCalendriers(p, c1);
  const uint32_t copie = Xi().NumeroPeriodeDeDomaineEtLibelle(Semaines(1, 10), u"Lib_1_2_3");
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(D.Journal(), (V{cLiens + "ModifierPeriodeCalendrierTableau([" + N(lien2) + "]," + N(copie) + ",0)"}));
  EXPECT_EQ(Numeros(Liens().NumerosCalendriersDePeriode(p)), (std::vector<uint32_t>{c1}));
  EXPECT_EQ(Numeros(Liens().NumerosCalendriersDePeriode(copie)), (std::vector<uint32_t>{c2}));
}

// The same over the links' own service, for the rows the three tables keep
// together.
class PeriodesEtLiens : public Periodes {
 protected:
  void SetUp() override {
    Periodes::SetUp();
    CreerService<TServiceRelationAlternancePeriodeCalendrierCalendrier>(B.Liste(), &B.Base(), B.NetBase());
  }
};

TEST_F(PeriodesEtLiens, SuppressionRendAQ1SonAnnee) {
  const uint32_t c1 = Calendrier(1);
  const uint32_t c2 = Calendrier(2);
  const uint32_t p = Periode(u"P", Semaines(1, 10));
  for (const uint32_t lien : Numeros(Liens().NumerosRelationsPeriodesDAlternance(Q1))) Liens().Supprimer(lien);
  Changer(Alternances(), Q1, [&](TypeAlternance& A) { A.DomaineAlternance = Semaines(1, 10); });
  Lier(Q1, p, c1);
  Lier(Vide, p, c1);
  Service->Supprimer(p);
  EXPECT_FALSE(Xi().ArticleExiste(p));
  EXPECT_EQ(Lire(Alternances(), Q1).DomaineAlternance, DomaineComplet);
  EXPECT_EQ(Lire(Alternances(), Q1).ChoixFrequence, cQZ1);
  for (const uint32_t calendrier : {0u, c1, c2}) EXPECT_NE(Liens().NumeroRelation(Q1, Annee, calendrier), 0u);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(PeriodesEtLiens, ModifierAlternanceTientLesTroisTables) {
  const AutreAlternance e = PreparerAutreAlternance();
  const uint32_t p = e.P, x = e.X, y = e.Y, c1 = e.C1, suitY = e.SuitY, suitX = e.SuitX;
  Service->ModifierAlternance(p, x);
  EXPECT_EQ(Liens().AlternanceDePeriode(p, c1), x);
  EXPECT_EQ(Numeros(Liens().NumerosRelationsPeriodesDAlternance(x)),
            (std::vector<uint32_t>{Liens().NumeroRelation(x, p, c1)}));
  EXPECT_EQ(Numeros(Liens().NumerosRelationsPeriodesDAlternance(y)), std::vector<uint32_t>{});
  EXPECT_EQ(Lire(Alternances(), y).DomaineAlternance, DomaineVide);
  EXPECT_EQ(Lire(Alternances(), x).DomaineAlternance, Semaines(1, 10));
  EXPECT_EQ(Lire(Alternances(), x).ChoixFrequence, cH);
  EXPECT_EQ(AlternanceDe(suitY), x);
  EXPECT_EQ(AlternanceDe(suitX), Vide);
}

class PeriodesHebdomadaires : public Periodes {
 protected:
  void SetUp() override {
    Periodes::SetUp();
    TParametresAnnee& annee = *Base().ParametresAnnee();
    annee.SetCouleurFrequence(TParametresAnnee::cNumerateurAlternance, 1, cCouleurQZ1);
    annee.SetCouleurFrequence(TParametresAnnee::cNumerateurAlternance, 2, cCouleurQZ2);
    annee.SetDomaineFrequence(TypeFrequencePlace::QZ1, Semaines(9, 9));
  }
  // Week 9 a holiday from Monday to Sunday.
  void Ferier9() {
    TypeJourFerie ferie{};
    ferie.DateDebut = Base().ParametresAnnee()->GetDateDebutSemaine(9);
    ferie.DateFin = ferie.DateDebut + 6;
    ferie.Libelle = u"Vacances";
    LigneBrute(*Base().XiJourFerie(), ferie);
    Base().RequetesDomaines()->InvaliderSemainesFermees();
  }
  static constexpr int32_t cCouleurQZ1 = 0x38BEEA;
  static constexpr int32_t cCouleurQZ2 = 0xFFC999;
};

TEST_F(PeriodesHebdomadaires, SansCalendrierHebdomadaireRefuse) {
  const uint32_t p = Periode(u"Semaine 9", Semaines(9, 9), u"9", cCouleurQZ1);
  Calendrier(1);
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->MettreAJourHebdoSelonFrequence(p); }), u"Modification impossible");
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(PeriodesHebdomadaires, SemaineDevenueFeriee) {
  const uint32_t w = Calendrier(1, TypeModeleCalendrier::Hebdomadaire);
  const uint32_t genere = Periode(u"Semaine 9", Semaines(9, 9), u"9", cCouleurQZ1);
  const uint32_t a9 = Alternance(u"9", 1, Semaines(9, 9), OCA_Expl_Hebdo);
  Lier(a9, genere, w);
  // Unchanged until the week closes: its name, colour and alternation are
  // already those of week 9 in fortnight 1.
  const std::string avant = Etat();
  Service->MettreAJourHebdoSelonFrequence(genere);
  EXPECT_EQ(Etat(), avant);

  Ferier9();
  Service->MettreAJourHebdoSelonFrequence(genere);
  const TypePeriodeCalendrier lue = Lire(Xi(), genere);
  EXPECT_EQ(lue.Libelle, u"Semaine fériée 9");
  EXPECT_EQ(lue.Abreviation, u"F");
  EXPECT_EQ(lue.LibelleRacine, u"F");
  EXPECT_EQ(lue.Couleur, 255);
  // No alternation is coded F9 yet: the week's own one takes the code.
  const TypeAlternance alternance = Lire(Alternances(), a9);
  EXPECT_EQ(alternance.Code, u"F9");
  EXPECT_EQ(alternance.Numerateur, 0u);
  EXPECT_EQ(alternance.DomaineAlternance, Semaines(9, 9));
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(PeriodesHebdomadaires, SemaineRenommeeGardeSonNom) {
  const uint32_t w = Calendrier(1, TypeModeleCalendrier::Hebdomadaire);
  const uint32_t renommee = Periode(u"Rentrée", Semaines(9, 9), u"R", cCouleurQZ2);
  const uint32_t a9 = Alternance(u"9", 1, Semaines(9, 9), OCA_Expl_Hebdo);
  // An alternation already coded F9, used nowhere, that the period takes.
  const uint32_t f9 = Alternance(u"F9", 0, Semaines(9, 9), OCA_Expl_Hebdo, cQZ1);
  const uint32_t lien = Lier(a9, renommee, w);
  Ferier9();
  Service->MettreAJourHebdoSelonFrequence(renommee);
  const TypePeriodeCalendrier lue = Lire(Xi(), renommee);
  EXPECT_EQ(lue.Libelle, u"Rentrée");
  EXPECT_EQ(lue.Abreviation, u"R");
  EXPECT_EQ(lue.Couleur, 255);
  EXPECT_EQ(Lire(Alternances(), f9).ChoixFrequence, cH);
  EXPECT_EQ(Liens().AlternanceDePeriode(renommee, w), f9);
  EXPECT_EQ(D.Journal(), (V{cLiens + "Supprimer(" + N(lien) + ")",
                            cLiens + "Creer(0," + N(f9) + "," + N(renommee) + "," + N(w) + ")"}));
}

TEST_F(Periodes, ModifierDomaineAlignementEtCalendrierCompagnon) {
  const uint32_t c1 = Calendrier(1);
  const uint32_t c2 = Calendrier(2);
  // Two periods make up the alternation's weeks 1 to 20 in c1.
  const uint32_t p = Periode(u"P", Semaines(1, 10));
  const uint32_t suite = Periode(u"Suite", Semaines(11, 20));
  const uint32_t a = Alternance(u"A", 20, Semaines(1, 20));
  Lier(a, p, c1);
  Lier(a, suite, c1);
  // Within the runs: nothing more than the period's weeks.
  Service->ModifierDomaineAvecModificationAlternances(p, Semaines(1, 12));
  EXPECT_EQ(Lire(Xi(), p).DomainePeriode, Semaines(1, 12));
  EXPECT_EQ(Lire(Alternances(), a).DomaineAlternance, Semaines(1, 20));
  EXPECT_TRUE(D.Journal().empty());

  // Out of the runs, no link in the companion calendar (rank 1 -> position
  // 2): the alternation's weeks follow the period's.
  Service->ModifierDomaineAvecModificationAlternances(p, Semaines(1, 25));
  EXPECT_EQ(Lire(Alternances(), a).DomaineAlternance, Semaines(1, 25));
  EXPECT_TRUE(D.Journal().empty());

  // With a link in the companion calendar: the period leaves the
  // alternation, whose courses of c1 go to the empty one.
  const uint32_t b = Alternance(u"B", 20, Semaines(1, 25));
  const uint32_t lienB = Lier(b, p, c1);
  Lier(b, suite, c2);
  const uint32_t suitB = Cours(c1, b, Semaines(1, 25));
  Service->ModifierDomaineAvecModificationAlternances(p, Semaines(1, 30));
  EXPECT_EQ(Liens().NumeroRelation(b, p, c1), 0u);
  EXPECT_EQ(AlternanceDe(suitB), Vide);
  EXPECT_EQ(D.Journal(),
            (V{cLiens + "Supprimer(" + N(lienB) + ")",
               "IServiceCours.ModifierAlternance([" + N(suitB) + "]," + N(Vide) + "," + Dom(DomaineComplet) + ")"}));
  EXPECT_THROW(Service->ModifierDomaineAvecModificationAlternances(Annee, Semaines(1, 2)), EResultat);
}

}  // namespace ServicesPeriodesCalendrierTest
