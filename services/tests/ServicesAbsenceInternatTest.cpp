// The boarding absences on a small school base whose grid closes Saturday
// and Sunday, with holidays: the creation and its one follow-up, the
// deletion with its follow-ups and what a failing follow-up call undoes, the
// one-field changes and their array forms, and the pull of every absence
// onto open days, dates all closed included. The follow-ups are a recording
// double that keeps their rows in the table.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceInternat.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "services/interfaces/TypesServices.h"
#include "services/school-life/ImplServiceTrv_AbsenceInternat.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/timetable/TableTrv_JourFerie.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/communication/TableTrv_SMSType.h"
#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

namespace ServicesAbsenceInternatTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

// Days of January and February 2026: Monday the 12th, Saturday the 10th.
TDateTime Janvier(int AJour) { return EncodeDate(2026, 1, AJour); }
TDateTime Fevrier(int AJour) { return EncodeDate(2026, 2, AJour); }

// A row as the doubles' journal prints a record, to compare two rows.
std::string Texte(const TypeAbsenceInternat& AAbsence) {
  return TDoublesServices::Valeur(&AAbsence, &TypeInfo_TypeAbsenceInternat);
}

class AbsencesInternat : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAbsenceInternat>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceAbsenceInternat>(B.Liste());
    // The follow-ups' double writes their rows, as the service would.
    D.Simuler(DescriptionServiceSuiviAbsenceRetard, [this](int32_t ASlot, void* const* A) {
      const Chaine methode = DescriptionServiceSuiviAbsenceRetard.Methodes[ASlot].Nom;
      if (methode == u"Creer") {
        ArgumentService<uint32_t>(A, 1) = XiSuivis().Creer(ArgumentService<TypeSuiviAbsenceRetard>(A, 0));
      } else if (methode == u"SupprimerTableau") {
        for (const uint32_t numero : OuvertService<uint32_t>(A, 1)) XiSuivis().Supprimer(numero);
      }
    });
    // The grid of the test base opens Monday to Friday. Holidays: Wednesday
    // 21 January, and Friday 30 January before a weekend.
    for (const TDateTime jour : {Janvier(21), Janvier(30)}) {
      TypeJourFerie ferie{};
      ferie.DateDebut = jour;
      ferie.DateFin = jour;
      ferie.Libelle = u"congé";
      ASSERT_NE(LigneBrute(*Base().XiJourFerie(), ferie), 0u);
    }
    Eleve = B.CreerEleve(u"DUPONT", 0);
    TypeMotifAbsenceEleve motif{};
    motif.Libelle = u"Malade";
    Motif = LigneBrute(*Base().XiMotifAbsenceEleve(), motif);
    TypeLettreTypeCP lettre{};
    lettre.Libelle = u"Absence";
    Lettre = LigneBrute(*Base().XiLettreType(), lettre);
    // The reason names a template: a creation takes nothing from it.
    LignesEssai::Changer(*Base().XiMotifAbsenceEleve(), Motif,
                         [&](TypeMotifAbsenceEleve& AMotif) { AMotif.NumeroLettreType = Lettre; });
    TypeSMSTypeCP sms{};
    sms.Libelle = u"Absence";
    SMS = LigneBrute(*Base().XiSMSType(), sms);
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiAbsenceInternat& Xi() const { return *Base().XiAbsenceInternat(); }
  TXiSuiviAbsenceRetard& XiSuivis() const { return *Base().XiSuiviAbsenceRetard(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi(), &XiSuivis()}); }

  // An absence created through the service.
  uint32_t Absence(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    uint32_t numero = 0;
    S->Creer(AEleve, ADebut, AFin, Motif, numero);
    return numero;
  }
  std::vector<uint32_t> Suivis(uint32_t AAbsence) const {
    TCardinalDynArray suivis;
    XiSuivis().NumerosSuivisDElement(AAbsence, GAR_AbsenceInternat, suivis);
    return Numeros(suivis);
  }

  TBaseServicesEssai B;
  TDoublesServices D{B.Liste()};
  IPtr<IServiceAbsenceInternat> S;
  uint32_t Eleve = 0;
  uint32_t Motif = 0;
  uint32_t Lettre = 0;
  uint32_t SMS = 0;
};

TEST_F(AbsencesInternat, CreationAvecSonSuivi) {
  const uint32_t a = Absence(Eleve, Janvier(12), Janvier(14));
  ASSERT_NE(a, 0u);
  const TypeAbsenceInternat absence = Lire(Xi(), a);
  EXPECT_EQ(absence.NumeroEleve, Eleve);
  EXPECT_EQ(absence.NumeroMotif, Motif);
  EXPECT_EQ(absence.DateDebut, Janvier(12));
  EXPECT_EQ(absence.DateFin, Janvier(14));
  // Nothing from the reason: the letter, SMS and settlement stay blank.
  EXPECT_EQ(absence.NumeroLettreType, 0u);
  EXPECT_EQ(absence.NumeroSMSType, 0u);
  EXPECT_FALSE(absence.Reglee);
  EXPECT_FALSE(absence.EnvoyerLettre);
  EXPECT_FALSE(absence.EnvoyerSMS);
  EXPECT_EQ(absence.DateEcheance, 0.0);

  // Exactly one follow-up, of the boarding kind, naming the new row.
  ASSERT_EQ(XiSuivis().NbArticles(), 1u);
  ASSERT_EQ(Suivis(a).size(), 1u);
  const TypeSuiviAbsenceRetard suivi = Lire(XiSuivis(), Suivis(a)[0]);
  EXPECT_EQ(suivi.GenreAbsenceRetard, GAR_AbsenceInternat);
  EXPECT_EQ(suivi.NumeroElement, a);
  EXPECT_EQ(D.NombreAppels(), 1);
  EXPECT_EQ(D.Journal()[0].rfind("IServiceSuiviAbsenceRetard.Creer(", 0), 0u) << D.Journal()[0];

  // The table refuses a pupil 0 or an unknown reason: no row, no follow-up.
  const std::string avant = Etat();
  uint32_t refusee = 7;
  EXPECT_ANY_THROW(S->Creer(0, Janvier(15), Janvier(15), Motif, refusee));
  EXPECT_ANY_THROW(S->Creer(Eleve, Janvier(15), Janvier(15), Motif + 40, refusee));
  EXPECT_EQ(Etat(), avant);
  EXPECT_EQ(D.NombreAppels(), 1);
}

TEST_F(AbsencesInternat, UnSuiviRefuseDefaitLaCreationOuLaSuppression) {
  const std::string vide = Etat();
  D.EchouerAuAppel(1, [] { throw Exception(u"suivi refusé"); });
  uint32_t numero = 0;
  EXPECT_EQ(MessageDe([&] { S->Creer(Eleve, Janvier(12), Janvier(13), Motif, numero); }), u"suivi refusé");
  EXPECT_EQ(Etat(), vide);
  D.EchouerAuAppel(0, {});

  const uint32_t a = Absence(Eleve, Janvier(12), Janvier(13));
  const std::string avant = Etat();
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"suppression refusée"); });
  EXPECT_EQ(MessageDe([&] { S->Supprimer(a); }), u"suppression refusée");
  EXPECT_EQ(Etat(), avant);
}

TEST_F(AbsencesInternat, SuppressionAvecSesSuivis) {
  const uint32_t a = Absence(Eleve, Janvier(12), Janvier(13));
  const uint32_t b = Absence(Eleve, Janvier(19), Janvier(20));
  // A second follow-up of a (a letter sent), which goes with it.
  TypeSuiviAbsenceRetard lettre;
  XiSuivis().InitialiserArticle(lettre);
  lettre.GenreAbsenceRetard = GAR_AbsenceInternat;
  lettre.NumeroElement = a;
  lettre.Commentaire = u"lettre";
  ASSERT_NE(XiSuivis().Creer(lettre), 0u);
  const std::vector<uint32_t> suivisA = Suivis(a);
  ASSERT_EQ(suivisA.size(), 2u);

  S->Supprimer(a);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_TRUE(Suivis(a).empty());
  EXPECT_EQ(Suivis(b).size(), 1u);
  EXPECT_EQ(D.Journal().back(),
            "IServiceSuiviAbsenceRetard.SupprimerTableau(" + DoublesServicesEssai::Liste(suivisA) + ",0)");

  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  EXPECT_THROW(S->Supprimer(a), EExceptionArticleInexistant);

  // The array form counts its successes and reports the missing row.
  const uint32_t c = Absence(Eleve, Janvier(26), Janvier(27));
  const IPtr<IResultatOperationTableau> partiel =
      Partiel(S->SupprimerTableau({b, a, c}, OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{a});
  EXPECT_EQ(Xi().NbArticles(), 0u);
  EXPECT_EQ(XiSuivis().NbArticles(), 0u);
}

// Each one-field change and its array form: the field written, nothing else.
TEST_F(AbsencesInternat, ChangementsDUnChamp) {
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Changer;
    std::function<IPtr<IResultat>(TOpenArray<uint32_t>, TypeOptionOperationTableau)> ChangerTableau;
    std::function<void(TypeAbsenceInternat&)> Attendu;
  };
  IServiceAbsenceInternat& s = *S;
  const TDateTime echeance = Janvier(31);
  const TCas cas[] = {
      {"DateDebut", [&](uint32_t N) { s.ModifierDateDebut(N, Janvier(5)); }, nullptr,
       [&](TypeAbsenceInternat& A) { A.DateDebut = Janvier(5); }},
      {"DateFin", [&](uint32_t N) { s.ModifierDateFin(N, Janvier(28)); }, nullptr,
       [&](TypeAbsenceInternat& A) { A.DateFin = Janvier(28); }},
      {"Motif", [&](uint32_t N) { s.ModifierMotif(N, 0); },
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) { return s.ModifierMotifTableau(T, 0, O); },
       [&](TypeAbsenceInternat& A) { A.NumeroMotif = 0; }},
      {"Reglement", [&](uint32_t N) { s.ModifierReglement(N, true); },
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) { return s.ModifierReglementTableau(T, true, O); },
       [&](TypeAbsenceInternat& A) { A.Reglee = true; }},
      {"DateEcheance", [&](uint32_t N) { s.ModifierDateEcheance(N, echeance); },
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) {
         return s.ModifierDateEcheanceTableau(T, echeance, O);
       },
       [&](TypeAbsenceInternat& A) { A.DateEcheance = echeance; }},
      {"LettreType", [&](uint32_t N) { s.ModifierLettreType(N, Lettre); },
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) { return s.ModifierLettreTypeTableau(T, Lettre, O); },
       [&](TypeAbsenceInternat& A) { A.NumeroLettreType = Lettre; }},
      {"SMSType", [&](uint32_t N) { s.ModifierSMSType(N, SMS); },
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) { return s.ModifierSMSTypeTableau(T, SMS, O); },
       [&](TypeAbsenceInternat& A) { A.NumeroSMSType = SMS; }},
      {"EnvoyerLettre", [&](uint32_t N) { s.ModifierEnvoyerLettre(N, true); },
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) { return s.ModifierEnvoyerLettreTableau(T, true, O); },
       [&](TypeAbsenceInternat& A) { A.EnvoyerLettre = true; }},
      {"EnvoyerSMS", [&](uint32_t N) { s.ModifierEnvoyerSMS(N, true); },
       [&](TOpenArray<uint32_t> T, TypeOptionOperationTableau O) { return s.ModifierEnvoyerSMSTableau(T, true, O); },
       [&](TypeAbsenceInternat& A) { A.EnvoyerSMS = true; }},
  };
  for (const TCas& c : cas) {
    const uint32_t a = Absence(Eleve, Janvier(12), Janvier(14));
    const uint32_t b = Absence(Eleve, Janvier(19), Janvier(20));
    const uint32_t absente = b + 50;
    TypeAbsenceInternat attenduA = Lire(Xi(), a);
    c.Attendu(attenduA);
    c.Changer(a);
    EXPECT_EQ(Texte(Lire(Xi(), a)), Texte(attenduA)) << c.Nom;
    EXPECT_THROW(c.Changer(absente), EExceptionArticleInexistant) << c.Nom;
    EXPECT_THROW(c.Changer(0), EExceptionArticleInexistant) << c.Nom;
    if (c.ChangerTableau) {
      TypeAbsenceInternat attenduB = Lire(Xi(), b);
      c.Attendu(attenduB);
      // The missing row fails alone; the others are changed and counted.
      const IPtr<IResultatOperationTableau> partiel = Partiel(c.ChangerTableau({absente, b}, OOT_ContinuerSiErreur));
      ASSERT_TRUE(partiel) << c.Nom;
      EXPECT_EQ(partiel->NombreReussites(), 1) << c.Nom;
      EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{absente}) << c.Nom;
      EXPECT_EQ(Texte(Lire(Xi(), b)), Texte(attenduB)) << c.Nom;
      EXPECT_FALSE(c.ChangerTableau({a, b}, OOT_AnnulerSiErreur)) << c.Nom;
      EXPECT_THROW(c.ChangerTableau({absente, b}, OOT_AnnulerSiErreur), EResultat) << c.Nom;
    }
    S->SupprimerTableau({a, b}, OOT_AnnulerSiErreur);
  }
}

TEST_F(AbsencesInternat, LesReferencesSontCelleDeLaTable) {
  const uint32_t a = Absence(Eleve, Janvier(12), Janvier(14));
  const std::string avant = Etat();
  // No check of the service's own: the table refuses a reason, template or
  // SMS that does not exist, and the row keeps its value.
  EXPECT_ANY_THROW(S->ModifierMotif(a, Motif + 40));
  EXPECT_ANY_THROW(S->ModifierLettreType(a, Lettre + 40));
  EXPECT_ANY_THROW(S->ModifierSMSType(a, SMS + 40));
  EXPECT_EQ(Etat(), avant);
}

// Saturday and Sunday closed, holidays on Wednesday 21 and Friday 30
// January: every absence pulled onto open days, in one call.
TEST_F(AbsencesInternat, ConversionSurLesJoursOuvresEtFeries) {
  struct TCas {
    const char* Nom;
    TDateTime Debut;
    TDateTime Fin;
    bool Supprimee;
    TDateTime DebutApres;
    TDateTime FinApres;
  };
  const TCas cas[] = {
      {"samedi à mardi", Janvier(10), Janvier(13), false, Janvier(12), Janvier(13)},
      {"jeudi à dimanche", Janvier(15), Janvier(18), false, Janvier(15), Janvier(16)},
      {"vendredi à lundi", Janvier(16), Janvier(19), false, Janvier(16), Janvier(19)},
      {"un samedi", Janvier(17), Janvier(17), true, 0, 0},
      {"un jour férié", Janvier(21), Janvier(21), true, 0, 0},
      {"un mardi", Janvier(20), Janvier(20), false, Janvier(20), Janvier(20)},
      // The start carried onto the end: the end stays as it was.
      {"samedi à lundi", Janvier(24), Janvier(26), false, Janvier(26), Janvier(26)},
      {"mardi au férié", Janvier(20), Janvier(21), false, Janvier(20), Janvier(20)},
      // Every date closed: deleted like a one-date absence.
      {"samedi et dimanche", Janvier(10), Janvier(11), true, 0, 0},
      {"férié puis week-end", Janvier(30), Fevrier(1), true, 0, 0},
      // Stored with its start after its end: left as it is.
      {"début après la fin", Janvier(13), Janvier(12), false, Janvier(13), Janvier(12)},
  };
  std::vector<uint32_t> absences;
  std::vector<std::vector<uint32_t>> suivis;
  for (const TCas& c : cas) {
    // One pupil each: a pupil's absences may not start together.
    const uint32_t eleve = B.CreerEleve(u"INTERNE" + IntToStr(int64_t(absences.size())), 0);
    absences.push_back(Absence(eleve, c.Debut, c.Fin));
    suivis.push_back(Suivis(absences.back()));
    ASSERT_EQ(suivis.back().size(), 1u) << c.Nom;
  }
  const int32_t appels = D.NombreAppels();

  S->ConvertirSuivantJoursOuvresEtFeries();

  std::vector<std::string> suppressions;
  for (size_t i = 0; i < std::size(cas); ++i) {
    const TCas& c = cas[i];
    if (c.Supprimee) {
      EXPECT_FALSE(Xi().ArticleExiste(absences[i])) << c.Nom;
      EXPECT_FALSE(XiSuivis().ArticleExiste(suivis[i][0])) << c.Nom;
      suppressions.push_back("IServiceSuiviAbsenceRetard.SupprimerTableau(" + DoublesServicesEssai::Liste(suivis[i]) +
                             ",0)");
      continue;
    }
    ASSERT_TRUE(Xi().ArticleExiste(absences[i])) << c.Nom;
    const TypeAbsenceInternat absence = Lire(Xi(), absences[i]);
    EXPECT_EQ(absence.DateDebut, c.DebutApres) << c.Nom;
    EXPECT_EQ(absence.DateFin, c.FinApres) << c.Nom;
    EXPECT_TRUE(XiSuivis().ArticleExiste(suivis[i][0])) << c.Nom;
  }
  // The deletions, in ascending number order, each with its follow-ups.
  EXPECT_EQ(std::vector<std::string>(D.Journal().begin() + appels, D.Journal().end()), suppressions);

  // A second pass finds nothing left to change.
  const std::string apres = Etat();
  S->ConvertirSuivantJoursOuvresEtFeries();
  EXPECT_EQ(Etat(), apres);
}

TEST_F(AbsencesInternat, UneConversionInterrompueGardeCeQuiEstFait) {
  const uint32_t a = Absence(Eleve, Janvier(10), Janvier(13));
  const uint32_t b = Absence(B.CreerEleve(u"MARTIN", 0), Janvier(17), Janvier(17));
  const uint32_t c = Absence(B.CreerEleve(u"DURAND", 0), Janvier(24), Janvier(27));
  D.EchouerAuAppel(D.NombreAppels() + 1, [] { throw Exception(u"refusé"); });
  EXPECT_EQ(MessageDe([&] { S->ConvertirSuivantJoursOuvresEtFeries(); }), u"refusé");
  // The first converted, the second kept by its failed deletion, the third
  // not reached.
  EXPECT_EQ(Lire(Xi(), a).DateDebut, Janvier(12));
  EXPECT_TRUE(Xi().ArticleExiste(b));
  EXPECT_EQ(Lire(Xi(), c).DateDebut, Janvier(24));
}

}  // namespace ServicesAbsenceInternatTest
