// The calendars' service on a small school base whose callees are
// recording doubles (doing what the real ones promise to the rows): the
// plain changes, the deletion that hands classes and courses to the
// calendar of lowest rank (to no calendar for the only one), deletes the
// calendar's own periods, its links and publications and keeps the shared
// periods, clears its model's built-in alternation numbers, and rolls back
// whole; the rebuilding of a standard model's periods and its refusals; the
// refresh of the weekly calendar.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "services/interfaces/ServiceTrv_Calendrier.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "services/interfaces/ServiceTrv_Publication.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/interfaces/TypesServices.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Calendrier.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/communication/TableTrv_Publication.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace ServicesCalendriersTest {

using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

using CalendriersEssai::N;

const TypeOrigineCreationAlternance cTrimestres[] = {OCA_PreSiTrim_T1,  OCA_PreSiTrim_T2,  OCA_PreSiTrim_T3,
                                                     OCA_PreSiTrim_T12, OCA_PreSiTrim_T13, OCA_PreSiTrim_T23};

class Calendriers : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    for (const TDescriptionService* description :
         {&DescriptionServiceClasse, &DescriptionServiceCours, &DescriptionServicePeriodeCalendrier,
          &DescriptionServicePublication, &DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier,
          &DescriptionServiceAlternance})
      Simuler(*description);
    // What the callees promise to the rows: the classes and courses take
    // the calendar, the rows of the arrays go (a period with its links).
    TBaseXiTrv& x = Base();
    Agir("IServiceClasse.ModifierCalendrierTableau", [&x](void* const* A) {
      const uint32_t calendrier = ArgumentService<uint32_t>(A, 2);
      for (const uint32_t classe : OuvertService<uint32_t>(A, 1))
        Changer(*x.XiClasse(), classe, [&](TypeClasse& C) { C.NumeroCalendrier = calendrier; });
    });
    Agir("IServiceCours.ModifierCalendrier", [&x](void* const* A) {
      const uint32_t calendrier = ArgumentService<uint32_t>(A, 2);
      for (const uint32_t cours : OuvertService<uint32_t>(A, 1))
        Changer(*x.XiCours(), cours, [&](TypeCours& C) { C.NumeroCalendrier = calendrier; });
    });
    Agir("IServicePeriodeCalendrier.SupprimerTableau", [&x](void* const* A) {
      for (const uint32_t periode : OuvertService<uint32_t>(A, 1)) {
        for (const uint32_t lien :
             x.XiRelationAlternancePeriodeCalendrierCalendrier()->NumerosRelationsPeriodesDePeriode(periode))
          x.XiRelationAlternancePeriodeCalendrierCalendrier()->Supprimer(lien);
        x.XiPeriodeCalendrier()->Supprimer(periode);
      }
    });
    Agir("IServiceRelationAlternancePeriodeCalendrierCalendrier.SupprimerTableau", [&x](void* const* A) {
      for (const uint32_t lien : OuvertService<uint32_t>(A, 1))
        x.XiRelationAlternancePeriodeCalendrierCalendrier()->Supprimer(lien);
    });
    Agir("IServicePublication.SupprimerTableau", [&x](void* const* A) {
      for (const uint32_t publication : OuvertService<uint32_t>(A, 1)) x.XiPublication()->Supprimer(publication);
    });
    CreerService<TServiceCalendrier>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceCalendrier>(B.Liste());

    // One alternation stands for every trimester's and the first
    // semester's.
    AlternanceA = Alternance(u"A", 0, TypeDomaine(), OCA_Utilisateur, TypeChoixFrequencePlace{});
    for (const TypeOrigineCreationAlternance origine : cTrimestres)
      x.XiAlternance()->SetNumeroAlternancePredefinie(origine, AlternanceA);
    x.XiAlternance()->SetNumeroAlternancePredefinie(OCA_PreSiSem_S1, AlternanceA);
    AnneeComplete(TypeDomaine(), OCPC_Utilisateur);
    Lier(AlternanceA, Annee, 0);
  }
  void TearDown() override { Service.reset(); }

  TXiCalendrier& Xi() const { return *Base().XiCalendrier(); }

  uint32_t Classe(const Chaine& ANom, uint32_t ACalendrier) {
    TypeClasse classe{};
    classe.Nom = ANom;
    classe.NumeroCalendrier = ACalendrier;
    return LigneBrute(*Base().XiClasse(), classe);
  }
  uint32_t Publication(uint32_t ACalendrier) {
    TypePublication publication{};
    publication.NumeroRessource = 1;
    publication.NumeroCalendrier = ACalendrier;
    return LigneBrute(*Base().XiPublication(), publication);
  }
  uint32_t CalendrierDe(uint32_t AClasse) const { return Lire(*Base().XiClasse(), AClasse).NumeroCalendrier; }

  IPtr<IServiceCalendrier> Service;
  uint32_t AlternanceA = 0;
};

TEST_F(Calendriers, CreationEtModificationsSansControle) {
  uint32_t a = 0, b = 0;
  Service->Creer(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1, a);
  // Another calendar of the same model: the service checks nothing (the
  // table keeps the ranks apart).
  Service->Creer(u"Trimestres bis", TypeModeleCalendrier::Trimestriel, 2, b);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(Lire(Xi(), b).ModeleCalendrier, TypeModeleCalendrier::Trimestriel);
  EXPECT_EQ(Lire(Xi(), b).Rang, 2u);
  Service->ModifierLibelle(a, u"Trimestriel");
  Service->ModifierRang(a, 4);
  EXPECT_EQ(Lire(Xi(), a).Libelle, u"Trimestriel");
  EXPECT_EQ(Lire(Xi(), a).Rang, 4u);
  EXPECT_THROW(Service->ModifierRang(0, 2), EExceptionArticleInexistant);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_TRUE(D.Journal().empty());
}

TEST_F(Calendriers, SuppressionVersLePlusPetitRangEtPeriodesPartageesGardees) {
  const uint32_t trimestres = Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 2);
  const uint32_t perso = Calendrier(u"Perso", TypeModeleCalendrier::Personnalise, 1);
  Calendrier(u"Semestres", TypeModeleCalendrier::Semestriel, 3);
  const uint32_t propre = Periode(u"P1");
  const uint32_t partagee = Periode(u"P2");
  Lier(AlternanceA, Annee, trimestres);
  Lier(AlternanceA, propre, trimestres);
  const uint32_t lienPartagee = Lier(AlternanceA, partagee, trimestres);
  const uint32_t lienAutre = Lier(AlternanceA, partagee, perso);
  const uint32_t lienAnnee =
      Base().XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelation(AlternanceA, Annee, trimestres);
  const uint32_t k1 = Classe(u"6A", trimestres);
  const uint32_t k2 = Classe(u"6B", trimestres);
  const uint32_t k3 = Classe(u"6C", perso);
  const uint32_t cours = Cours(trimestres);
  const uint32_t publication = Publication(trimestres);

  Service->Supprimer(trimestres);
  // The links left once the own period went: the full year's and the
  // shared period's, in period order.
  V liens = {N(lienAnnee), N(lienPartagee)};
  if (Annee > partagee) std::swap(liens[0], liens[1]);
  EXPECT_EQ(D.Journal(),
            (V{"IServiceClasse.ModifierCalendrierTableau([" + N(k1) + "," + N(k2) + "]," + N(perso) + ",0)",
               "IServicePeriodeCalendrier.SupprimerTableau([" + N(propre) + "],0)",
               "IServiceRelationAlternancePeriodeCalendrierCalendrier.SupprimerTableau([" + liens[0] + "," + liens[1] +
                   "],0)",
               "IServiceCours.ModifierCalendrier([" + N(cours) + "]," + N(perso) + ")",
               "IServicePublication.SupprimerTableau([" + N(publication) + "],0)"}));
  EXPECT_FALSE(Xi().ArticleExiste(trimestres));
  EXPECT_EQ(CalendrierDe(k1), perso);
  EXPECT_EQ(CalendrierDe(k3), perso);
  EXPECT_TRUE(Base().XiPeriodeCalendrier()->ArticleExiste(partagee));
  EXPECT_TRUE(Base().XiPeriodeCalendrier()->ArticleExiste(Annee));
  EXPECT_TRUE(Base().XiRelationAlternancePeriodeCalendrierCalendrier()->ArticleExiste(lienAutre));
  // The trimester alternations' numbers went with their calendar; the
  // semester's stays.
  for (const TypeOrigineCreationAlternance origine : cTrimestres)
    EXPECT_EQ(Base().XiAlternance()->NumeroAlternancePredefinie(origine), 0u) << static_cast<int>(origine);
  EXPECT_EQ(Base().XiAlternance()->NumeroAlternancePredefinie(OCA_PreSiSem_S1), AlternanceA);
}

TEST_F(Calendriers, LeSeulVersAucunAvecLesAppelsVides) {
  const uint32_t perso = Calendrier(u"Perso", TypeModeleCalendrier::Personnalise, 1);
  const uint32_t classe = Classe(u"6A", perso);
  Service->Supprimer(perso);
  // Every array call is made, empty or not; a custom calendar clears no
  // alternation number.
  EXPECT_EQ(D.Journal(), (V{"IServiceClasse.ModifierCalendrierTableau([" + N(classe) + "],0,0)",
                            "IServicePeriodeCalendrier.SupprimerTableau([],0)",
                            "IServiceRelationAlternancePeriodeCalendrierCalendrier.SupprimerTableau([],0)",
                            "IServiceCours.ModifierCalendrier([],0)", "IServicePublication.SupprimerTableau([],0)"}));
  EXPECT_EQ(CalendrierDe(classe), 0u);
  EXPECT_FALSE(Xi().ArticleExiste(perso));
  for (const TypeOrigineCreationAlternance origine : cTrimestres)
    EXPECT_EQ(Base().XiAlternance()->NumeroAlternancePredefinie(origine), AlternanceA);
}

TEST_F(Calendriers, SuppressionAnnuleeEntiere) {
  const uint32_t trimestres = Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
  const uint32_t autre = Calendrier(u"Autre", TypeModeleCalendrier::Personnalise, 2);
  const uint32_t propre = Periode(u"P1");
  Lier(AlternanceA, propre, trimestres);
  const uint32_t classe = Classe(u"6A", trimestres);
  // Each step of the five failing in turn: nothing changed.
  for (int32_t echec = 1; echec <= 5; ++echec) {
    const std::string avant = B.EtatComplet();
    const size_t appels = D.Journal().size();
    D.EchouerAuAppel(static_cast<int32_t>(appels) + echec, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { Service->Supprimer(trimestres); }), u"refusé") << echec;
    D.EchouerAuAppel(0, {});
    EXPECT_EQ(B.EtatComplet(), avant) << echec;
  }
  EXPECT_EQ(CalendrierDe(classe), trimestres);
  EXPECT_TRUE(Base().XiPeriodeCalendrier()->ArticleExiste(propre));
  EXPECT_EQ(Base().XiAlternance()->NumeroAlternancePredefinie(OCA_PreSiTrim_T2), AlternanceA);
  Service->Supprimer(trimestres);
  EXPECT_EQ(CalendrierDe(classe), autre);
}

TEST_F(Calendriers, ReinitialiserDeModele) {
  const uint32_t semestres = Calendrier(u"Semestres", TypeModeleCalendrier::Semestriel, 1);
  const uint32_t autre = Calendrier(u"Autre", TypeModeleCalendrier::Personnalise, 2);
  const uint32_t s2 = Periode(u"S2");
  const uint32_t s1 = Periode(u"S1");
  Lier(AlternanceA, Annee, semestres);
  Lier(AlternanceA, s2, semestres);
  Lier(AlternanceA, s1, semestres);
  Lier(AlternanceA, s1, autre);
  const uint32_t lienAnnee =
      Base().XiRelationAlternancePeriodeCalendrierCalendrier()->NumeroRelation(AlternanceA, Annee, semestres);

  // A custom model, then a model of no calendar and one of two: refused
  // before anything is called.
  const TDomaineDynArray frequences;
  const auto reinitialiser = [&](TypeModeleCalendrier AModele) {
    return MessageDe([&] { Service->ReinitialiserDeModele(AModele, 46000, 46300, frequences); });
  };
  EXPECT_EQ(reinitialiser(TypeModeleCalendrier::Personnalise), u"Modification impossible");
  EXPECT_EQ(reinitialiser(TypeModeleCalendrier::Trimestriel), u"Article Inexistant");
  const uint32_t semestresBis = Calendrier(u"Semestres bis", TypeModeleCalendrier::Semestriel, 3);
  EXPECT_EQ(reinitialiser(TypeModeleCalendrier::Semestriel), u"Article Inexistant");
  const uint32_t t1 = Calendrier(u"T1", TypeModeleCalendrier::Trimestriel, 4);
  const uint32_t t2 = Calendrier(u"T2", TypeModeleCalendrier::Trimestriel, 5);
  EXPECT_EQ(reinitialiser(TypeModeleCalendrier::Trimestriel), u"Article Inexistant");
  EXPECT_TRUE(D.Journal().empty());
  for (const uint32_t c : {semestresBis, t1, t2}) Base().XiCalendrier()->Supprimer(c);

  Service->ReinitialiserDeModele(TypeModeleCalendrier::Semestriel, 46000, 46300, frequences);
  const std::vector<std::string>& journal = D.Journal();
  ASSERT_EQ(journal.size(), 7u);
  // Its periods but the full year's, ascending, each once.
  const uint32_t premiere = std::min(s1, s2), seconde = std::max(s1, s2);
  EXPECT_EQ(journal[0],
            "IServicePeriodeCalendrier.DetacherDesAutresCalendriers(" + N(premiere) + "," + N(semestres) + ")");
  EXPECT_EQ(journal[1],
            "IServicePeriodeCalendrier.DetacherDesAutresCalendriers(" + N(seconde) + "," + N(semestres) + ")");
  // The doubles leave the shared period shared: its own periods are those
  // no other calendar uses, the full-year period not among them.
  EXPECT_EQ(journal[2], "IServicePeriodeCalendrier.SupprimerTableau([" + N(s2) + "],0)");
  EXPECT_EQ(journal[3].rfind("IServiceRelationAlternancePeriodeCalendrierCalendrier.SupprimerTableau([", 0), 0u);
  EXPECT_NE(journal[3].find(N(lienAnnee)), std::string::npos);
  EXPECT_EQ(journal[4].rfind("IServicePeriodeCalendrier.CreerPourCalendrier(1," + N(semestres) + ",", 0), 0u);
  EXPECT_EQ(journal[5],
            "IServiceRelationAlternancePeriodeCalendrierCalendrier.CreerAnnuellesCalendrier(" + N(semestres) + ")");
  EXPECT_EQ(journal[6], "IServiceAlternance.SupprimerpourCalendrierhebdoInutilisees()");
}

TEST_F(Calendriers, HebdomadaireSurChangementFrequences) {
  // No weekly calendar: nothing called, nothing raised.
  Service->MettreAJourHebdomadaireSurChangementFrequences();
  EXPECT_TRUE(D.Journal().empty());
  const uint32_t hebdo = Calendrier(u"Hebdo", TypeModeleCalendrier::Hebdomadaire, 1);
  const uint32_t a = Periode(u"Semaine A");
  const uint32_t b = Periode(u"Semaine B");
  Lier(AlternanceA, Annee, hebdo);
  Lier(AlternanceA, b, hebdo);
  Lier(AlternanceA, a, hebdo);
  Service->MettreAJourHebdomadaireSurChangementFrequences();
  EXPECT_EQ(D.Journal(), (V{"IServicePeriodeCalendrier.MettreAJourHebdoSelonFrequence(" + N(std::min(a, b)) + ")",
                            "IServicePeriodeCalendrier.MettreAJourHebdoSelonFrequence(" + N(std::max(a, b)) + ")"}));
}

}  // namespace ServicesCalendriersTest
