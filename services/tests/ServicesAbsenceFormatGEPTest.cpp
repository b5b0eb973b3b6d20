// The absences and latenesses in the administrative base's form on a small
// school base: the creations and their checks of the pupil and of the reason
// of their kind, the change of reason that turns an absence into a lateness,
// the whole-row and one-field changes, and the deletions, of the whole table
// at once included.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/DateHeure.h"
#include "services/administrative-import/ImplServiceTrv_AbsenceFormatGEP.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_AbsenceFormatGEP.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/school-life/TableTrv_MotifRetard.h"

namespace ServicesAbsenceFormatGEPTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const TDateTime cDebut = EncodeDate(2026, 1, 12) + 8.0 / 24;
const TDateTime cFin = EncodeDate(2026, 1, 12) + 17.0 / 24;

std::string Texte(const TypeAbsenceFormatGEP& AAbsence) {
  return TDoublesServices::Valeur(&AAbsence, &TypeInfo_TypeAbsenceFormatGEP);
}

class AbsencesFormatGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    CreerService<TServiceAbsenceFormatGEP>(B.Liste(), &B.Base(), B.NetBase());
    S = ServicesInvocables::Service<IServiceAbsenceFormatGEP>(B.Liste());
    Eleve = B.CreerEleve(u"DUPONT", 0);
    // One absence reason, two lateness reasons: lateness reason 2 is no
    // absence reason.
    TypeMotifAbsenceEleve motif{};
    motif.Libelle = u"Malade";
    MotifAbsence = LigneBrute(*Base().XiMotifAbsenceEleve(), motif);
    for (const char16_t* libelle : {u"Bus", u"Réveil"}) {
      TypeMotifRetard retard{};
      retard.Libelle = libelle;
      MotifRetard = LigneBrute(*Base().XiMotifRetard(), retard);
    }
    ASSERT_EQ(MotifAbsence, 1u);
    ASSERT_EQ(MotifRetard, 2u);
  }
  void TearDown() override { S.reset(); }

  TBaseXiTrv& Base() const { return B.Base(); }
  TXiAbsenceFormatGEP& Xi() const { return *Base().XiAbsenceFormatGEP(); }
  std::string Etat() const { return TBaseServicesEssai::Etat({&Xi()}); }

  uint32_t Absence(uint32_t AMotif, float ADj) {
    uint32_t numero = 0;
    S->CreerAbsence(Eleve, AMotif, cDebut, cFin, ADj, numero);
    return numero;
  }
  uint32_t Retard(uint32_t AMotif, uint32_t ANombre) {
    uint32_t numero = 0;
    S->CreerRetard(Eleve, AMotif, cDebut, cFin, ANombre, numero);
    return numero;
  }

  TBaseServicesEssai B;
  IPtr<IServiceAbsenceFormatGEP> S;
  uint32_t Eleve = 0;
  uint32_t MotifAbsence = 0;
  uint32_t MotifRetard = 0;
};

TEST_F(AbsencesFormatGEP, Creations) {
  const uint32_t a = Absence(MotifAbsence, 2.5f);
  ASSERT_NE(a, 0u);
  TypeAbsenceFormatGEP absence = Lire(Xi(), a);
  EXPECT_EQ(absence.Genre, T_Absence);
  EXPECT_EQ(absence.NumeroEleve, Eleve);
  EXPECT_EQ(absence.NumeroMotif, MotifAbsence);
  EXPECT_EQ(absence.DateHeureDebut, cDebut);
  EXPECT_EQ(absence.DateHeureFin, cFin);
  EXPECT_EQ(absence.DjAjustees, 2.5f);
  EXPECT_EQ(absence.NbRetards, 0u);

  // Without reason.
  const uint32_t sans = Absence(0, 1.0f);
  EXPECT_EQ(Lire(Xi(), sans).NumeroMotif, 0u);
  EXPECT_EQ(Lire(Xi(), sans).Genre, T_Absence);

  const uint32_t r = Retard(MotifRetard, 3);
  const TypeAbsenceFormatGEP retard = Lire(Xi(), r);
  EXPECT_EQ(retard.Genre, T_Retard);
  EXPECT_EQ(retard.NumeroMotif, MotifRetard);
  EXPECT_EQ(retard.NbRetards, 3u);
  EXPECT_EQ(retard.DjAjustees, 0.0f);
  EXPECT_EQ(Lire(Xi(), Retard(0, 1)).NumeroMotif, 0u);
}

TEST_F(AbsencesFormatGEP, CreationsRefusees) {
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t&)> Creer;
  };
  IServiceAbsenceFormatGEP& s = *S;
  const TCas cas[] = {
      {"absence, élève 0", [&](uint32_t& N) { s.CreerAbsence(0, MotifAbsence, cDebut, cFin, 1, N); }},
      {"absence, élève absent", [&](uint32_t& N) { s.CreerAbsence(Eleve + 30, 0, cDebut, cFin, 1, N); }},
      {"absence, motif de retard", [&](uint32_t& N) { s.CreerAbsence(Eleve, MotifRetard, cDebut, cFin, 1, N); }},
      {"retard, élève 0", [&](uint32_t& N) { s.CreerRetard(0, MotifRetard, cDebut, cFin, 1, N); }},
      {"retard, motif absent", [&](uint32_t& N) { s.CreerRetard(Eleve, MotifRetard + 1, cDebut, cFin, 1, N); }},
  };
  for (const TCas& c : cas) {
    uint32_t numero = 99;
    EXPECT_THROW(c.Creer(numero), EExceptionArticleInexistant) << c.Nom;
    EXPECT_EQ(Xi().NbArticles(), 0u) << c.Nom;
  }
}

TEST_F(AbsencesFormatGEP, UnChangementDeMotifChangeLeGenre) {
  const uint32_t a = Absence(MotifAbsence, 2.5f);
  LignesEssai::Changer(Xi(), a, [](TypeAbsenceFormatGEP& A) { A.NbRetards = 4; });
  // An absence becomes a lateness: the reason of the other table, its counts
  // kept.
  S->ModifierMotifRetard(a, MotifRetard);
  TypeAbsenceFormatGEP ligne = Lire(Xi(), a);
  EXPECT_EQ(ligne.Genre, T_Retard);
  EXPECT_EQ(ligne.NumeroMotif, MotifRetard);
  EXPECT_EQ(ligne.DjAjustees, 2.5f);
  EXPECT_EQ(ligne.NbRetards, 4u);
  // And back, without reason.
  S->ModifierMotifAbsence(a, 0);
  ligne = Lire(Xi(), a);
  EXPECT_EQ(ligne.Genre, T_Absence);
  EXPECT_EQ(ligne.NumeroMotif, 0u);

  // A reason of no row of the operation's table: refused, the row unchanged.
  const std::string avant = Etat();
  EXPECT_THROW(S->ModifierMotifAbsence(a, MotifRetard), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierMotifRetard(a, MotifRetard + 1), EExceptionArticleInexistant);
  EXPECT_THROW(S->ModifierMotifAbsence(a + 5, MotifAbsence), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);
}

TEST_F(AbsencesFormatGEP, ChangementsDeLaLigne) {
  struct TCas {
    const char* Nom;
    std::function<void(uint32_t)> Changer;
    std::function<void(TypeAbsenceFormatGEP&)> Attendu;
  };
  IServiceAbsenceFormatGEP& s = *S;
  const TDateTime autre = EncodeDate(2026, 1, 13) + 10.0 / 24;
  const TCas cas[] = {
      {"Debut", [&](uint32_t N) { s.ModifierDebut(N, autre); },
       [&](TypeAbsenceFormatGEP& A) { A.DateHeureDebut = autre; }},
      {"Fin", [&](uint32_t N) { s.ModifierFin(N, autre); }, [&](TypeAbsenceFormatGEP& A) { A.DateHeureFin = autre; }},
      {"DJ", [&](uint32_t N) { s.ModifierDJ(N, 0.5f); }, [&](TypeAbsenceFormatGEP& A) { A.DjAjustees = 0.5f; }},
      {"NbrRetard", [&](uint32_t N) { s.ModifierNbrRetardFormatGEP(N, 6); },
       [&](TypeAbsenceFormatGEP& A) { A.NbRetards = 6; }},
  };
  const uint32_t a = Absence(MotifAbsence, 2.0f);
  for (const TCas& c : cas) {
    TypeAbsenceFormatGEP attendu = Lire(Xi(), a);
    c.Attendu(attendu);
    c.Changer(a);
    EXPECT_EQ(Texte(Lire(Xi(), a)), Texte(attendu)) << c.Nom;
    EXPECT_THROW(c.Changer(a + 1), EExceptionArticleInexistant) << c.Nom;
  }

  // The whole row: its stored Ident stays; the table checks the reason by
  // the row's kind.
  TypeAbsenceFormatGEP ligne = Lire(Xi(), a);
  const uint32_t ident = ligne.Ident;
  ligne.Ident = ident + 40;
  ligne.Genre = T_Retard;
  ligne.NumeroMotif = MotifRetard;
  ligne.NbRetards = 2;
  S->Modifier(a, ligne);
  EXPECT_EQ(ligne.Ident, ident);
  EXPECT_EQ(Texte(Lire(Xi(), a)), Texte(ligne));
  EXPECT_THROW(S->Modifier(a + 1, ligne), EExceptionArticleInexistant);
  const std::string avant = Etat();
  ligne.NumeroMotif = MotifRetard + 3;
  EXPECT_ANY_THROW(S->Modifier(a, ligne));
  EXPECT_EQ(Etat(), avant);
}

TEST_F(AbsencesFormatGEP, Suppressions) {
  EXPECT_THROW(S->Supprimer(0), EExceptionArticleInexistant);
  // An empty table: nil, nil, then an empty partial result.
  EXPECT_FALSE(S->SupprimerToutesLes(OOT_AnnulerSiErreur));
  EXPECT_FALSE(S->SupprimerToutesLes(OOT_ContinuerSiErreur));
  IPtr<IResultatOperationTableau> partiel = Partiel(S->SupprimerToutesLes(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 0);
  EXPECT_EQ(partiel->NombreErreurs(), 0);

  const uint32_t a = Absence(MotifAbsence, 1);
  const uint32_t b = Retard(MotifRetard, 1);
  S->Supprimer(a);
  EXPECT_FALSE(Xi().ArticleExiste(a));
  EXPECT_THROW(S->Supprimer(a), EExceptionArticleInexistant);
  partiel = Partiel(S->SupprimerTableau({a, b}, OOT_ContinuerSiErreur));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 1);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), std::vector<uint32_t>{a});
  EXPECT_EQ(Xi().NbArticles(), 0u);

  // n rows: n successes.
  for (int i = 0; i < 5; ++i) Absence(MotifAbsence, float(i));
  partiel = Partiel(S->SupprimerToutesLes(OOT_ContinuerSiErreurRetourSucces));
  ASSERT_TRUE(partiel);
  EXPECT_EQ(partiel->NombreReussites(), 5);
  EXPECT_EQ(partiel->NombreErreurs(), 0);
  EXPECT_EQ(Xi().NbArticles(), 0u);
}

}  // namespace ServicesAbsenceFormatGEPTest
