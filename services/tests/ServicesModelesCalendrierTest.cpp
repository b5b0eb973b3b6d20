// The calendar periods' operations over whole calendars, on a test base
// whose school year runs 36 weeks: the periods and alternations of the
// trimester, semester and weekly models (lengths in taught weeks,
// numerators, colours, holiday weeks, codes already held, a second
// generation that finds what the first made), the renumbering when the
// year's bounds move and the year change that keeps or clears the
// calendars. The alternations and the links are the program's own services
// behind recording relays (so that any of their calls can be made to fail);
// the calendars, classes, courses and meeting sessions are doubles.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/JeuxCouleurs.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "queries/Requetes_Domaines.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Alternance.h"
#include "services/interfaces/ServiceTrv_Calendrier.h"
#include "services/interfaces/ServiceTrv_Classe.h"
#include "services/interfaces/ServiceTrv_Cours.h"
#include "services/interfaces/ServiceTrv_PeriodeCalendrier.h"
#include "services/interfaces/ServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/interfaces/ServiceTrv_SessionRencontre.h"
#include "services/interfaces/TypesServices.h"
#include "services/timetable/ImplServiceTrv_Alternance.h"
#include "services/timetable/ImplServiceTrv_PeriodeCalendrier.h"
#include "services/timetable/ImplServiceTrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/tests/CalendriersEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/timetable/TableTrv_Alternance.h"
#include "tables/timetable/TableTrv_PeriodeCalendrier.h"
#include "tables/timetable/TableTrv_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace ServicesModelesCalendrierTest {

using LignesEssai::Changer;
using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using V = std::vector<std::string>;

using CalendriersEssai::N;
using CalendriersEssai::Texte;

TypeDomaine Semaines(const char16_t* ATexte) {
  TypeDomaine domaine;
  EXPECT_TRUE(domaine.DepuisChaineCourte(ATexte)) << VersUtf8(Chaine(ATexte));
  return domaine;
}

// Monday 1 September 2025 to Friday 8 May 2026: weeks 1 to 36.
const TDateTime cPremiereDate = EncodeDate(2025, 9, 1);
const TDateTime cDerniereDate = EncodeDate(2026, 5, 8);
constexpr int32_t cCouleurQZ1 = 0x112233;
constexpr int32_t cCouleurQZ2 = 0x445566;

// The base, its built-in rows, the services and the doubles; a table of
// cases makes one per case.
class TModelesEssai : public TCalendriersEssai {
 public:
  TModelesEssai() {
    DeclarerServicesInterfaces();
    TBaseXiTrv& x = Base();
    x.ParametresAnnee()->SetPremiereEtDerniereDate(cPremiereDate, cDerniereDate, Boolean(true));
    x.ParametresAnnee()->SetNombreSemaines(36);
    x.ParametresAnnee()->SetCouleurFrequence(TParametresAnnee::cNumerateurAlternance, 1, cCouleurQZ1);
    x.ParametresAnnee()->SetCouleurFrequence(TParametresAnnee::cNumerateurAlternance, 2, cCouleurQZ2);
    x.RequetesDomaines()->InvaliderSemainesFermees();

    // The built-in rows: the empty and the every-week alternations, the
    // full-year period and their links of no calendar.
    Vide = Alternance(u"", 0, TypeDomaine(), OCA_Vide, TypeChoixFrequencePlace{});
    H = Alternance(u"H", 0, DomaineComplet, OCA_Pre_H);
    AnneeComplete();
    LienVide();
    Lier(H, Annee, 0, OCRAPCC_Expl_AltAnnuellesPeAnnuelle);

    // The program's alternations and links, relayed; the others doubles.
    CreerService<TServiceAlternance>(B.Liste(), &B.Base(), B.NetBase());
    CreerService<TServiceRelationAlternancePeriodeCalendrierCalendrier>(B.Liste(), &B.Base(), B.NetBase());
    for (const TDescriptionService* description :
         {&DescriptionServiceAlternance, &DescriptionServiceRelationAlternancePeriodeCalendrierCalendrier}) {
      Simuler(*description, B.Liste()->GetProxy(description->Guid));
    }
    for (const TDescriptionService* description : {&DescriptionServiceCalendrier, &DescriptionServiceClasse,
                                                   &DescriptionServiceCours, &DescriptionServiceSessionRencontre})
      Simuler(*description);
    Agir("IServiceClasse.ModifierCalendrierTableau", [&x](void* const* A) {
      const uint32_t calendrier = ArgumentService<uint32_t>(A, 2);
      for (const uint32_t classe : OuvertService<uint32_t>(A, 1))
        Changer(*x.XiClasse(), classe, [&](TypeClasse& C) { C.NumeroCalendrier = calendrier; });
    });
    CreerService<TServicePeriodeCalendrier>(B.Liste(), &B.Base(), B.NetBase());
    Service = ServicesInvocables::Service<IServicePeriodeCalendrier>(B.Liste());
  }
  ~TModelesEssai() { Service.reset(); }
  TModelesEssai(const TModelesEssai&) = delete;
  TModelesEssai& operator=(const TModelesEssai&) = delete;

  TXiPeriodeCalendrier& Periodes() const { return *Base().XiPeriodeCalendrier(); }
  TXiAlternance& Alternances() const { return *Base().XiAlternance(); }
  TXiRelationAlternancePeriodeCalendrierCalendrier& Liens() const {
    return *Base().XiRelationAlternancePeriodeCalendrierCalendrier();
  }

  // A period of a calendar, linked to the empty alternation there.
  uint32_t PeriodeDe(uint32_t ACalendrier, const Chaine& ALibelle, const TypeDomaine& ADomaine) {
    const uint32_t periode = Periode(ALibelle, ADomaine);
    Lier(Vide, periode, ACalendrier);
    return periode;
  }
  // A week holiday: Monday to Friday of school week ASemaine.
  void SemaineFeriee(int32_t ASemaine) {
    TypeJourFerie ferie{};
    ferie.DateDebut = cPremiereDate + 7 * (ASemaine - 1);
    ferie.DateFin = ferie.DateDebut + 4;
    LigneBrute(*Base().XiJourFerie(), ferie);
    Base().RequetesDomaines()->InvaliderSemainesFermees();
  }

  uint32_t PeriodeNommee(const Chaine& ALibelle) const {
    for (const uint32_t periode : NumerosArticles(Periodes()))
      if (Lire(Periodes(), periode).Libelle == ALibelle) return periode;
    return 0;
  }
  TypePeriodeCalendrier PeriodeLue(const Chaine& ALibelle) const {
    const uint32_t periode = PeriodeNommee(ALibelle);
    EXPECT_NE(periode, 0u) << VersUtf8(ALibelle);
    return periode == 0 ? TypePeriodeCalendrier{} : Lire(Periodes(), periode);
  }
  TypeAlternance AlternanceLue(const Chaine& ACode) const {
    const uint32_t alternance = Alternances().NumeroAlternanceDeCode(ACode);
    EXPECT_NE(alternance, 0u) << VersUtf8(ACode);
    return alternance == 0 ? TypeAlternance{} : Lire(Alternances(), alternance);
  }
  // The alternation the period follows in the calendar.
  Chaine CodeDe(const Chaine& APeriode, uint32_t ACalendrier) const {
    const uint32_t alternance = Liens().AlternanceDePeriode(PeriodeNommee(APeriode), ACalendrier);
    return Alternances().ArticleExiste(alternance) ? Lire(Alternances(), alternance).Code : u"?";
  }

  void Generer(TypeModeleCalendrier AModele, uint32_t ACalendrier, const TDomaineDynArray& AFrequences = {},
               TDateTime ADerniereDate = cDerniereDate) {
    Service->CreerPourCalendrier(AModele, ACalendrier, cPremiereDate, ADerniereDate, AFrequences);
  }

  // AOperation run with each call it makes failing in turn, from the first,
  // until it makes none that fails: every failure leaves the base as it
  // was (a failure inside an array operation reaches the caller as that
  // operation's error). The number of calls that were made to fail.
  int32_t EchouerAChaqueAppel(const std::function<void()>& AOperation) {
    int32_t echec = 1;
    for (;; ++echec) {
      const std::string avant = B.EtatComplet();
      D.EchouerAuAppel(D.NombreAppels() + echec, [] { throw Exception(u"refusé"); });
      const Chaine message = MessageDe(AOperation);
      D.EchouerAuAppel(0, {});
      if (message == u"(aucune exception)") break;
      EXPECT_EQ(B.EtatComplet(), avant) << echec;
    }
    return echec - 1;
  }

  IPtr<IServicePeriodeCalendrier> Service;
};

class ModelesCalendrier : public ::testing::Test, public TModelesEssai {};

// ------------------------------------------------------------ the models

TEST_F(ModelesCalendrier, TrimestresDUneAnneeSansFeries) {
  const uint32_t c = Calendrier(TypeModeleCalendrier::Trimestriel, 1);
  Generer(TypeModeleCalendrier::Trimestriel, c);
  const TJeuxCouleurs& jeu = JeuxCouleurs::JeuCourant();
  struct Trimestre {
    const char16_t* libelle;
    const char16_t* code;
    const char16_t* semaines;
    TypeOrigineCreationAlternance origine;
    int32_t couleur;
  };
  const Trimestre trimestres[] = {{u"Trimestre 1", u"T1", u"[1..12]", OCA_PreSiTrim_T1, jeu.CouleurClaire},
                                  {u"Trimestre 2", u"T2", u"[13..24]", OCA_PreSiTrim_T2, jeu.CouleurMoyen1},
                                  {u"Trimestre 3", u"T3", u"[25..36]", OCA_PreSiTrim_T3, jeu.CouleurMoyen2}};
  std::vector<uint32_t> periodes;
  for (const Trimestre& t : trimestres) {
    const TypePeriodeCalendrier p = PeriodeLue(t.libelle);
    periodes.push_back(PeriodeNommee(t.libelle));
    EXPECT_EQ(Texte(p.DomainePeriode), VersUtf8(Chaine(t.semaines)));
    EXPECT_EQ(p.OrigineCreation, OCPC_Expl_Trimestriel);
    EXPECT_EQ(p.Abreviation, t.code);
    EXPECT_EQ(p.LibelleRacine, t.libelle);
    EXPECT_EQ(p.Couleur, t.couleur);
    EXPECT_FALSE(p.EstCloturee);
    const TypeAlternance a = AlternanceLue(t.code);
    EXPECT_EQ(a.Numerateur, 12u);
    EXPECT_EQ(a.OrigineCreation, t.origine);
    EXPECT_EQ(Texte(a.DomaineAlternance), VersUtf8(Chaine(t.semaines)));
    EXPECT_EQ(Alternances().NumeroAlternancePredefinie(t.origine), Alternances().NumeroAlternanceDeCode(t.code));
    EXPECT_EQ(CodeDe(t.libelle, c), t.code);
  }
  struct Combinee {
    const char16_t* code;
    int32_t a;
    int32_t b;
    const char16_t* semaines;
  };
  for (const Combinee& t : {Combinee{u"T12", 0, 1, u"[1..24]"}, Combinee{u"T13", 0, 2, u"[1..12,25..36]"},
                            Combinee{u"T23", 1, 2, u"[13..36]"}}) {
    const TypeAlternance a = AlternanceLue(t.code);
    const uint32_t numero = Alternances().NumeroAlternanceDeCode(t.code);
    EXPECT_EQ(a.Numerateur, 24u) << VersUtf8(Chaine(t.code));
    EXPECT_EQ(Texte(a.DomaineAlternance), VersUtf8(Chaine(t.semaines)));
    EXPECT_NE(Liens().NumeroRelation(numero, periodes[t.a], c), 0u);
    EXPECT_NE(Liens().NumeroRelation(numero, periodes[t.b], c), 0u);
    EXPECT_EQ(Liens().NbRelationsAlternanceCalendrier(numero, c), 2);
  }
}

TEST(ModelesCalendrierSelonLAnnee, LongueursEtNumerateurs) {
  // (number of weeks, holiday week, the year's last week) -> the periods'
  // weeks and the alternations' numerators.
  struct Cas {
    const char* nom;
    uint32_t nombreSemaines;
    int32_t ferie;
    int32_t derniereSemaine;
    TypeModeleCalendrier modele;
    std::vector<const char16_t*> semaines;
    std::vector<uint32_t> numerateurs;
  };
  const Cas cas[] = {
      {"35 semaines, trimestres", 35, 0, 36, TypeModeleCalendrier::Trimestriel,
       {u"[1..12]", u"[13..24]", u"[25..36]"}, {12, 12, 11}},
      {"35 semaines, semestres", 35, 0, 36, TypeModeleCalendrier::Semestriel, {u"[1..18]", u"[19..36]"}, {18, 17}},
      {"36 semaines, semestres", 36, 0, 36, TypeModeleCalendrier::Semestriel, {u"[1..18]", u"[19..36]"}, {18, 18}},
      // A holiday week is no taught week: its period runs one week longer.
      {"semaine 5 fériée, trimestres", 36, 5, 36, TypeModeleCalendrier::Trimestriel,
       {u"[1..13]", u"[14..25]", u"[26..36]"}, {12, 12, 12}},
      {"semaine 10 fériée, semestres", 36, 10, 36, TypeModeleCalendrier::Semestriel, {u"[1..19]", u"[20..36]"},
       {18, 18}},
      // The country's lengths do not fit the taught weeks: thirds.
      {"12 semaines enseignées, trimestres en tiers", 36, 0, 12, TypeModeleCalendrier::Trimestriel,
       {u"[1..4]", u"[5..8]", u"[9..12]"}, {12, 12, 12}},
      {"20 semaines enseignées, trimestres en tiers", 36, 0, 20, TypeModeleCalendrier::Trimestriel,
       {u"[1..6]", u"[7..12]", u"[13..20]"}, {12, 12, 12}},
      {"18 semaines enseignées, semestres en moitiés", 36, 0, 18, TypeModeleCalendrier::Semestriel,
       {u"[1..9]", u"[10..18]"}, {18, 18}},
  };
  for (const Cas& k : cas) {
    TModelesEssai e;
    e.Base().ParametresAnnee()->SetNombreSemaines(k.nombreSemaines);
    if (k.ferie != 0) e.SemaineFeriee(k.ferie);
    const uint32_t c = e.Calendrier(k.modele, 1);
    e.Generer(k.modele, c, {}, cPremiereDate + 7 * (k.derniereSemaine - 1) + 4);
    const bool trimestres = k.modele == TypeModeleCalendrier::Trimestriel;
    for (size_t n = 0; n < k.semaines.size(); ++n) {
      const Chaine rang = IntToStr(static_cast<int64_t>(n + 1));
      EXPECT_EQ(Texte(e.PeriodeLue((trimestres ? u"Trimestre " : u"Semestre ") + rang).DomainePeriode),
                VersUtf8(Chaine(k.semaines[n])))
          << k.nom << " " << n + 1;
      EXPECT_EQ(e.AlternanceLue((trimestres ? u"T" : u"S") + rang).Numerateur, k.numerateurs[n]) << k.nom;
    }
  }
}

TEST_F(ModelesCalendrier, UneSecondeGenerationRetrouveSesLignes) {
  const uint32_t c = Calendrier(TypeModeleCalendrier::Trimestriel, 1);
  Generer(TypeModeleCalendrier::Trimestriel, c);
  const uint32_t t1 = Alternances().NumeroAlternanceDeCode(u"T1");
  const uint32_t t12 = Alternances().NumeroAlternanceDeCode(u"T12");
  const uint32_t trimestre1 = PeriodeNommee(u"Trimestre 1");
  // The user's own numerator and colour: the numerator stays, the
  // generated colour comes back.
  ServicesInvocables::Service<IServiceAlternance>(B.Liste())->ModifierNumerateur(t1, 99);
  Changer(Periodes(), trimestre1, [](TypePeriodeCalendrier& P) { P.Couleur = 7; });
  const uint32_t nbPeriodes = Periodes().NbArticles();
  const uint32_t nbAlternances = Alternances().NbArticles();
  const uint32_t nbLiens = Liens().NbArticles();
  Generer(TypeModeleCalendrier::Trimestriel, c);
  EXPECT_EQ(Periodes().NbArticles(), nbPeriodes);
  EXPECT_EQ(Alternances().NbArticles(), nbAlternances);
  EXPECT_EQ(Liens().NbArticles(), nbLiens);
  EXPECT_EQ(PeriodeNommee(u"Trimestre 1"), trimestre1);
  EXPECT_EQ(Lire(Periodes(), trimestre1).Couleur, JeuxCouleurs::JeuCourant().CouleurClaire);
  EXPECT_EQ(Alternances().NumeroAlternanceDeCode(u"T1"), t1);
  EXPECT_EQ(Lire(Alternances(), t1).Numerateur, 99u);
  EXPECT_EQ(CodeDe(u"Trimestre 1", c), u"T1");
  // The combined alternation keeps its weeks and its two links.
  EXPECT_EQ(Alternances().NumeroAlternanceDeCode(u"T12"), t12);
  EXPECT_EQ(Texte(Lire(Alternances(), t12).DomaineAlternance), "[1..24]");
  EXPECT_EQ(Liens().NbRelationsAlternanceCalendrier(t12, c), 2);
}

TEST_F(ModelesCalendrier, SemainesDuModeleHebdomadaire) {
  const uint32_t w = Calendrier(TypeModeleCalendrier::Hebdomadaire, 1);
  // Week 5 is a holiday, weeks 1 and 3 the first fortnight, 2 the second,
  // 4 neither.
  const TDomaineDynArray frequences{Semaines(u"[1..4,6..36]"), Semaines(u"[1,3]"), Semaines(u"[2]")};
  Generer(TypeModeleCalendrier::Hebdomadaire, w, frequences);
  struct Semaine {
    const char16_t* libelle;
    const char16_t* abreviation;
    int32_t couleur;
    const char16_t* code;
    uint32_t numerateur;
  };
  for (const Semaine& s : {Semaine{u"Semaine 1", u"1", cCouleurQZ1, u"1", 1},
                           Semaine{u"Semaine 2", u"2", cCouleurQZ2, u"2", 1},
                           Semaine{u"Semaine 3", u"3", cCouleurQZ1, u"3", 1},
                           Semaine{u"Semaine 4", u"4", 255, u"4", 1},
                           Semaine{u"Semaine fériée 5", u"F", 255, u"F5", 0},
                           Semaine{u"Semaine 36", u"36", 255, u"36", 1}}) {
    const std::string nom = VersUtf8(Chaine(s.libelle));
    const TypePeriodeCalendrier p = PeriodeLue(s.libelle);
    EXPECT_EQ(p.OrigineCreation, OCPC_Expl_Hebdo) << nom;
    EXPECT_EQ(p.Abreviation, s.abreviation) << nom;
    EXPECT_EQ(p.LibelleRacine, s.abreviation) << nom;
    EXPECT_EQ(p.Couleur, s.couleur) << nom;
    const TypeAlternance a = AlternanceLue(s.code);
    EXPECT_EQ(a.OrigineCreation, OCA_Expl_Hebdo) << nom;
    EXPECT_EQ(a.Numerateur, s.numerateur) << nom;
    EXPECT_EQ(Texte(a.DomaineAlternance), Texte(p.DomainePeriode)) << nom;
    EXPECT_EQ(CodeDe(s.libelle, w), s.code) << nom;
  }
  EXPECT_EQ(PeriodeNommee(u"Semaine 37"), 0u);
  EXPECT_EQ(PeriodeNommee(u"Semaine 5"), 0u);
}

// A base without the built-in every-week alternation (H): each model is
// generated as in any base, in a first calendar and in a second one.
TEST(ModelesCalendrierSansH, ChaqueModeleGenere) {
  const struct {
    TypeModeleCalendrier modele;
    const char16_t* periode;
    const char16_t* code;
  } cas[] = {
      {TypeModeleCalendrier::Trimestriel, u"Trimestre 1", u"T1"},
      {TypeModeleCalendrier::Semestriel, u"Semestre 1", u"S1"},
      {TypeModeleCalendrier::Hebdomadaire, u"Semaine 1", u"1"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(VersUtf8(Chaine(c.periode)));
    TModelesEssai e;
    TXiRelationAlternancePeriodeCalendrierCalendrier& liens = e.Liens();
    ASSERT_TRUE(liens.Supprimer(liens.NumeroRelation(e.H, e.Annee, 0)));
    e.Alternances().SetNumeroAlternancePredefinie(OCA_Pre_H, 0);
    ASSERT_TRUE(e.Alternances().Supprimer(e.H));
    const uint32_t calendrier = e.Calendrier(c.modele, 1);
    const TDomaineDynArray frequences{Semaines(u"[1..36]"), Semaines(u"[1,3]"), Semaines(u"[2]")};
    EXPECT_EQ(MessageDe([&] { e.Generer(c.modele, calendrier, frequences); }), u"(aucune exception)");
    EXPECT_EQ(e.CodeDe(c.periode, calendrier), c.code);
    const uint32_t autre = e.Calendrier(c.modele, 2);
    EXPECT_EQ(MessageDe([&] { e.Generer(c.modele, autre, frequences); }), u"(aucune exception)");
    EXPECT_EQ(e.CodeDe(c.periode, autre), c.code);
  }
}

TEST(ModelesCalendrierHebdomadaire, FrequencesManquantesSansSemaine) {
  // Fewer than the three week sets: the missing ones hold no week (week 3
  // is taught, first fortnight, when the sets say so).
  struct Cas {
    const char* nom;
    TDomaineDynArray frequences;
    const char16_t* libelle;
    int32_t couleur;
  };
  const Cas cas[] = {
      {"aucune", {}, u"Semaine fériée 3", 255},
      {"semaines enseignées seules", {Semaines(u"[1..36]")}, u"Semaine 3", 255},
      {"sans seconde quinzaine", {Semaines(u"[1..36]"), Semaines(u"[3]")}, u"Semaine 3", cCouleurQZ1},
      {"toutes trois", {Semaines(u"[1..36]"), Semaines(u"[1]"), Semaines(u"[3]")}, u"Semaine 3", cCouleurQZ2},
  };
  for (const Cas& k : cas) {
    TModelesEssai e;
    const uint32_t w = e.Calendrier(TypeModeleCalendrier::Hebdomadaire, 1);
    e.Generer(TypeModeleCalendrier::Hebdomadaire, w, k.frequences);
    EXPECT_EQ(e.PeriodeLue(k.libelle).Couleur, k.couleur) << k.nom;
    EXPECT_EQ(e.Periodes().NbArticles(), 37u) << k.nom;
  }
}

TEST(ModelesCalendrierCodes, CodeTenuRenommeOuRepris) {
  // (codes already held) -> the code the first holder ends with, and
  // whether the generated alternation is that holder.
  struct Cas {
    const char* nom;
    TypeModeleCalendrier modele;
    std::vector<Chaine> tenus;
    const char16_t* renomme;
    bool repris;
  };
  std::vector<Chaine> tous = {u"S1"};
  for (const char16_t lettre : Chaine(u"UVWXYZABCDEFGIJKLMNOPR")) tous.push_back(u"S1" + Chaine(1, lettre));
  const Cas cas[] = {
      {"deux caractères", TypeModeleCalendrier::Semestriel, {u"S1"}, u"S1U", false},
      {"lettre suivante", TypeModeleCalendrier::Semestriel, {u"S1", u"S1U", u"S1V"}, u"S1W", false},
      {"trois caractères: première lettre remplacée", TypeModeleCalendrier::Trimestriel, {u"T12"}, u"U12", false},
      {"trois caractères, U pris", TypeModeleCalendrier::Trimestriel, {u"T12", u"U12"}, u"V12", false},
      {"les 22 lettres prises", TypeModeleCalendrier::Semestriel, tous, u"S1", true},
  };
  for (const Cas& k : cas) {
    TModelesEssai e;
    uint32_t detenteur = 0;
    for (const Chaine& code : k.tenus) {
      const uint32_t a = e.Alternance(code, 7, Semaines(u"[40]"));
      if (detenteur == 0) detenteur = a;
    }
    const uint32_t c = e.Calendrier(k.modele, 1);
    e.Generer(k.modele, c);
    const TypeAlternance lue = Lire(e.Alternances(), detenteur);
    EXPECT_EQ(lue.Code, k.renomme) << k.nom;
    const TypeOrigineCreationAlternance origine =
        k.modele == TypeModeleCalendrier::Semestriel ? OCA_PreSiSem_S1 : OCA_PreSiTrim_T12;
    const uint32_t genere = e.Alternances().NumeroAlternancePredefinie(origine);
    EXPECT_EQ(genere == detenteur, k.repris) << k.nom;
    // The holder reused keeps its numerator; a new one has the model's.
    EXPECT_EQ(Lire(e.Alternances(), genere).Numerateur, k.repris ? 7u : (origine == OCA_PreSiSem_S1 ? 18u : 24u))
        << k.nom;
  }
}

TEST_F(ModelesCalendrier, CalendrierInexistantRefuseAvantTout) {
  const uint32_t c = Calendrier(TypeModeleCalendrier::Trimestriel, 1);
  const std::string avant = B.EtatComplet();
  EXPECT_THROW(Generer(TypeModeleCalendrier::Trimestriel, c + 1), EExceptionArticleInexistant);
  EXPECT_EQ(B.EtatComplet(), avant);
  EXPECT_TRUE(D.Journal().empty());
  // A custom model generates nothing; calendar 0 is accepted.
  Generer(TypeModeleCalendrier::Personnalise, c);
  EXPECT_EQ(B.EtatComplet(), avant);
  Generer(TypeModeleCalendrier::Semestriel, 0);
  EXPECT_NE(PeriodeNommee(u"Semestre 1"), 0u);
}

TEST_F(ModelesCalendrier, GenerationAnnuleeEntiere) {
  const uint32_t c = Calendrier(TypeModeleCalendrier::Trimestriel, 1);
  EXPECT_GT(EchouerAChaqueAppel([&] { Generer(TypeModeleCalendrier::Trimestriel, c); }), 10);
  EXPECT_EQ(CodeDe(u"Trimestre 3", c), u"T3");
  const uint32_t w = Calendrier(TypeModeleCalendrier::Hebdomadaire, 2);
  const TDomaineDynArray frequences{Semaines(u"[1..3]")};
  EXPECT_GT(EchouerAChaqueAppel([&] {
              Service->CreerPourCalendrier(TypeModeleCalendrier::Hebdomadaire, w, cPremiereDate, cPremiereDate + 20,
                                           frequences);
            }),
            6);
  EXPECT_EQ(CodeDe(u"Semaine 3", w), u"3");
}

// ------------------------------------------------------------ the school year

TEST_F(ModelesCalendrier, DebutDAnneeDeuxSemainesPlusTard) {
  const uint32_t c = Calendrier(TypeModeleCalendrier::Personnalise, 1);
  const uint32_t w = Calendrier(TypeModeleCalendrier::Hebdomadaire, 2);
  const uint32_t trimestre = PeriodeDe(c, u"Trimestre", Semaines(u"[3..14]"));
  const uint32_t debut = PeriodeDe(c, u"Début", Semaines(u"[1..2]"));
  const uint32_t fin = PeriodeDe(c, u"Fin", Semaines(u"[30..36]"));
  const uint32_t semaine = PeriodeDe(w, u"Semaine 4", Semaines(u"[4]"));
  PeriodeDe(w, u"Semaine 5", Semaines(u"[5]"));
  Lier(Vide, Annee, w);
  Lier(Vide, Annee, c);
  const uint32_t a = Alternance(u"A", 1, Semaines(u"[3..14,30..36]"));
  Lier(a, trimestre, c);
  Lier(a, fin, c);
  const uint32_t hebdo = Alternance(u"4", 1, Semaines(u"[4]"));
  Lier(hebdo, semaine, w);
  Lier(hebdo, trimestre, 0);

  // Old weeks 3 to 38 are the new year.
  Service->MettreAJourSurModificationAnneeScolaireEnCours(3, 38, 36, EncodeDate(2025, 9, 17),
                                                          EncodeDate(2026, 5, 20), {});
  EXPECT_EQ(Texte(Lire(Periodes(), trimestre).DomainePeriode), "[1..12]");
  EXPECT_FALSE(Periodes().ArticleExiste(debut));
  // The period ran to the old year's end: to the new one.
  EXPECT_EQ(Texte(Lire(Periodes(), fin).DomainePeriode), "[28..36]");
  EXPECT_EQ(Texte(Lire(Alternances(), a).DomaineAlternance), "[1..12,28..36]");
  // The weekly calendar's period and alternation stay, the alternation's
  // link elsewhere goes; the calendar is rebuilt over whole weeks
  // (Wednesday back to Monday, Wednesday on to Sunday).
  EXPECT_EQ(Texte(Lire(Periodes(), semaine).DomainePeriode), "[4]");
  EXPECT_EQ(Texte(Lire(Alternances(), hebdo).DomaineAlternance), "[4]");
  EXPECT_EQ(Liens().NumeroRelation(hebdo, trimestre, 0), 0u);
  const std::string reinitialiser = D.Journal().front();
  EXPECT_EQ(reinitialiser.rfind("IServiceCalendrier.ReinitialiserDeModele(2,", 0), 0u) << reinitialiser;
  EXPECT_NE(reinitialiser.find(N(static_cast<uint32_t>(EncodeDate(2025, 9, 15)))), std::string::npos)
      << reinitialiser;
  EXPECT_NE(reinitialiser.find(N(static_cast<uint32_t>(EncodeDate(2026, 5, 24)))), std::string::npos)
      << reinitialiser;
  EXPECT_TRUE(Base().XiCalendrier()->ArticleExiste(w));
}

TEST_F(ModelesCalendrier, PetitsCalendriersDetaches) {
  // Fewer than three periods, the full year's counted: a calendar's other
  // periods leave it (the one it alone has goes).
  const uint32_t petit = Calendrier(TypeModeleCalendrier::Personnalise, 1);
  const uint32_t grand = Calendrier(TypeModeleCalendrier::Personnalise, 2);
  const uint32_t seul = Calendrier(TypeModeleCalendrier::Personnalise, 3);
  Lier(Vide, Annee, petit);
  const uint32_t propre = PeriodeDe(petit, u"Propre", Semaines(u"[5..8]"));
  const uint32_t partagee = PeriodeDe(grand, u"Partagée", Semaines(u"[9..10]"));
  PeriodeDe(grand, u"Autre", Semaines(u"[11..12]"));
  PeriodeDe(grand, u"Encore", Semaines(u"[13..14]"));
  Lier(Vide, partagee, seul);
  Service->MettreAJourSurModificationAnneeScolaireEnCours(1, 36, 36, cPremiereDate, cDerniereDate, {});
  EXPECT_FALSE(Periodes().ArticleExiste(propre));
  EXPECT_TRUE(Liens().EstPeriodeDeCalendrier(Annee, petit));
  EXPECT_FALSE(Liens().EstPeriodeDeCalendrier(partagee, seul));
  EXPECT_TRUE(Liens().EstPeriodeDeCalendrier(partagee, grand));
  V detachements;
  for (const std::string& appel : D.Journal())
    if (appel.find("DetacherPeriodeCalendrierDuCalendrier") != std::string::npos) detachements.push_back(appel);
  const std::string detacher = "IServiceRelationAlternancePeriodeCalendrierCalendrier.DetacherPeriodeCalendrierDuCalendrier(";
  EXPECT_EQ(detachements, (V{detacher + N(propre) + "," + N(petit) + ")", detacher + N(partagee) + "," + N(seul) + ")"}));
}

TEST_F(ModelesCalendrier, DecalageAnnuleEntier) {
  const uint32_t c = Calendrier(TypeModeleCalendrier::Personnalise, 1);
  Calendrier(TypeModeleCalendrier::Hebdomadaire, 2);
  const uint32_t trimestre = PeriodeDe(c, u"Trimestre", Semaines(u"[3..14]"));
  PeriodeDe(c, u"Début", Semaines(u"[1..2]"));
  PeriodeDe(c, u"Fin", Semaines(u"[30..36]"));
  Lier(Vide, Annee, c);
  const uint32_t a = Alternance(u"A", 1, Semaines(u"[3..14]"));
  Lier(a, trimestre, c);
  EXPECT_GT(EchouerAChaqueAppel([&] {
              Service->MettreAJourSurModificationAnneeScolaireEnCours(3, 38, 36, cPremiereDate, cDerniereDate, {});
            }),
            3);
  EXPECT_EQ(Texte(Lire(Alternances(), a).DomaineAlternance), "[1..12]");
}

TEST_F(ModelesCalendrier, NouvelleAnneeGardantLesPeriodes) {
  const uint32_t c = Calendrier(TypeModeleCalendrier::Personnalise, 1);
  const uint32_t apres = PeriodeDe(c, u"Après", Semaines(u"[35..36]"));
  const uint32_t fin = PeriodeDe(c, u"Fin", Semaines(u"[25..36]"));
  const uint32_t milieu = PeriodeDe(c, u"Milieu", Semaines(u"[10..20]"));
  PeriodeDe(c, u"Début", Semaines(u"[1..9]"));
  Lier(Vide, Annee, c);
  Changer(Periodes(), milieu, [](TypePeriodeCalendrier& P) { P.EstCloturee = true; });
  // A year of 34 weeks: what starts after it goes, what runs past it is cut.
  Service->MettreAJourSurChangementAnneeScolaire(true, 34, 36, cPremiereDate, cDerniereDate, {});
  EXPECT_FALSE(Periodes().ArticleExiste(apres));
  EXPECT_EQ(Texte(Lire(Periodes(), fin).DomainePeriode), "[25..34]");
  EXPECT_EQ(Texte(Lire(Periodes(), milieu).DomainePeriode), "[10..20]");
  EXPECT_FALSE(Lire(Periodes(), milieu).EstCloturee);
  // No weekly calendar: nothing rebuilt.
  for (const std::string& appel : D.Journal()) EXPECT_EQ(appel.find("IServiceCalendrier"), std::string::npos);
}

TEST_F(ModelesCalendrier, NouvelleAnneePlusLongue) {
  const uint32_t c = Calendrier(TypeModeleCalendrier::Personnalise, 1);
  const uint32_t w = Calendrier(TypeModeleCalendrier::Hebdomadaire, 2);
  const uint32_t fin = PeriodeDe(c, u"Fin", Semaines(u"[25..36]"));
  PeriodeDe(c, u"Milieu", Semaines(u"[10..20]"));
  PeriodeDe(c, u"Début", Semaines(u"[1..9]"));
  const uint32_t semaine = PeriodeDe(w, u"Semaine 36", Semaines(u"[36]"));
  Service->MettreAJourSurChangementAnneeScolaire(true, 40, 36, cPremiereDate, cDerniereDate, {});
  EXPECT_EQ(Texte(Lire(Periodes(), fin).DomainePeriode), "[25..40]");
  // The weekly calendar's periods are its own rebuilding's.
  EXPECT_EQ(Texte(Lire(Periodes(), semaine).DomainePeriode), "[36]");
  EXPECT_EQ(D.Journal().front().rfind("IServiceCalendrier.ReinitialiserDeModele(2,", 0), 0u);
}

TEST_F(ModelesCalendrier, NouvelleAnneeSansLesPeriodes) {
  const uint32_t second = Calendrier(TypeModeleCalendrier::Trimestriel, 2);
  const uint32_t premier = Calendrier(TypeModeleCalendrier::Personnalise, 1);
  TypeClasse classe{};
  classe.Nom = u"6A";
  classe.NumeroCalendrier = second;
  const uint32_t k = LigneBrute(*Base().XiClasse(), classe);
  const uint32_t periode = PeriodeDe(premier, u"P", Semaines(u"[1..4]"));
  Service->MettreAJourSurChangementAnneeScolaire(false, 36, 36, cPremiereDate, cDerniereDate, {});
  EXPECT_EQ(D.Journal(), (V{"IServiceCalendrier.Supprimer(" + N(premier) + ")",
                            "IServiceClasse.ModifierCalendrierTableau([],0,1)",
                            "IServiceCalendrier.Supprimer(" + N(second) + ")",
                            "IServiceClasse.ModifierCalendrierTableau([" + N(k) + "],0,1)",
                            "IServiceCours.RemplacerCalendrier(4294967295,0)"}));
  // The double leaves the class on its calendar: it is given none.
  EXPECT_EQ(Lire(*Base().XiClasse(), k).NumeroCalendrier, 0u);
  // Periods and alternations are not touched.
  EXPECT_TRUE(Periodes().ArticleExiste(periode));
}

TEST_F(ModelesCalendrier, ChangementDAnneeAnnuleEntier) {
  const uint32_t c = Calendrier(TypeModeleCalendrier::Personnalise, 1);
  Calendrier(TypeModeleCalendrier::Hebdomadaire, 2);
  PeriodeDe(c, u"Après", Semaines(u"[35..36]"));
  const uint32_t fin = PeriodeDe(c, u"Fin", Semaines(u"[25..36]"));
  PeriodeDe(c, u"Début", Semaines(u"[1..9]"));
  PeriodeDe(c, u"Milieu", Semaines(u"[10..20]"));
  Lier(Vide, Annee, c);
  const uint32_t a = Alternance(u"A", 1, Semaines(u"[25..36]"));
  Lier(a, fin, c);
  EXPECT_GT(EchouerAChaqueAppel([&] {
              Service->MettreAJourSurChangementAnneeScolaire(true, 34, 36, cPremiereDate, cDerniereDate, {});
            }),
            1);
  EXPECT_EQ(Texte(Lire(Periodes(), fin).DomainePeriode), "[25..34]");
  EXPECT_EQ(EchouerAChaqueAppel([&] {
              Service->MettreAJourSurChangementAnneeScolaire(false, 34, 36, cPremiereDate, cDerniereDate, {});
            }),
            5);
}

}  // namespace ServicesModelesCalendrierTest
