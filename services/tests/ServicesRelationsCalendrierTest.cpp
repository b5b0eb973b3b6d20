// The links (alternation, period, calendar) service on a small school base,
// with the real alternations' service (the weeks it writes are read back
// from the rows) and a recording double of the periods' service that
// deletes a period with its links as the real one does: the weeks an
// alternation keeps after a deletion (none for the empty alternation), the
// clean-up of a last link that another alternation already stands for, the
// refusal of the built-in link before anything and the rollback of a
// failing deletion, the whole-year links of a calendar, the detachment and
// the replacement of a period in a calendar with its rollback.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/Domaine.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "services/timetable/ImplServiceTrv_Alternance.h"
#include "services/timetable/ImplServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace ServicesRelationsCalendrierTest {

using DoublesServicesEssai::Methode;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;
using V = std::vector<std::string>;
using TypeLien = TypeRelationAlternancePeriodeCalendrierCalendrier;

const Chaine cArticleParDefaut = u"Le traitement n'est pas autorisé sur un article par défaut";

using CalendriersEssai::N;
using CalendriersEssai::Semaines;
using CalendriersEssai::Texte;

class RelationsCalendrier : public ::testing::Test, public TCalendriersEssai {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    // The periods' double deletes a period with its links, as the real
    // service does, so that the table's state after a detachment is the
    // real one.
    D.Simuler(DescriptionServicePeriodeCalendrier, [this](int32_t ASlot, void* const* A) {
      if (!Methode(DescriptionServicePeriodeCalendrier, ASlot, u"Supprimer")) return;
      const uint32_t periode = ArgumentService<uint32_t>(A, 0);
      for (const uint32_t lien : Liens().NumerosRelationsPeriodesDePeriode(periode))
        ASSERT_TRUE(Liens().Supprimer(lien));
      ASSERT_TRUE(Base().XiPeriodeCalendrier()->Supprimer(periode));
    });
    CreerService<TServiceAlternance>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationAlternancePeriodeCalendrierCalendrier>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>(B.Liste());

    Vide = Alternance(u"", OCA_Vide);
    AnneeComplete(DomaineComplet, OCPC_Utilisateur, u"Année Complète");
    C1 = Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 1);
    C2 = Calendrier(u"Semestres", TypeModeleCalendrier::Trimestriel, 2);
    T1 = Periode(u"T1", Semaines(1, 13));
    T2 = Periode(u"T2", Semaines(14, 26));
    T3 = Periode(u"T3", Semaines(27, 40));
  }
  void TearDown() override { Service.reset(); }

  TXiRelationAlternancePeriodeCalendrierCalendrier& Liens() const {
    return *Base().XiRelationAlternancePeriodeCalendrierCalendrier();
  }
  std::string Etat() const {
    return TBaseServicesEssai::Etat({&Liens(), Base().XiAlternance(), Base().XiPeriodeCalendrier()});
  }

  // An alternation whose weeks are all the year's, so that a change to none
  // shows; a predefined one when an origin is given.
  uint32_t Alternance(const Chaine& ACode, TypeOrigineCreationAlternance AOrigine = OCA_Utilisateur) {
    return TCalendriersEssai::Alternance(ACode, 0, DomaineComplet, AOrigine, TypeChoixFrequencePlace{});
  }
  uint32_t Lien(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier) const {
    return Liens().NumeroRelation(AAlternance, APeriode, ACalendrier);
  }
  // A code of its own for each alternation or calendar label.
  Chaine Code() { return u"Z" + Chaine(1, static_cast<char16_t>(u'a' + FCodes++)); }
  std::string SemainesDe(uint32_t AAlternance) const {
    return Texte(Lire(*Base().XiAlternance(), AAlternance).DomaineAlternance);
  }

  IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> Service;
  uint32_t C1 = 0;
  uint32_t C2 = 0;
  uint32_t T1 = 0;
  uint32_t T2 = 0;
  uint32_t T3 = 0;

 private:
  int32_t FCodes = 0;
};

// ---- creation and changes

TEST_F(RelationsCalendrier, CreationEtChangementDePeriode) {
  const uint32_t a = Alternance(u"A");
  uint32_t lien = 0;
  Service->Creer(OCRAPCC_Expl_Trimestrielles, a, T1, C1, lien);
  ASSERT_NE(lien, 0u);
  const TypeLien lu = Lire(Liens(), lien);
  EXPECT_EQ(lu.OrigineCreation, OCRAPCC_Expl_Trimestrielles);
  EXPECT_EQ(lu.NumeroAlternance, a);
  EXPECT_EQ(lu.NumeroPeriodeCalendrier, T1);
  EXPECT_EQ(lu.NumeroCalendrier, C1);
  // The table keeps each triple once.
  uint32_t cree = 0;
  EXPECT_ANY_THROW(Service->Creer(OCRAPCC_Utilisateur, a, T1, C1, cree));

  Service->ModifierPeriodeCalendrier(lien, T2);
  EXPECT_EQ(Lire(Liens(), lien).NumeroPeriodeCalendrier, T2);
  const std::string avant = Etat();
  EXPECT_THROW(Service->ModifierPeriodeCalendrier(lien, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierPeriodeCalendrier(lien, T3 + 10), EExceptionArticleInexistant);
  EXPECT_THROW(Service->ModifierPeriodeCalendrier(0, T3), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  // The array form counts its successes; a link whose triple exists over
  // the new period is the one that fails.
  const uint32_t autre = Lier(a, T3, C1);
  const uint32_t b = Lier(Alternance(u"B"), T1, C1);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(Service->ModifierPeriodeCalendrierTableau({lien, b}, T3, OOT_ContinuerSiErreur));
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{lien}));
  EXPECT_EQ(Lire(Liens(), lien).NumeroPeriodeCalendrier, T2);
  EXPECT_EQ(Lire(Liens(), b).NumeroPeriodeCalendrier, T3);
  EXPECT_TRUE(Liens().ArticleExiste(autre));
}

// ---- deletion: the weeks the alternation keeps

TEST_F(RelationsCalendrier, SuppressionRecalculeLesSemainesDeLAlternance) {
  const uint32_t a = Alternance(u"A");
  const uint32_t t1 = Lier(a, T1, C1);
  const uint32_t t3 = Lier(a, T3, C2);
  Service->Supprimer(t1);
  EXPECT_FALSE(Liens().ArticleExiste(t1));
  EXPECT_EQ(SemainesDe(a), Texte(Semaines(27, 40)));
  // Its last link: the union of no period.
  Service->Supprimer(t3);
  EXPECT_EQ(SemainesDe(a), "[]");

  // The empty alternation gets no week even while it keeps periods.
  const uint32_t vide = Lier(Vide, T2, C1);
  Lier(Vide, T3, C1);
  ASSERT_EQ(SemainesDe(Vide), Texte(DomaineComplet));
  Service->Supprimer(vide);
  EXPECT_EQ(SemainesDe(Vide), "[]");
  EXPECT_EQ(Liens().NumerosRelationsPeriodesDAlternance(Vide).Length(), 1);
  EXPECT_TRUE(D.Journal().empty());
}

// The clean-up once an alternation A keeps a single period in a calendar:
// its link over that period goes when another alternation (not the empty
// one) has the period alone in that calendar, and stays otherwise.
TEST_F(RelationsCalendrier, NettoyageDuDernierLienDejaTenuParUneAutreAlternance) {
  struct TCas {
    const char* Nom;
    // The other alternations' links, made in the case's calendar C.
    std::function<void(uint32_t C)> Autres;
    bool LienReste;
  };
  const TCas cas[] = {
      {"une autre a T1 seule", [&](uint32_t C) { Lier(Alternance(Code()), T1, C); }, false},
      // Both ask for the link: it goes once, with no error.
      {"deux autres ont T1 seule",
       [&](uint32_t C) {
         Lier(Alternance(Code()), T1, C);
         Lier(Alternance(Code()), T1, C);
       },
       false},
      {"l'autre a aussi T3",
       [&](uint32_t C) {
         const uint32_t autre = Alternance(Code());
         Lier(autre, T1, C);
         Lier(autre, T3, C);
       },
       true},
      {"seule la vide est sur T1", [&](uint32_t C) { Lier(Vide, T1, C); }, true},
      {"l'autre a T1 seule dans un autre calendrier", [&](uint32_t) { Lier(Alternance(Code()), T1, C2); }, true},
      {"personne d'autre", [](uint32_t) {}, true},
  };
  uint32_t rang = 10;
  for (const TCas& c : cas) {
    const uint32_t calendrier = Calendrier(Code(), TypeModeleCalendrier::Trimestriel, rang++);
    const uint32_t a = Alternance(Code());
    const uint32_t dernier = Lier(a, T1, calendrier);
    const uint32_t supprime = Lier(a, T2, calendrier);
    Lier(a, T3, C1);
    c.Autres(calendrier);
    const std::vector<uint32_t> autres = Numeros(Liens().NumerosRelationsCalendrierPeriode(T1, calendrier));
    Service->Supprimer(supprime);
    EXPECT_FALSE(Liens().ArticleExiste(supprime)) << c.Nom;
    EXPECT_EQ(Liens().ArticleExiste(dernier), c.LienReste) << c.Nom;
    EXPECT_EQ(SemainesDe(a), Texte(c.LienReste ? Semaines(1, 13) + Semaines(27, 40) : Semaines(27, 40))) << c.Nom;
    // Only A's link may go.
    for (const uint32_t lien : autres)
      if (lien != dernier) EXPECT_TRUE(Liens().ArticleExiste(lien)) << c.Nom;
  }
  // A that keeps two periods in the calendar keeps both, whoever has them.
  const uint32_t a = Alternance(Code());
  Lier(Alternance(Code()), T1, C2);
  const uint32_t t1 = Lier(a, T1, C2);
  const uint32_t t2 = Lier(a, T2, C2);
  Service->Supprimer(Lier(a, T3, C2));
  EXPECT_TRUE(Liens().ArticleExiste(t1));
  EXPECT_TRUE(Liens().ArticleExiste(t2));
  EXPECT_EQ(SemainesDe(a), Texte(Semaines(1, 26)));
}

TEST_F(RelationsCalendrier, LienProtegeRefuseAvantToutEtEchecAnnuleTout) {
  const uint32_t vide = LienVide();
  const std::string avant = Etat();
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(vide); }), cArticleParDefaut);
  EXPECT_THROW(Service->Supprimer(vide), EResultat);
  EXPECT_THROW(Service->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  // The alternations' service failing at the end undoes the deletion and
  // the clean-up.
  const uint32_t a = Alternance(u"A");
  const uint32_t autre = Alternance(u"B");
  Lier(a, T1, C1);
  Lier(autre, T1, C1);
  const uint32_t t2 = Lier(a, T2, C1);
  D.Simuler(DescriptionServiceAlternance);
  D.EchouerAuAppel(1, [] { throw Exception(u"refusé"); });
  const std::string avantEchec = Etat();
  EXPECT_EQ(MessageDe([&] { Service->Supprimer(t2); }), u"refusé");
  EXPECT_EQ(Etat(), avantEchec);
  EXPECT_EQ(D.Journal(), (V{"IServiceAlternance.ModifierDomaineAlternance(" + N(a) + "," +
                            TDoublesServices::Valeur(&DomaineVide, &TypeInfo_TypeDomaine) + ")"}));
}

TEST_F(RelationsCalendrier, SuppressionTableauCompteSesSucces) {
  const uint32_t vide = LienVide();
  const uint32_t lien = Lier(Alternance(u"A"), T1, C1);
  const IPtr<IResultat> resultat = Service->SupprimerTableau({lien, vide, 999}, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_NE(partiel, nullptr);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{vide, 999}));
  EXPECT_EQ(resultat->GetResultats()[0]->GetMessage(), cArticleParDefaut);
  EXPECT_FALSE(Liens().ArticleExiste(lien));
  EXPECT_TRUE(Liens().ArticleExiste(vide));
}

// ---- the whole-year links of a calendar

TEST_F(RelationsCalendrier, AnnuellesDuCalendrierUneFoisSeulement) {
  const uint32_t h = Alternance(u"H", OCA_Pre_H);
  const uint32_t q = Alternance(u"Q", OCA_Pre_Q);
  const uint32_t q1 = Alternance(u"Q1", OCA_Pre_Q1);
  // Q2's number designates no row: it is skipped.
  Base().XiAlternance()->SetNumeroAlternancePredefinie(OCA_Pre_Q2, q1 + 10);
  // Q is cut into a period somewhere: it keeps its own; Q1 spans the year.
  Lier(q, T1, C2);
  Lier(q1, Annee, C2);

  Service->CreerAnnuellesCalendrier(C1);
  const uint32_t lienVide = Lien(Vide, Annee, C1);
  ASSERT_NE(lienVide, 0u);
  EXPECT_EQ(Lire(Liens(), lienVide).OrigineCreation, OCRAPCC_Pre_AltVidePeAnnuelle);
  for (const uint32_t alternance : {h, q1}) {
    const uint32_t lien = Lien(alternance, Annee, C1);
    ASSERT_NE(lien, 0u) << alternance;
    EXPECT_EQ(Lire(Liens(), lien).OrigineCreation, OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
  }
  EXPECT_EQ(Lien(q, Annee, C1), 0u);
  EXPECT_EQ(Liens().NumerosRelationsPeriodesDeCalendrier(C1).Length(), 3);
  const std::string apres = Etat();
  Service->CreerAnnuellesCalendrier(C1);
  EXPECT_EQ(Etat(), apres);

  // No calendar: the empty alternation's link is the built-in kind.
  Service->CreerAnnuellesCalendrier(0);
  ASSERT_NE(Lien(Vide, Annee, 0), 0u);
  EXPECT_EQ(Lire(Liens(), Lien(Vide, Annee, 0)).OrigineCreation, OCRAPCC_Vide);
  EXPECT_NE(Lien(h, Annee, 0), 0u);
  EXPECT_NE(Lien(q1, Annee, 0), 0u);
  EXPECT_EQ(Lien(q, Annee, 0), 0u);
  const std::string avant = Etat();
  EXPECT_THROW(Service->CreerAnnuellesCalendrier(C2 + 10), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(D.Journal().empty());
}

// ---- a period detached from a calendar, or replaced in it

TEST_F(RelationsCalendrier, DetacherSupprimeLaPeriodeDUnSeulCalendrier) {
  const uint32_t a = Alternance(u"A");
  const uint32_t b = Alternance(u"B");
  Lier(a, T1, C1);
  Lier(Vide, T1, C1);
  Service->DetacherPeriodeCalendrierDuCalendrier(T1, C1);
  EXPECT_EQ(D.Journal(), (V{"IServicePeriodeCalendrier.Supprimer(" + N(T1) + ")"}));
  EXPECT_FALSE(Base().XiPeriodeCalendrier()->ArticleExiste(T1));
  EXPECT_EQ(Liens().NumerosRelationsPeriodesDePeriode(T1).Length(), 0);

  // Two calendars: only the period's links in the given one go, each
  // through the deletion (the weeks recomputed).
  Lier(a, T2, C1);
  Lier(b, T2, C1);
  const uint32_t resteC2 = Lier(a, T2, C2);
  Service->DetacherPeriodeCalendrierDuCalendrier(T2, C1);
  EXPECT_EQ(D.Journal().size(), 1u);
  EXPECT_TRUE(Base().XiPeriodeCalendrier()->ArticleExiste(T2));
  EXPECT_EQ(Liens().NumerosRelationsCalendrierPeriode(T2, C1).Length(), 0);
  EXPECT_TRUE(Liens().ArticleExiste(resteC2));
  EXPECT_EQ(SemainesDe(a), Texte(Semaines(14, 26)));
  EXPECT_EQ(SemainesDe(b), "[]");

  // Not in the calendar: nothing; the numbers checked first.
  Lier(a, T3, C2);
  const std::string avant = Etat();
  Service->DetacherPeriodeCalendrierDuCalendrier(T3, C1);
  EXPECT_THROW(Service->DetacherPeriodeCalendrierDuCalendrier(T3, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Service->DetacherPeriodeCalendrierDuCalendrier(0, C2), EExceptionArticleInexistant);
  EXPECT_THROW(Service->DetacherPeriodeCalendrierDuCalendrier(T3, C2 + 10), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.Journal().size(), 1u);
}

TEST_F(RelationsCalendrier, RemplacerDeplaceLesLiensEtDetacheLAncienne) {
  const uint32_t a = Alternance(u"A");
  const uint32_t b = Alternance(u"B");
  const uint32_t t4 = Periode(u"T4", Semaines(41, 52));
  const uint32_t lienA = Lier(a, T1, C1);
  // B is over both already: its old link cannot move and goes with T1.
  Lier(b, T1, C1);
  const uint32_t lienB4 = Lier(b, t4, C1);
  Service->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(T1, C1, t4);
  // (Numbers of deleted rows are given again: the links are found by
  // their triples.)
  EXPECT_EQ(Lien(a, t4, C1), lienA);
  EXPECT_EQ(Lien(b, t4, C1), lienB4);
  EXPECT_EQ(Lien(b, T1, C1), 0u);
  const uint32_t vide = Lien(Vide, t4, C1);
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Liens().NumerosRelationsPeriodesDeCalendrier(C1).Length(), 3);
  EXPECT_EQ(Lire(Liens(), vide).OrigineCreation, OCRAPCC_Pre_AltVidePeriode);
  // T1 was in C1 alone: it went through the periods' service.
  EXPECT_EQ(D.Journal(), (V{"IServicePeriodeCalendrier.Supprimer(" + N(T1) + ")"}));
  EXPECT_FALSE(Base().XiPeriodeCalendrier()->ArticleExiste(T1));

  // In two calendars the old period stays, without its links in C1 (the
  // empty alternation's made for the detachment included).
  const uint32_t lienA2 = Lier(a, T2, C1);
  const uint32_t resteC2 = Lier(a, T2, C2);
  Service->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(T2, C1, T3);
  EXPECT_EQ(Lire(Liens(), lienA2).NumeroPeriodeCalendrier, T3);
  EXPECT_TRUE(Base().XiPeriodeCalendrier()->ArticleExiste(T2));
  EXPECT_EQ(Numeros(Liens().NumerosRelationsCalendrierPeriode(T2, C1)), std::vector<uint32_t>{});
  EXPECT_TRUE(Liens().ArticleExiste(resteC2));
  EXPECT_NE(Lien(Vide, T3, C1), 0u);
  EXPECT_EQ(D.Journal().size(), 1u);
}

TEST_F(RelationsCalendrier, RemplacerAnnuleEntierQuandLeLienVideExiste) {
  const uint32_t a = Alternance(u"A");
  const uint32_t t4 = Periode(u"T4", Semaines(41, 52));
  Lier(a, T1, C1);
  Lier(Vide, t4, C1);
  const std::string avant = Etat();
  EXPECT_ANY_THROW(Service->RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(T1, C1, t4));
  // The period was deleted on the way (T1 is in C1 alone); it is back, with
  // every link as it was.
  EXPECT_EQ(D.Journal(), (V{"IServicePeriodeCalendrier.Supprimer(" + N(T1) + ")"}));
  EXPECT_EQ(Etat(), avant);
  EXPECT_TRUE(Base().XiPeriodeCalendrier()->ArticleExiste(T1));
}

}  // namespace ServicesRelationsCalendrierTest
