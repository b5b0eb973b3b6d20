// The parent-meeting sessions' service on a small school base: creation
// (the default length of a meeting taken from its argument, the gaps kept
// at the table's defaults), the field changes (a session or a calendar
// period of no row refused before anything is written), the array forms
// that count no success, and the deletion that hands the session's rows to
// their services: with the real services nothing of the session is left;
// with recording doubles the calls come in order with the lists taken just
// before each, and a refusal at any step undoes the whole deletion.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ProxyServiceInvocable.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_DisponibiliteRencontre.h"
#include "services/interfaces/ServiceTrv_RelationClasseSessionRencontre.h"
#include "services/interfaces/ServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/interfaces/ServiceTrv_Rencontre.h"
#include "services/interfaces/ServiceTrv_SessionRencontre.h"
#include "services/meetings/ImplServiceTrv_DisponibiliteRencontre.h"
#include "services/meetings/ImplServiceTrv_RelationClasseSessionRencontre.h"
#include "services/meetings/ImplServiceTrv_RelationRencontreMatiere.h"
#include "services/meetings/ImplServiceTrv_RelationRencontreResponsable.h"
#include "services/meetings/ImplServiceTrv_RelationSessionRencontreProfSalle.h"
#include "services/meetings/ImplServiceTrv_Rencontre.h"
#include "services/meetings/ImplServiceTrv_SessionRencontre.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/meetings/TableTrv_DisponibiliteRencontre.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/meetings/TableTrv_RelationClasseSessionRencontre.h"
#include "tables/meetings/TableTrv_RelationSessionRencontreProfSalle.h"
#include "tables/meetings/TableTrv_Rencontre.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace ServicesSessionRencontreTest {

using DoublesServicesEssai::Liste;
using DoublesServicesEssai::Methode;
using DoublesServicesEssai::Tableau;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using namespace ResultatsServicesEssai;
using V = std::vector<std::string>;

class SessionsRencontre : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceSessionRencontre>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceSessionRencontre>(B.Liste());
    TypePeriodeCalendrier periode{};
    periode.Libelle = u"Année";
    Periode = LigneBrute(*Base().XiPeriodeCalendrier(), periode);
    periode.Libelle = u"Trimestre";
    Periode2 = LigneBrute(*Base().XiPeriodeCalendrier(), periode);
    Session = SessionNommee(u"Janvier");
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiSessionRencontre& Xi() const { return *Base().XiSessionRencontre(); }

  uint32_t SessionNommee(const Chaine& ALibelle) const {
    TypeSessionRencontre session{};
    session.Libelle = ALibelle;
    session.NumeroPeriodeCalendrier = Periode;
    return LigneBrute(Xi(), session);
  }
  // The rows of a session: two availabilities of its own (a teacher's and
  // the session's), one of another session whose element is it, two
  // meetings, two invited classes and one teacher's room.
  void Peupler(uint32_t ASession) {
    TBaseXiTrv& base = Base();
    const uint32_t autre = SessionNommee(u"Autre " + IntToStr(static_cast<int32_t>(ASession)));
    Autres.push_back(autre);
    auto disponibilite = [&](uint32_t ADeSession, uint32_t AElement, TypeGenreRencontre AGenre) {
      TypeDisponibiliteRencontre ligne{};
      ligne.NumeroSessionRencontre = ADeSession;
      ligne.NumeroElement = AElement;
      ligne.GenreElement = AGenre;
      return LigneBrute(*base.XiDisponibiliteRencontre(), ligne);
    };
    Disponibilites.push_back(disponibilite(ASession, 7, GR_Professeur));
    Disponibilites.push_back(disponibilite(ASession, ASession, GR_Session));
    DisponibilitesAutres.push_back(disponibilite(autre, ASession, GR_Session));
    for (int i = 0; i < 2; ++i) {
      TypeRencontre rencontre{};
      rencontre.NumeroSessionRencontre = ASession;
      rencontre.NumeroEleve = static_cast<uint32_t>(i + 1);
      Rencontres.push_back(LigneBrute(*base.XiRencontre(), rencontre));
      TypeClasse classe{};
      classe.Nom = u"C" + IntToStr(static_cast<int32_t>(ASession * 10 + i));
      Classes.push_back(
          LigneBrute(*base.XiRelationClasseSessionRencontre(),
                     TypeRelationClasseSessionRencontre{0, LigneBrute(*base.XiClasse(), classe), ASession}));
    }
    TypeSalle salle{};
    salle.Nom = u"S" + IntToStr(static_cast<int32_t>(ASession));
    Salles.push_back(
        LigneBrute(*base.XiRelationSessionRencontreProfSalle(),
                   TypeRelationSessionRencontreProfSalle{0, 3, LigneBrute(*base.XiSalle(), salle), ASession}));
  }
  void ServicesReels() {
    TListeProxiesServicesInvocables* liste = B.Liste();
    CreerService<TServiceDisponibiliteRencontre>(liste, &Base(), B.NetBase());
    CreerService<TServiceRencontre>(liste, &Base(), B.NetBase());
    CreerService<TServiceRelationRencontreMatiere>(liste, &Base(), B.NetBase());
    CreerService<TServiceRelationRencontreResponsable>(liste, &Base(), B.NetBase());
    CreerService<TServiceRelationClasseSessionRencontre>(liste, &Base(), B.NetBase());
    CreerService<TServiceRelationSessionRencontreProfSalle>(liste, &Base(), B.NetBase());
  }
  // Doubles of the four services whose SupprimerTableau deletes the rows.
  void Doubles() {
    TBaseXiTrv& base = Base();
    const std::pair<const TDescriptionService*, TXiClientServeur_*> doubles[] = {
        {&DescriptionServiceDisponibiliteRencontre, base.XiDisponibiliteRencontre()},
        {&DescriptionServiceRencontre, base.XiRencontre()},
        {&DescriptionServiceRelationClasseSessionRencontre, base.XiRelationClasseSessionRencontre()},
        {&DescriptionServiceRelationSessionRencontreProfSalle, base.XiRelationSessionRencontreProfSalle()},
    };
    for (const auto& paire : doubles) {
      const TDescriptionService* description = paire.first;
      TXiClientServeur_* table = paire.second;
      D.Simuler(*description, [description, table](int32_t ASlot, void* const* A) {
        if (!Methode(*description, ASlot, u"SupprimerTableau")) return;
        for (const uint32_t numero : Tableau(A, 1)) ASSERT_TRUE(table->Supprimer(numero));
      });
    }
  }
  std::string Lignes() const {
    TBaseXiTrv& base = Base();
    return TBaseServicesEssai::Etat({base.XiSessionRencontre(), base.XiDisponibiliteRencontre(), base.XiRencontre(),
                                     base.XiRelationClasseSessionRencontre(),
                                     base.XiRelationSessionRencontreProfSalle()});
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceSessionRencontre> S;
  uint32_t Periode = 0;
  uint32_t Periode2 = 0;
  uint32_t Session = 0;
  std::vector<uint32_t> Autres, Disponibilites, DisponibilitesAutres, Rencontres, Classes, Salles;
};

// ---- registration and creation

TEST_F(SessionsRencontre, EnregistreSousSonGuidAvecLeMasqueDix) {
  const IPtr<IProxyServiceInvocable> proxy =
      Supports<IProxyServiceInvocable>(B.Liste()->Proxy(IServiceSessionRencontre::IID).get());
  ASSERT_TRUE(proxy);
  EXPECT_EQ(proxy->GetTypesClient(), 10);
}

TEST_F(SessionsRencontre, CreerPrendLaDureeDeRencontreEtLaisseLesIntervallesParDefaut) {
  TypeSessionRencontre defauts;
  Xi().InitialiserArticle(defauts);
  uint32_t numero = 0;
  const TDateTime jour = EncodeDate(2027, 3, 4);
  S->Creer(u"Mars", jour, 1000, 150, 12, Periode2, true, GCMR_Toutes, numero);
  const TypeSessionRencontre lu = Lire(Xi(), numero);
  EXPECT_EQ(lu.Libelle, u"Mars");
  EXPECT_EQ(lu.Jour, jour);
  EXPECT_EQ(lu.DebutSession, 1000u);
  EXPECT_EQ(lu.Duree, 150u);
  EXPECT_EQ(lu.DureeRencontreParDefaut, 12u);
  EXPECT_EQ(lu.NumeroPeriodeCalendrier, Periode2);
  EXPECT_TRUE(lu.DoublerDureeRencontreParDefaut);
  EXPECT_EQ(lu.ChoixMatiereRencontre, GCMR_Toutes);
  EXPECT_EQ(lu.DureeInterRencontresProfesseurs, defauts.DureeInterRencontresProfesseurs);
  EXPECT_EQ(lu.DureeInterRencontresResponsables, defauts.DureeInterRencontresResponsables);
  EXPECT_NE(lu.Ident, 0u);

  TypeSessionRencontre modele = lu;
  modele.Libelle = u"Avril";
  uint32_t surModele = 0;
  S->CreerSurModele(modele, surModele);
  EXPECT_EQ(Lire(Xi(), surModele).Libelle, u"Avril");
  EXPECT_NE(modele.Ident, lu.Ident);
  // The table refuses a label already taken and a period of no row.
  const std::string etat = Lignes();
  EXPECT_ANY_THROW(S->Creer(u"Mars", jour, 1000, 150, 12, Periode2, false, GCMR_Toutes, numero));
  EXPECT_ANY_THROW(S->Creer(u"Mai", jour, 1000, 150, 12, 0, false, GCMR_Toutes, numero));
  EXPECT_EQ(Lignes(), etat);
}

// ---- field changes

TEST_F(SessionsRencontre, ChaqueChampModifieSansControleDeModifiabilite) {
  const TDateTime jour = EncodeDate(2027, 5, 6);
  struct Cas {
    const char* nom;
    std::function<void(uint32_t)> modifier;
    std::function<bool(const TypeSessionRencontre&)> verifier;
  };
  const Cas cas[] = {
      {"ModifierLibelle", [&](uint32_t N) { S->ModifierLibelle(N, u"Février"); },
       [](const TypeSessionRencontre& A) { return A.Libelle == u"Février"; }},
      {"ModifierJour", [&](uint32_t N) { S->ModifierJour(N, jour); },
       [&](const TypeSessionRencontre& A) { return A.Jour == jour; }},
      {"ModifierDebut", [&](uint32_t N) { S->ModifierDebut(N, 990); },
       [](const TypeSessionRencontre& A) { return A.DebutSession == 990; }},
      {"ModifierDuree", [&](uint32_t N) { S->ModifierDuree(N, 180); },
       [](const TypeSessionRencontre& A) { return A.Duree == 180; }},
      {"ModifierPeriodeCalendrier", [&](uint32_t N) { S->ModifierPeriodeCalendrier(N, Periode2); },
       [&](const TypeSessionRencontre& A) { return A.NumeroPeriodeCalendrier == Periode2; }},
      {"ModifierDureeRencontre", [&](uint32_t N) { S->ModifierDureeRencontre(N, 15); },
       [](const TypeSessionRencontre& A) { return A.DureeRencontreParDefaut == 15; }},
      {"ModifierDureeInterRencontresProfesseurs", [&](uint32_t N) { S->ModifierDureeInterRencontresProfesseurs(N, 3); },
       [](const TypeSessionRencontre& A) { return A.DureeInterRencontresProfesseurs == 3; }},
      {"ModifierDureeInterRencontresResponsables",
       [&](uint32_t N) { S->ModifierDureeInterRencontresResponsables(N, 4); },
       [](const TypeSessionRencontre& A) { return A.DureeInterRencontresResponsables == 4; }},
      {"ModifierDoublerDureeRencontreParDefaut",
       [&](uint32_t N) { S->ModifierDoublerDureeRencontreParDefaut(N, true); },
       [](const TypeSessionRencontre& A) { return static_cast<bool>(A.DoublerDureeRencontreParDefaut); }},
      {"ModifierChoixMatiereRencontre",
       [&](uint32_t N) { S->ModifierChoixMatiereRencontre(N, GCMR_NMatieresNRencontres); },
       [](const TypeSessionRencontre& A) { return A.ChoixMatiereRencontre == GCMR_NMatieresNRencontres; }},
  };
  const uint32_t ident = Lire(Xi(), Session).Ident;
  for (const Cas& c : cas) {
    c.modifier(Session);
    EXPECT_TRUE(c.verifier(Lire(Xi(), Session))) << c.nom;
    const std::string etat = Lignes();
    EXPECT_THROW(c.modifier(0), EExceptionArticleInexistant) << c.nom;
    EXPECT_THROW(c.modifier(999), EExceptionArticleInexistant) << c.nom;
    EXPECT_EQ(Lignes(), etat) << c.nom;
  }
  EXPECT_EQ(Lire(Xi(), Session).Ident, ident);
}

TEST_F(SessionsRencontre, PeriodeCalendrierSansLigneRefuseeAvantToutEtTableauSansSucces) {
  const std::string etat = Lignes();
  EXPECT_THROW(S->ModifierPeriodeCalendrier(Session, 0), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierPeriodeCalendrier(Session, 999), EExceptionArticleInexistant);
  EXPECT_EQ(Lignes(), etat);

  const uint32_t deuxieme = SessionNommee(u"Février");
  // Every element goes through, none counted: the result asked for counts 0.
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(S->ModifierPeriodeCalendrierTableau({Session, deuxieme}, Periode2, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreErreurs(), 0);
  EXPECT_EQ(Lire(Xi(), Session).NumeroPeriodeCalendrier, Periode2);
  EXPECT_EQ(Lire(Xi(), deuxieme).NumeroPeriodeCalendrier, Periode2);
  EXPECT_FALSE(S->ModifierPeriodeCalendrierTableau({Session}, Periode, OOT_ContinuerSiErreur));

  // The second of three fails: the first stays done, the third is done
  // when the loop goes on, left as it was when it stops.
  const IPtr<IResultatOperationTableau> echec =
      Partiel(S->ModifierPeriodeCalendrierTableau({Session, 999, deuxieme}, Periode, OOT_ContinuerSiErreur));
  ASSERT_TRUE(echec);
  EXPECT_EQ(echec->NombreReussites(), 0);
  EXPECT_EQ(Numeros(echec->NumerosEnErreur()), (std::vector<uint32_t>{999}));
  EXPECT_EQ(Lire(Xi(), deuxieme).NumeroPeriodeCalendrier, Periode);
  EXPECT_THROW(S->ModifierPeriodeCalendrierTableau({deuxieme, 999, Session}, Periode2, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Lire(Xi(), deuxieme).NumeroPeriodeCalendrier, Periode2);
  EXPECT_EQ(Lire(Xi(), Session).NumeroPeriodeCalendrier, Periode);
  // A period of no row fails every element.
  const IPtr<IResultatOperationTableau> periodeAbsente =
      Partiel(S->ModifierPeriodeCalendrierTableau({Session, deuxieme}, 0, OOT_ContinuerSiErreur));
  ASSERT_TRUE(periodeAbsente);
  EXPECT_EQ(Numeros(periodeAbsente->NumerosEnErreur()), (std::vector<uint32_t>{Session, deuxieme}));
}

// ---- deletion

TEST_F(SessionsRencontre, SupprimerAvecLesServicesReelsNeLaisseRienDeLaSession) {
  ServicesReels();
  Peupler(Session);
  const uint32_t autreSession = Autres.front();
  S->Supprimer(Session);
  TBaseXiTrv& base = Base();
  EXPECT_FALSE(Xi().ArticleExiste(Session));
  for (const uint32_t d : Disponibilites) EXPECT_FALSE(base.XiDisponibiliteRencontre()->ArticleExiste(d)) << d;
  for (const uint32_t d : DisponibilitesAutres) EXPECT_FALSE(base.XiDisponibiliteRencontre()->ArticleExiste(d)) << d;
  for (const uint32_t r : Rencontres) EXPECT_FALSE(base.XiRencontre()->ArticleExiste(r)) << r;
  for (const uint32_t c : Classes) EXPECT_FALSE(base.XiRelationClasseSessionRencontre()->ArticleExiste(c)) << c;
  for (const uint32_t s : Salles) EXPECT_FALSE(base.XiRelationSessionRencontreProfSalle()->ArticleExiste(s)) << s;
  EXPECT_EQ(base.XiDisponibiliteRencontre()->NbArticles(), 0);
  EXPECT_EQ(base.XiRencontre()->NbArticles(), 0);
  EXPECT_EQ(base.XiRelationClasseSessionRencontre()->NbArticles(), 0);
  EXPECT_EQ(base.XiRelationSessionRencontreProfSalle()->NbArticles(), 0);
  // The other session stays.
  EXPECT_TRUE(Xi().ArticleExiste(autreSession));

  // A session without rows goes alone; one of no row is refused.
  S->Supprimer(autreSession);
  EXPECT_FALSE(Xi().ArticleExiste(autreSession));
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(autreSession), EExceptionArticleInexistant);
}

TEST_F(SessionsRencontre, SupprimerAppelleLesServicesDansLOrdreEtToutEchecAnnule) {
  Doubles();
  Peupler(Session);
  const std::string avant = B.EtatComplet();
  const V attendu = {
      // The session's rows in the table's order: by kind (the session's own
      // before the teacher's), then element.
      "IServiceDisponibiliteRencontre.SupprimerTableau(" + Liste({Disponibilites[1], Disponibilites[0]}) + ",0)",
      "IServiceDisponibiliteRencontre.SupprimerTableau(" + Liste(DisponibilitesAutres) + ",0)",
      "IServiceRencontre.SupprimerTableau(" + Liste(Rencontres) + ",0)",
      "IServiceRelationClasseSessionRencontre.SupprimerTableau(" + Liste(Classes) + ",0)",
      "IServiceRelationSessionRencontreProfSalle.SupprimerTableau(" + Liste(Salles) + ",0)",
  };
  // A refusal at each step: the steps before it are undone, none after it
  // is called.
  for (int32_t appel = 1; appel <= 5; ++appel) {
    const int32_t deja = D.NombreAppels();
    D.EchouerAuAppel(deja + appel, [] { throw Exception(u"refusé"); });
    EXPECT_EQ(MessageDe([&] { S->Supprimer(Session); }), u"refusé") << appel;
    EXPECT_EQ(V(D.Journal().begin() + deja, D.Journal().end()), V(attendu.begin(), attendu.begin() + appel)) << appel;
    EXPECT_EQ(B.EtatComplet(), avant) << appel;
  }
  D.EchouerAuAppel(0, {});
  const int32_t deja = D.NombreAppels();
  S->Supprimer(Session);
  EXPECT_EQ(V(D.Journal().begin() + deja, D.Journal().end()), attendu);
  EXPECT_FALSE(Xi().ArticleExiste(Session));

  // A session without rows calls nothing.
  const int32_t avantVide = D.NombreAppels();
  S->Supprimer(Autres.front());
  EXPECT_EQ(D.NombreAppels(), avantVide);
  EXPECT_FALSE(Xi().ArticleExiste(Autres.front()));
}

TEST_F(SessionsRencontre, SupprimerTableauNeCompteAucunSucces) {
  ServicesReels();
  const uint32_t deuxieme = SessionNommee(u"Février");
  Peupler(deuxieme);
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(S->SupprimerTableau({Session, deuxieme}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreErreurs(), 0);
  EXPECT_EQ(partiel->NombreResultats(), 0);
  EXPECT_FALSE(Xi().ArticleExiste(Session));
  EXPECT_FALSE(Xi().ArticleExiste(deuxieme));
  EXPECT_FALSE(S->SupprimerTableau({}, OOT_AnnulerSiErreur));
  EXPECT_FALSE(S->SupprimerTableau({}, OOT_ContinuerSiErreur));
  const IPtr<IResultatOperationTableau> vide = Partiel(S->SupprimerTableau({}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(vide);
  EXPECT_EQ(vide->NombreReussites(), 0);

  // The middle one of no row fails; the others go under ContinuerSiErreur.
  const uint32_t a = SessionNommee(u"A");
  const uint32_t b = SessionNommee(u"B");
  const IPtr<IResultatOperationTableau> echec = Partiel(S->SupprimerTableau({a, 999, b}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(echec);
  EXPECT_EQ(echec->NombreReussites(), 0);
  EXPECT_EQ(Numeros(echec->NumerosEnErreur()), (std::vector<uint32_t>{999}));
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_FALSE(Xi().ArticleExiste(b));
}

}  // namespace ServicesSessionRencontreTest
