// The school-year block: its defaults, the week-aligned bounds and the year's
// weeks, the date questions it answers, and its numbered operations (the
// setter protocol, the values each records, the replay by a peer, the "MP"
// commands of a transactional base, the recording switch and the
// "DATESANNEESCOLAIRE" notification).
#include "tables/settings/ParametresTrv_Annee.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

#include "datacore/ComportementCS.h"
#include "datacore/PublisherBaseXi.h"
#include "foundation/ExceptionNet.h"
#include "foundation/PublisherParametresBase.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "tables/reference/tests/ParametresTrv_AnneeEssai.h"

namespace ParametresTrv_AnneeTest {

namespace {

TDateTime D(int AAnnee, int AMois, int AJour) { return EncodeDate(AAnnee, AMois, AJour); }

// Monday 14 December 2026.
const TDateTime kAujourdhui = D(2026, 12, 14);

std::string Message(const Exception& AException) { return VersUtf8(AException.Message()); }

// A string as the binary formatter writes it: 32-bit byte count, UTF-8.
std::string HexChaine(const std::string& ATexte) {
  char tampon[9];
  std::snprintf(tampon, sizeof tampon, "%02X%02X%02X%02X", static_cast<unsigned>(ATexte.size() & 0xFF),
                static_cast<unsigned>((ATexte.size() >> 8) & 0xFF), static_cast<unsigned>((ATexte.size() >> 16) & 0xFF),
                static_cast<unsigned>(ATexte.size() >> 24));
  std::string hex = tampon;
  for (unsigned char c : ATexte) {
    std::snprintf(tampon, sizeof tampon, "%02X", c);
    hex += tampon;
  }
  return hex;
}

IPtr<ICustomParametre> C(uint32_t AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreCardinal(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> I(int32_t AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreInteger(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> B(bool AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreBooleen(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> DT(TDateTime AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreDateTime(AValeur, ANom, p);
  return p;
}

IPtr<ICustomParametre> M(const TypeDomaine& AValeur, const Chaine& ANom) {
  IPtr<ICustomParametre> p;
  TParametresBase::CreerParametreDomaine(AValeur, ANom, p);
  return p;
}

TypeDomaine Semaines(std::initializer_list<uint8_t> ASemaines) {
  TypeDomaine domaine;
  for (uint8_t semaine : ASemaines) domaine.Inclure(semaine);
  return domaine;
}

// The grid's defaults (weeks from Monday) and the year 3 September 2025 to
// 3 July 2026: bounds Monday 1 September 2025 to Sunday 5 July 2026, 44 weeks.
struct TAnneeEssai {
  TAnneeEssai() : Annee(&Grille) {
    Grille.Initialiser();
    Annee.Initialiser();
    Annee.SetPremiereEtDerniereDate(D(2025, 9, 3), D(2026, 7, 3), false);
  }
  TParametresGrille Grille;
  TParametresAnnee Annee;
};

class TPublisherAnneeEssai : public TPublisherParametresBase {
 protected:
  bool NotificationsSuspendues() const override { return false; }
};

struct TAbonneAnnee {
  const TParametresAnnee* Annee = nullptr;
  std::vector<std::string> Recus;
  std::vector<std::string> DatesLues;
  void Recevoir(TPublisher*, TOpenArray<Chaine> ASuffixe, void* AData) {
    std::string suffixe;
    for (const Chaine& partie : ASuffixe) suffixe += VersUtf8(partie) + "/";
    Recus.push_back(suffixe);
    if (Annee != nullptr)
      DatesLues.push_back(TexteDate(*static_cast<const TDateTime*>(AData)) + " " +
                          TexteDate(Annee->GetPremiereDateGrille()));
  }
  TypeCallbackNotification Callback() { return TypeCallbackNotification(this, &TAbonneAnnee::Recevoir); }
};

}  // namespace

// ================================================================ defaults

TEST(ParametresAnnee, ValeursParDefautSansVacances) {
  TEnvironnementAnnee environnement(kAujourdhui);
  TAnneeSuivie a;
  const TParametresAnnee& annee = a.Annee;
  // 1 September 2026 is a Tuesday: both dates move to the Monday after.
  EXPECT_EQ(TexteDate(annee.GetPremiereDate()), "2026-09-07");
  EXPECT_EQ(TexteDate(annee.GetDerniereDate()), "2027-09-05");
  EXPECT_EQ(TexteDate(annee.GetPremiereDateGrille()), "2026-09-07");
  EXPECT_EQ(TexteDate(annee.GetDerniereDateGrille()), "2027-09-05");
  EXPECT_EQ(annee.GetDomaineAnnee(), DomaineComplet);
  EXPECT_EQ(annee.GetNombreSemaines(), 36u);
  for (TypeFrequencePlace f : {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2})
    EXPECT_EQ(annee.GetDomaineFrequence(f).Image(), 0u);
  EXPECT_EQ(annee.GetCouleurFrequence(2, 1), 0x38BEEA);
  EXPECT_EQ(annee.GetCouleurFrequence(2, 2), 0xFFC999);
  EXPECT_EQ(annee.GetCouleurFrequence(2, 3), 0);
  EXPECT_EQ(annee.GetCouleurFrequence(2, 4), 0);
  EXPECT_TRUE(annee.GetFrequenceActive(2));
  // 363 days: trimesters after 90 and 180 days, the first semester after 181.
  const struct {
    TypePeriodeNotationOfficielle periode;
    const char* fin;
  } periodes[] = {
      {TypePeriodeNotationOfficielle::PremierTrimestre, "2026-12-06"},
      {TypePeriodeNotationOfficielle::SecondTrimestre, "2027-03-06"},
      {TypePeriodeNotationOfficielle::TroisiemeTrimestre, "2027-09-05"},
      {TypePeriodeNotationOfficielle::PremierSemestre, "2027-03-07"},
      {TypePeriodeNotationOfficielle::SecondSemestre, "2027-09-05"},
      {TypePeriodeNotationOfficielle::PeriodeContinue, "2027-09-05"},
  };
  for (const auto& p : periodes)
    EXPECT_EQ(TexteDate(annee.GetDateFinPeriodeNotationOfficielle(p.periode)), p.fin) << int(p.periode);
  EXPECT_EQ(annee.GetDateNotationDebut(), annee.GetPremiereDate());
  EXPECT_EQ(annee.GetDateNotationFin(), annee.GetDerniereDate());
  EXPECT_EQ(annee.GetAnneeScolaire(), u"2026-2027");
  // Defaults are not operations.
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(ParametresAnnee, ValeursParDefautSelonLePremierJour) {
  const struct {
    uint32_t premierJour;
    const char* premiere;
    const char* derniere;
  } cas[] = {
      {2, "2026-09-07", "2027-09-05"},
      {1, "2026-09-06", "2027-09-04"},
      {3, "2026-09-01", "2027-08-30"},
      {4, "2026-09-02", "2027-08-31"},
  };
  TEnvironnementAnnee environnement(kAujourdhui);
  for (const auto& k : cas) {
    TParametresGrille grille;
    grille.Initialiser();
    grille.SetPremierJourSemaine(k.premierJour);
    TParametresAnnee annee(&grille);
    annee.Initialiser();
    EXPECT_EQ(TexteDate(annee.GetPremiereDate()), k.premiere) << k.premierJour;
    EXPECT_EQ(TexteDate(annee.GetDerniereDate()), k.derniere) << k.premierJour;
    EXPECT_EQ(DayOfWeek(annee.GetPremiereDate()), static_cast<int>(k.premierJour));
    EXPECT_EQ(annee.GetPremiereDateGrille(), annee.GetPremiereDate());
    EXPECT_EQ(annee.GetDomaineAnnee(), DomaineComplet);
  }
}

TEST(ParametresAnnee, ValeursParDefautDepuisLesVacances) {
  TEnvironnementAnnee environnement(kAujourdhui);
  environnement.CopierVacancesEssai();
  TAnneeSuivie a;
  const TParametresAnnee& annee = a.Annee;
  // Friday 4 September 2026 to Tuesday 6 July 2027, kept as they are.
  EXPECT_EQ(TexteDate(annee.GetPremiereDate()), "2026-09-04");
  EXPECT_EQ(TexteDate(annee.GetDerniereDate()), "2027-07-06");
  EXPECT_EQ(TexteDate(annee.GetPremiereDateGrille()), "2026-08-31");
  EXPECT_EQ(TexteDate(annee.GetDerniereDateGrille()), "2027-07-11");
  EXPECT_EQ(annee.GetDomaineAnnee().VersChaineCourte(), u"[1..45]");
  // 305 days.
  EXPECT_EQ(TexteDate(annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre)),
            "2026-11-19");
  EXPECT_EQ(TexteDate(annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre)),
            "2027-02-03");
  EXPECT_EQ(TexteDate(annee.GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre)),
            "2027-02-03");
  EXPECT_EQ(annee.GetAnneeScolaire(), u"2026-2027");
}

TEST(ParametresAnnee, SansGrilleNiPremierJour) {
  try {
    TParametresAnnee annee(nullptr);
    ADD_FAILURE();
  } catch (const EArgumentException& e) {
    EXPECT_EQ(Message(e), "Les paramètres de l'année scolaire demandent ceux de la grille");
  }
  // A grid whose first day was never set has no week: refused, nothing set.
  TEnvironnementAnnee environnement(kAujourdhui);
  TParametresGrille grille;
  TParametresAnnee annee(&grille);
  try {
    annee.Initialiser();
    ADD_FAILURE();
  } catch (const ERangeError& e) {
    EXPECT_EQ(Message(e), "Premier jour de la semaine incorrect (0)");
  }
  EXPECT_EQ(annee.GetPremiereDate(), 0);
  EXPECT_EQ(annee.GetNombreSemaines(), 0u);
  EXPECT_THROW(annee.SetPremiereEtDerniereDate(D(2025, 9, 1), D(2026, 7, 3), true), ERangeError);
  EXPECT_EQ(annee.GetPremiereDate(), 0);
}

// ================================================================ bounds

TEST(ParametresAnnee, Bornes) {
  const struct {
    const char* nom;
    uint32_t premierJour;
    TDateTime premiere, derniere;
    const char *premiereGrille, *derniereGrille, *derniereDate, *semaines;
  } cas[] = {
      {"mercredi à vendredi", 2, D(2025, 9, 3), D(2026, 7, 3), "2025-09-01", "2026-07-05", "2026-07-03", "[1..44]"},
      {"semaines du dimanche", 1, D(2025, 9, 3), D(2026, 7, 3), "2025-08-31", "2026-07-04", "2026-07-03", "[1..44]"},
      // 364 days and more: cut to 52 weeks, the last date too.
      {"1er septembre au 31 août", 2, D(2025, 9, 1), D(2026, 8, 31), "2025-09-01", "2026-08-30", "2026-08-30",
       "[1..52]"},
      {"deux ans", 2, D(2025, 9, 3), D(2027, 9, 3), "2025-09-01", "2026-08-30", "2026-08-30", "[1..52]"},
      {"52 semaines pile", 2, D(2025, 9, 1), D(2026, 8, 30), "2025-09-01", "2026-08-30", "2026-08-30", "[1..52]"},
      {"un seul jour", 2, D(2025, 9, 3), D(2025, 9, 3), "2025-09-01", "2025-09-07", "2025-09-03", "[1]"},
      {"dernière avant la première", 2, D(2026, 7, 3), D(2025, 9, 3), "2026-06-29", "2025-09-07", "2025-09-03",
       "[]"},
  };
  TEnvironnementAnnee environnement(kAujourdhui);
  for (const auto& k : cas) {
    TParametresGrille grille;
    grille.Initialiser();
    grille.SetPremierJourSemaine(k.premierJour);
    TParametresAnnee annee(&grille);
    annee.Initialiser();
    annee.SetPremiereEtDerniereDate(k.premiere, k.derniere, false);
    EXPECT_EQ(TexteDate(annee.GetPremiereDateGrille()), k.premiereGrille) << k.nom;
    EXPECT_EQ(TexteDate(annee.GetDerniereDateGrille()), k.derniereGrille) << k.nom;
    EXPECT_EQ(TexteDate(annee.GetDerniereDate()), k.derniereDate) << k.nom;
    EXPECT_EQ(VersUtf8(annee.GetDomaineAnnee().VersChaineCourte()), k.semaines) << k.nom;
    // Explicit recomputation gives the same.
    const std::string avant = EtatAnnee(annee);
    annee.RecalculerBornes();
    EXPECT_EQ(EtatAnnee(annee), avant) << k.nom;
  }
}

TEST(ParametresAnnee, LesBornesSuiventLaGrille) {
  TEnvironnementAnnee environnement(kAujourdhui);
  TAnneeEssai e;
  e.Grille.SetPremierJourSemaine(7);
  e.Annee.RecalculerBornes();
  EXPECT_EQ(TexteDate(e.Annee.GetPremiereDateGrille()), "2025-08-30");
  EXPECT_EQ(TexteDate(e.Annee.GetDerniereDateGrille()), "2026-07-03");
  EXPECT_EQ(e.Annee.GetDomaineAnnee().VersChaineCourte(), u"[1..44]");
}

// ================================================================ dates and weeks

TEST(ParametresAnnee, NumerosDeSemaine) {
  const struct {
    TDateTime date;
    int32_t semaine;
    bool dansAnnee;
  } cas[] = {
      {D(2025, 8, 31), 0, false},       {D(2025, 8, 31) + 0.9, 0, false}, {D(2025, 9, 1), 1, true},
      {D(2025, 9, 7) + 0.99, 1, true},  {D(2025, 9, 8), 2, true},         {D(2025, 12, 11), 15, true},
      {D(2026, 7, 5), 44, true},        {D(2026, 7, 6), 44, false},       {D(2030, 1, 1), 44, false},
      {D(1990, 1, 1), 0, false},
  };
  TEnvironnementAnnee environnement(kAujourdhui);
  TAnneeEssai e;
  for (const auto& k : cas) {
    bool dansAnnee = !k.dansAnnee;
    EXPECT_EQ(e.Annee.GetNumeroSemaine(k.date, dansAnnee), k.semaine) << TexteDate(k.date);
    EXPECT_EQ(dansAnnee, k.dansAnnee) << TexteDate(k.date);
  }
  const struct {
    int32_t semaine;
    const char* debut;
  } debuts[] = {{1, "2025-09-01"}, {2, "2025-09-08"}, {15, "2025-12-08"}, {44, "2026-06-29"}, {0, "2025-08-25"}};
  for (const auto& k : debuts) EXPECT_EQ(TexteDate(e.Annee.GetDateDebutSemaine(k.semaine)), k.debut) << k.semaine;
}

TEST(ParametresAnnee, DatesDUnDomaine) {
  TypeDomaine seulement54;
  seulement54.Inclure(54);
  const struct {
    const char* nom;
    TypeDomaine domaine;
    const char *premiere, *derniere;
  } cas[] = {
      {"vide", DomaineVide, "2026-07-03", "2026-07-03"},
      {"hors des semaines 1 à 52", seulement54, "2026-07-03", "2026-07-03"},
      {"première semaine", Semaines({1}), "2025-09-03", "2025-09-07"},
      {"semaines 3 à 5", Semaines({3, 4, 5}), "2025-09-15", "2025-10-05"},
      {"semaines 2 et 54", Semaines({2, 54}), "2025-09-08", "2025-09-14"},
      {"dernière semaine", Semaines({44}), "2026-06-29", "2026-07-03"},
      {"toute l'année", DomaineComplet, "2025-09-03", "2026-07-03"},
  };
  TEnvironnementAnnee environnement(kAujourdhui);
  TAnneeEssai e;
  for (const auto& k : cas) {
    TDateTime premiere = -1, derniere = -1;
    e.Annee.GetDatesDeDomaine(k.domaine, premiere, derniere);
    EXPECT_EQ(TexteDate(premiere), k.premiere) << k.nom;
    EXPECT_EQ(TexteDate(derniere), k.derniere) << k.nom;
  }
  const struct {
    TDateTime date1, date2;
    const char* semaines;
  } domaines[] = {
      {D(2025, 12, 8), D(2025, 9, 1), "[1..15]"},
      {D(2025, 9, 10), D(2025, 9, 10), "[2]"},
      {D(2025, 8, 31), D(2025, 9, 10), "[]"},
      {D(2026, 6, 30), D(2026, 8, 30), "[44..52]"},
  };
  for (const auto& k : domaines)
    EXPECT_EQ(VersUtf8(e.Annee.GetDomaineDeDates(k.date1, k.date2).VersChaineCourte()), k.semaines)
        << TexteDate(k.date1);
}

TEST(ParametresAnnee, BornerDate) {
  TEnvironnementAnnee environnement(D(2025, 12, 11));
  TAnneeEssai e;
  const struct {
    TDateTime date;
    const char* bornee;
    bool dansAnnee;
  } cas[] = {
      {D(2025, 1, 1), "2025-09-03", false}, {D(2025, 9, 2), "2025-09-03", false},
      {D(2025, 9, 3), "2025-09-03", true},  {D(2026, 1, 1), "2026-01-01", true},
      {D(2026, 7, 3), "2026-07-03", true},  {D(2026, 7, 4), "2026-07-03", false},
      {D(2027, 1, 1), "2026-07-03", false},
      // 0 stands for today.
      {0, "2025-12-11", false},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(TexteDate(e.Annee.BornerDate(k.date)), k.bornee) << TexteDate(k.date);
    EXPECT_EQ(e.Annee.EstDansAnneeScolaire(k.date), k.dansAnnee) << TexteDate(k.date);
  }
  // Today out of the year is clamped too.
  FixerHorloge(D(2026, 8, 15));
  EXPECT_EQ(TexteDate(e.Annee.BornerDate(0)), "2026-07-03");
  FixerHorloge(D(2024, 8, 15));
  EXPECT_EQ(TexteDate(e.Annee.BornerDate(0)), "2025-09-03");
}

TEST(ParametresAnnee, SemaineEtMoisCourants) {
  const struct {
    const char* nom;
    TDateTime maintenant;
    int32_t semaine;
    const char *debut, *fin, *debutPrecedente, *finPrecedente, *debutMois, *finMois;
  } cas[] = {
      {"jeudi 11 décembre", D(2025, 12, 11) + 0.4, 15, "2025-12-08", "2025-12-14", "2025-12-01", "2025-12-07",
       "2025-12-01", "2025-12-31"},
      {"avant l'année", D(2025, 8, 12), 1, "2025-09-03", "2025-09-07", "2025-09-03", "2025-09-03", "2025-09-03",
       "2025-09-30"},
      {"dernière semaine", D(2026, 7, 2), 44, "2026-06-29", "2026-07-03", "2026-06-22", "2026-06-28", "2026-07-01",
       "2026-07-03"},
      {"après l'année", D(2026, 8, 15), 44, "2026-06-29", "2026-07-03", "2026-06-22", "2026-06-28", "2026-07-01",
       "2026-07-03"},
  };
  for (const auto& k : cas) {
    TEnvironnementAnnee environnement(k.maintenant);
    TAnneeEssai e;
    EXPECT_EQ(e.Annee.GetNumeroSemaineCourante(), k.semaine) << k.nom;
    EXPECT_EQ(TexteDate(e.Annee.GetDateDebutSemaineCourante()), k.debut) << k.nom;
    EXPECT_EQ(TexteDate(e.Annee.GetDateFinSemaineCourante()), k.fin) << k.nom;
    EXPECT_EQ(TexteDate(e.Annee.GetDateDebutSemainePrecedente()), k.debutPrecedente) << k.nom;
    EXPECT_EQ(TexteDate(e.Annee.GetDateFinSemainePrecedente()), k.finPrecedente) << k.nom;
    EXPECT_EQ(TexteDate(e.Annee.GetDateDebutMoisCourant()), k.debutMois) << k.nom;
    EXPECT_EQ(TexteDate(e.Annee.GetDateFinMoisCourant()), k.finMois) << k.nom;
  }
}

// ================================================================ operations

namespace {

struct CasOperation {
  const char* nom;
  std::function<void(TParametresAnnee&)> changer;
  const char* enregistre;
};

const std::vector<CasOperation>& CasOperations() {
  static const std::vector<CasOperation> cas = {
      {"nombre de semaines", [](TParametresAnnee& a) { a.SetNombreSemaines(40); }, "avant ? op1[=c40] "},
      {"semaines de la quinzaine 1",
       [](TParametresAnnee& a) { a.SetDomaineFrequence(TypeFrequencePlace::QZ1, Semaines({1, 3, 5})); },
       "avant ? op2[FP=c1,DM=m[1,3,5]] "},
      {"semaines hebdomadaires",
       [](TParametresAnnee& a) { a.SetDomaineFrequence(TypeFrequencePlace::H, Semaines({1, 2, 3, 4})); },
       "avant ? op2[FP=c0,DM=m[1..4]] "},
      {"couleur", [](TParametresAnnee& a) { a.SetCouleurFrequence(2, 3, 0x123456); },
       "avant ? op3[NU=c2,NF=c3,CO=i1193046] "},
      {"couleur négative", [](TParametresAnnee& a) { a.SetCouleurFrequence(2, 1, -1); },
       "avant ? op3[NU=c2,NF=c1,CO=i-1] "},
      {"alternance inactive", [](TParametresAnnee& a) { a.SetFrequenceActive(2, false); },
       "avant ? op4[NF=c2,AC=b0] "},
      {"dates de l'année", [](TParametresAnnee& a) { a.SetPremiereEtDerniereDate(D(2025, 9, 3), D(2026, 7, 3), false); },
       "avant ? op5[PP=d2025-09-03,PD=d2026-07-03,PF=b0] "},
      {"dates coupées",
       [](TParametresAnnee& a) { a.SetPremiereEtDerniereDate(D(2025, 9, 1), D(2026, 8, 31), false); },
       "avant ? op5[PP=d2025-09-01,PD=d2026-08-30,PF=b0] "},
      {"début de notation", [](TParametresAnnee& a) { a.SetDateNotationDebut(D(2026, 9, 14)); },
       "avant ? op9[=d2026-09-14] "},
      {"fin de notation", [](TParametresAnnee& a) { a.SetDateNotationFin(D(2027, 6, 25)); },
       "avant ? op10[=d2027-06-25] "},
      {"libellé", [](TParametresAnnee& a) { a.SetAnneeScolaire(u"Année 2026-2027"); },
       "avant ? op11[=sAnnée 2026-2027] "},
      {"fin de période",
       [](TParametresAnnee& a) {
         a.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondSemestre, D(2027, 6, 30));
       },
       "avant ? op12[PER=c4,DATE=d2027-06-30] "},
  };
  return cas;
}

}  // namespace

TEST(OperationsParametresAnnee, ProtocoleEtRejeu) {
  TEnvironnementAnnee environnement(kAujourdhui);
  for (const CasOperation& k : CasOperations()) {
    TAnneeSuivie a;
    TParametresGrille grilleB;
    grilleB.Initialiser();
    TParametresAnnee b(&grilleB);
    b.Initialiser();
    a.Persistance->FJournal.clear();
    const std::string avant = EtatAnnee(a.Annee);
    k.changer(a.Annee);
    EXPECT_EQ(a.Persistance->FJournal, k.enregistre) << k.nom;
    EXPECT_NE(EtatAnnee(a.Annee), avant) << k.nom;
    for (const auto& operation : a.Persistance->FOperations) {
      EXPECT_FALSE(operation.Option) << k.nom;
      TDictionnaireParametres valeurs;
      RemplirDictionnaire(operation.Valeurs, valeurs);
      b.ExecuterOperation(operation.Numero, valeurs);
    }
    EXPECT_EQ(EtatAnnee(b), EtatAnnee(a.Annee)) << k.nom;
    // The same change again is no change.
    a.Persistance->FJournal.clear();
    k.changer(a.Annee);
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
}

TEST(OperationsParametresAnnee, DomaineCompareSurLesSemaines1A52) {
  TEnvironnementAnnee environnement(kAujourdhui);
  TAnneeSuivie a;
  TypeDomaine seulement54;
  seulement54.Inclure(54);
  a.Annee.SetDomaineFrequence(TypeFrequencePlace::QZ2, seulement54);
  EXPECT_EQ(a.Persistance->FJournal, "");
  EXPECT_EQ(a.Annee.GetDomaineFrequence(TypeFrequencePlace::QZ2).Image(), 0u);
  // A change stores the set whole, bits outside 1 to 52 included.
  a.Annee.SetDomaineFrequence(TypeFrequencePlace::QZ2, Semaines({2, 54}));
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op2[FP=c2,DM=m[2]] ");
  EXPECT_EQ(a.Annee.GetDomaineFrequence(TypeFrequencePlace::QZ2).Image(), (1ull << 2) | (1ull << 54));
  a.Persistance->FJournal.clear();
  a.Annee.SetDomaineFrequence(TypeFrequencePlace::QZ2, Semaines({2}));
  EXPECT_EQ(a.Persistance->FJournal, "");
  EXPECT_EQ(a.Annee.GetDomaineFrequence(TypeFrequencePlace::QZ2).Image(), (1ull << 2) | (1ull << 54));
}

TEST(OperationsParametresAnnee, DatesRedonneesOuForcees) {
  TEnvironnementAnnee environnement(kAujourdhui);
  TPublisherAnneeEssai publisher;
  TAnneeSuivie a;
  a.Annee.SetPublisher(&publisher);
  TAbonneAnnee dates, bloc;
  dates.Annee = &a.Annee;
  ASSERT_TRUE(publisher.GestionAbonnementParametreBase(true, dates.Callback(), &a.Annee, u"DATESANNEESCOLAIRE",
                                                       cNotifApresModification));
  ASSERT_TRUE(publisher.GestionAbonnementParametreBase(true, bloc.Callback(), &a.Annee, u"", cNotifGenerique));
  // 1 September to 31 August on a grid of weeks from Monday: cut to 52 weeks.
  a.Persistance->FJournal.clear();
  a.Annee.SetPremiereEtDerniereDate(D(2025, 9, 1), D(2026, 8, 31), false);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op5[PP=d2025-09-01,PD=d2026-08-30,PF=b0] ");
  EXPECT_EQ(TexteDate(a.Annee.GetDerniereDate()), "2026-08-30");
  EXPECT_EQ(a.Annee.GetDomaineAnnee(), DomaineComplet);
  ASSERT_EQ(dates.Recus.size(), 1u);
  EXPECT_EQ(dates.Recus[0], "");
  // The subscriber reads the new first date, the bounds already recomputed.
  EXPECT_EQ(dates.DatesLues[0], "2025-09-01 2025-09-01");
  ASSERT_EQ(bloc.Recus.size(), 1u);
  EXPECT_EQ(bloc.Recus[0], "ApresModification/DATESANNEESCOLAIRE/");

  // The same dates again: nothing, whether given as stored or as first given.
  a.Persistance->FJournal.clear();
  a.Annee.SetPremiereEtDerniereDate(D(2025, 9, 1), D(2026, 8, 30), false);
  a.Annee.SetPremiereEtDerniereDate(D(2025, 9, 1), D(2026, 8, 31), false);
  EXPECT_EQ(a.Persistance->FJournal, "");
  // Forced: recorded, not published.
  a.Annee.SetPremiereEtDerniereDate(D(2025, 9, 1), D(2026, 8, 30), true);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? op5[PP=d2025-09-01,PD=d2026-08-30,PF=b1] ");
  EXPECT_EQ(dates.Recus.size(), 1u);
  // Other setters publish nothing.
  a.Annee.SetNombreSemaines(30);
  a.Annee.SetDateNotationDebut(D(2025, 9, 15));
  EXPECT_EQ(bloc.Recus.size(), 1u);
  // Recording off: stored and published, recorded nowhere.
  a.Persistance->FSansEnregistrement = true;
  a.Persistance->FJournal.clear();
  a.Annee.SetPremiereEtDerniereDate(D(2025, 9, 3), D(2026, 7, 3), false);
  EXPECT_EQ(a.Persistance->FJournal, "avant ? ");
  EXPECT_EQ(dates.Recus.size(), 2u);
  EXPECT_EQ(dates.DatesLues[1], "2025-09-03 2025-09-01");
  EXPECT_EQ(TexteDate(a.Annee.GetDerniereDate()), "2026-07-03");
}

TEST(OperationsParametresAnnee, SansPersistance) {
  TEnvironnementAnnee environnement(kAujourdhui);
  TPublisherAnneeEssai publisher;
  TAnneeEssai e;
  e.Annee.SetPublisher(&publisher);
  TAbonneAnnee abonne;
  publisher.GestionAbonnementParametreBase(true, abonne.Callback(), &e.Annee, u"", cNotifGenerique);
  e.Annee.SetNombreSemaines(33);
  e.Annee.SetPremiereEtDerniereDate(D(2025, 9, 8), D(2026, 7, 3), false);
  EXPECT_EQ(e.Annee.GetNombreSemaines(), 33u);
  EXPECT_EQ(TexteDate(e.Annee.GetPremiereDateGrille()), "2025-09-08");
  EXPECT_EQ(e.Annee.GetDomaineAnnee().VersChaineCourte(), u"[1..43]");
  EXPECT_EQ(abonne.Recus.size(), 1u);
}

TEST(OperationsParametresAnnee, NumerosInconnusIgnores) {
  TEnvironnementAnnee environnement(kAujourdhui);
  TAnneeSuivie a;
  const std::string avant = EtatAnnee(a.Annee);
  for (uint32_t numero : {0u, 6u, 7u, 8u, 13u, 1000u}) {
    TDictionnaireParametres valeurs;
    valeurs.Add(u"", C(1, u""));
    a.Annee.ExecuterOperation(numero, valeurs);
  }
  EXPECT_EQ(EtatAnnee(a.Annee), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

TEST(OperationsParametresAnnee, RejeuIncomplet) {
  const struct {
    const char* nom;
    uint32_t operation;
    std::vector<IPtr<ICustomParametre>> valeurs;
  } cas[] = {
      {"nombre absent", TParametresAnnee::cOperationNombreSemaines, {}},
      {"domaine absent", TParametresAnnee::cOperationDomaineFrequence, {C(1, u"FP")}},
      {"fréquence absente", TParametresAnnee::cOperationDomaineFrequence, {M(Semaines({1}), u"DM")}},
      {"couleur absente", TParametresAnnee::cOperationCouleurFrequence, {C(2, u"NU"), C(1, u"NF")}},
      {"numérateur absent", TParametresAnnee::cOperationCouleurFrequence, {C(1, u"NF"), I(5, u"CO")}},
      {"activation absente", TParametresAnnee::cOperationFrequenceActive, {C(2, u"NF")}},
      {"forçage absent", TParametresAnnee::cOperationPremiereEtDerniereDate,
       {DT(D(2025, 9, 1), u"PP"), DT(D(2026, 7, 3), u"PD")}},
      {"dernière date absente", TParametresAnnee::cOperationPremiereEtDerniereDate,
       {DT(D(2025, 9, 1), u"PP"), B(true, u"PF")}},
      {"début de notation absent", TParametresAnnee::cOperationDateNotationDebut, {DT(D(2025, 9, 1), u"DATE")}},
      {"fin de notation absente", TParametresAnnee::cOperationDateNotationFin, {}},
      {"libellé absent", TParametresAnnee::cOperationAnneeScolaire, {}},
      {"date de période absente", TParametresAnnee::cOperationDateFinPeriodeNotationOfficielle, {C(1, u"PER")}},
      {"période absente", TParametresAnnee::cOperationDateFinPeriodeNotationOfficielle,
       {DT(D(2025, 9, 1), u"DATE")}},
  };
  TEnvironnementAnnee environnement(kAujourdhui);
  for (const auto& k : cas) {
    TAnneeSuivie a;
    const std::string avant = EtatAnnee(a.Annee);
    TDictionnaireParametres valeurs;
    RemplirDictionnaire(k.valeurs, valeurs);
    try {
      a.Annee.ExecuterOperation(k.operation, valeurs);
      ADD_FAILURE() << k.nom;
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(Message(e), "Nom de paramètres inconnu") << k.nom;
    }
    EXPECT_EQ(EtatAnnee(a.Annee), avant) << k.nom;
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
}

TEST(OperationsParametresAnnee, RejeuDeValeursInvalides) {
  const struct {
    const char* nom;
    uint32_t operation;
    std::vector<IPtr<ICustomParametre>> valeurs;
    const char* message;
  } cas[] = {
      {"fréquence", TParametresAnnee::cOperationDomaineFrequence, {C(3, u"FP"), M(Semaines({1}), u"DM")},
       "Fréquence de place incorrecte (3)"},
      {"numérateur de couleur", TParametresAnnee::cOperationCouleurFrequence,
       {C(1, u"NU"), C(1, u"NF"), I(5, u"CO")}, "Numérateur d'alternance incorrect (1)"},
      {"numéro de fréquence 0", TParametresAnnee::cOperationCouleurFrequence,
       {C(2, u"NU"), C(0, u"NF"), I(5, u"CO")}, "Numéro de fréquence d'alternance incorrect (0)"},
      {"numéro de fréquence 5", TParametresAnnee::cOperationCouleurFrequence,
       {C(2, u"NU"), C(5, u"NF"), I(5, u"CO")}, "Numéro de fréquence d'alternance incorrect (5)"},
      {"numérateur d'activation", TParametresAnnee::cOperationFrequenceActive, {C(3, u"NF"), B(false, u"AC")},
       "Numérateur d'alternance incorrect (3)"},
      {"période", TParametresAnnee::cOperationDateFinPeriodeNotationOfficielle,
       {C(6, u"PER"), DT(D(2026, 1, 1), u"DATE")}, "Période de notation officielle incorrecte (6)"},
      {"première date hors calendrier", TParametresAnnee::cOperationPremiereEtDerniereDate,
       {DT(1e10, u"PP"), DT(D(2026, 7, 3), u"PD"), B(false, u"PF")}, "Date hors du calendrier : 10000000000"},
      {"dernière date hors calendrier", TParametresAnnee::cOperationPremiereEtDerniereDate,
       {DT(D(2025, 9, 1), u"PP"), DT(-1e6, u"PD"), B(true, u"PF")}, "Date hors du calendrier : -1000000"},
      {"date de notation hors calendrier", TParametresAnnee::cOperationDateNotationFin, {DT(3e6, u"")},
       "Date hors du calendrier : 3000000"},
      {"date de période hors calendrier", TParametresAnnee::cOperationDateFinPeriodeNotationOfficielle,
       {C(1, u"PER"), DT(-7e5, u"DATE")}, "Date hors du calendrier : -700000"},
  };
  TEnvironnementAnnee environnement(kAujourdhui);
  for (const auto& k : cas) {
    TAnneeSuivie a;
    const std::string avant = EtatAnnee(a.Annee);
    TDictionnaireParametres valeurs;
    RemplirDictionnaire(k.valeurs, valeurs);
    try {
      a.Annee.ExecuterOperation(k.operation, valeurs);
      ADD_FAILURE() << k.nom;
    } catch (const ERangeError& e) {
      EXPECT_EQ(Message(e), k.message) << k.nom;
    }
    EXPECT_EQ(EtatAnnee(a.Annee), avant) << k.nom;
    EXPECT_EQ(a.Persistance->FJournal, "") << k.nom;
  }
  // Not a number and infinity: refused as well, without looping.
  TAnneeSuivie a;
  const std::string avant = EtatAnnee(a.Annee);
  for (double date : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    EXPECT_THROW(a.Annee.SetPremiereEtDerniereDate(date, D(2026, 7, 3), true), ERangeError);
    EXPECT_THROW(a.Annee.SetDateNotationDebut(date), ERangeError);
  }
  EXPECT_EQ(EtatAnnee(a.Annee), avant);
  // A value of another class than the operation's.
  TDictionnaireParametres valeurs;
  valeurs.Add(u"", I(40, u""));
  EXPECT_THROW(a.Annee.ExecuterOperation(TParametresAnnee::cOperationNombreSemaines, valeurs), EInvalidCast);
  EXPECT_EQ(EtatAnnee(a.Annee), avant);
  EXPECT_EQ(a.Persistance->FJournal, "");
}

// ================================================================ in a base

TEST(OperationsParametresAnnee, CommandesMPEnClientServeur) {
  TEnvironnementAnnee environnement(kAujourdhui);
  TContexteAnnee c;
  c.Base->SetModeClientServeur(true);
  c.Annee->SetNombreSemaines(40);
  c.Annee->SetDomaineFrequence(TypeFrequencePlace::QZ2, Semaines({1, 2, 3, 5}));
  c.Annee->SetCouleurFrequence(2, 1, -2);
  c.Annee->SetFrequenceActive(2, false);
  c.Annee->SetPremiereEtDerniereDate(D(2025, 9, 1), D(2026, 8, 31), false);
  c.Annee->SetAnneeScolaire(u"2025-2026");
  c.Annee->SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre, D(2026, 2, 6));
  const std::string entete = HexChaine("PARAMBASE") + HexChaine("ANNEE");
  const std::string cardinal = HexChaine("TPARAMETRECARDINAL");
  const std::string date = HexChaine("TPARAMETREDATETIME");
  ASSERT_EQ(c.Base->FCommandes.size(), 7u);
  EXPECT_EQ(c.Base->FCommandes[0], entete + "01000000" + "01000000" + HexChaine("") + cardinal + "28000000");
  // A week set is its 8-byte image.
  EXPECT_EQ(c.Base->FCommandes[1], entete + "02000000" + "02000000" + HexChaine("FP") + cardinal + "02000000" +
                                       HexChaine("DM") + HexChaine("TPARAMETREDOMAINE") + "2E00000000000000");
  EXPECT_EQ(c.Base->FCommandes[2], entete + "03000000" + "03000000" + HexChaine("NU") + cardinal + "02000000" +
                                       HexChaine("NF") + cardinal + "01000000" + HexChaine("CO") +
                                       HexChaine("TPARAMETREINTEGER") + "FEFFFFFF");
  EXPECT_EQ(c.Base->FCommandes[3], entete + "04000000" + "02000000" + HexChaine("NF") + cardinal + "02000000" +
                                       HexChaine("AC") + HexChaine("TPARAMETREBOOLEEN") + "00");
  // A date is the 8 bytes of its double: 45901 and the last date as cut, 46264.
  EXPECT_EQ(c.Base->FCommandes[4], entete + "05000000" + "03000000" + HexChaine("PP") + date + "00000000A069E640" +
                                       HexChaine("PD") + date + "000000000097E640" + HexChaine("PF") +
                                       HexChaine("TPARAMETREBOOLEEN") + "00");
  EXPECT_EQ(c.Base->FCommandes[5],
            entete + "0B000000" + "01000000" + HexChaine("") + HexChaine("TPARAMETRESTRING") + HexChaine("2025-2026"));
  EXPECT_EQ(c.Base->FCommandes[6], entete + "0C000000" + "02000000" + HexChaine("PER") + cardinal + "03000000" +
                                       HexChaine("DATE") + date + "00000000607DE640");
}

TEST(OperationsParametresAnnee, CommandesMPRejoueesParUnPair) {
  TEnvironnementAnnee environnement(kAujourdhui);
  TContexteAnnee c;
  c.Base->SetModeClientServeur(true);
  for (const CasOperation& k : CasOperations()) k.changer(*c.Annee);
  c.Annee->SetPremiereEtDerniereDate(c.Annee->GetPremiereDate(), c.Annee->GetDerniereDate(), true);
  ASSERT_EQ(c.Base->FCommandes.size(), CasOperations().size() + 1);

  // The peer journals its commands too: it records the same commands again.
  TContexteAnnee pair;
  pair.Base->SetModeClientServeur(true);
  for (const std::string& hex : c.Base->FCommandes) {
    std::unique_ptr<TCommandeModificationParametreBase> commande(pair.LireCommande(hex));
    IPtr<IResultat> erreur;
    commande->Envoyer(TComportementLocal::Classe(), 0, erreur);
    EXPECT_FALSE(erreur);
  }
  EXPECT_EQ(EtatAnnee(*pair.Annee), EtatAnnee(*c.Annee));
  EXPECT_EQ(pair.Base->FCommandes, c.Base->FCommandes);
}

TEST(OperationsParametresAnnee, JournalDeCommandesCoupe) {
  TEnvironnementAnnee environnement(kAujourdhui);
  TContexteAnnee c;
  c.Base->DebuterOperation(onb_Chargee);
  TAbonneAnnee abonne;
  c.BaseXi->Publisher()->GestionAbonnementParametreBase(true, abonne.Callback(), c.Annee, u"DATESANNEESCOLAIRE",
                                                        cNotifApresModification);
  c.Annee->SetNombreSemaines(30);
  c.Annee->SetPremiereEtDerniereDate(D(2025, 9, 3), D(2026, 7, 3), false);
  EXPECT_EQ(c.Annee->GetNombreSemaines(), 30u);
  EXPECT_TRUE(c.Base->FCommandes.empty());
  EXPECT_EQ(abonne.Recus.size(), 1u);
  EXPECT_TRUE(c.Session()->EstModifiee());
  EXPECT_EQ(c.Session()->FChangements, 1);
}

}  // namespace ParametresTrv_AnneeTest
