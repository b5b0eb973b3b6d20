// The teacher's personal and administrative record on a small school base:
// every one-field setter writes its field and only it, refuses the default
// teacher unless it is the generation number, checks its referenced table
// first (0 accepted except for the status); the array twins go on past a
// refused teacher.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "foundation/ExceptionResultat.h"
#include "platform/Texte.h"
#include "services/interfaces/DeclarationsServices.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/people/ImplServiceTrv_Professeur.h"
#include "services/tests/BaseServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "services/tests/ProfesseursEssai.h"
#include "services/tests/ResultatsServicesEssai.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/people/TableTrv_FonctionProf.h"
#include "tables/people/TableTrv_Grade.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/structure/TableTrv_ModaliteAffectation.h"
#include "tables/structure/TableTrv_ModaliteService.h"
#include "tables/people/TableTrv_NatureSupport.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/structure/TableTrv_Ville.h"

namespace ServicesProfesseurDossierTest {

using LignesEssai::LigneBrute;
using LignesEssai::Lire;
using ResultatsServicesEssai::MessageDe;
using ResultatsServicesEssai::Numeros;
using ResultatsServicesEssai::Partiel;

const char16_t cParDefaut[] = u"Le traitement n'est pas autorisé sur un article par défaut";

class ProfesseurDossier : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerServicesInterfaces();
    // The implementation itself: what is under test is its behaviour, not
    // its lookup in the list.
    S = IPtr<IServiceProfesseur>(CreerService<TServiceProfesseur>(B.Liste(), &B.Base(), B.NetBase()));
    TBaseXiTrv& x = B.Base();
    Defaut = B.CreerProfesseur(u"DEFAUT");
    x.XiProfesseur()->SetNumeroProfesseurVide(Defaut);
    P = ProfesseursEssai::AutreProfesseur(B, Defaut, u"DUPONT");
    Q = ProfesseursEssai::AutreProfesseur(B, Defaut, u"MARTIN");
    Civilite = LigneBrute(*x.XiCivilite(), TypeCivilite{});
    TypeStatut statut{};
    statut.Libelle = u"Certifié";  // the labels are unique: DEFAUT's has the default one
    Statut = LigneBrute(*x.XiStatut(), statut);
    Etablissement = LigneBrute(*x.XiEtablissement(), TypeEtablissement{});
    Inspecteur = LigneBrute(*x.XiInspecteurPedagogique(), TypeInspecteurPedagogique{});
    ModaliteAffectation = LigneBrute(*x.XiModaliteAffectation(), TypeModaliteAffectation{});
    ModaliteService = LigneBrute(*x.XiModaliteService(), TypeModaliteService{});
    FonctionProf = LigneBrute(*x.XiFonctionProf(), TypeFonctionProf{});
    NatureSupport = LigneBrute(*x.XiNatureSupport(), TypeNatureSupport{});
    Discipline = LigneBrute(*x.XiDiscipline(), TypeDiscipline{});
    Grade = LigneBrute(*x.XiGrade(), TypeGrade{});
    Ville = LigneBrute(*x.XiVille(), TypeVille{});
  }
  void TearDown() override { S.reset(); }

  TypeProfesseur Prof(uint32_t ANumero) const { return Lire(*B.Base().XiProfesseur(), ANumero); }
  std::string Etat() const { return TBaseServicesEssai::Etat({B.Base().XiProfesseur()}); }

  TBaseServicesEssai B;
  IPtr<IServiceProfesseur> S;
  uint32_t Defaut = 0, P = 0, Q = 0;
  uint32_t Civilite = 0, Statut = 0, Etablissement = 0, Inspecteur = 0, ModaliteAffectation = 0, ModaliteService = 0,
           FonctionProf = 0, NatureSupport = 0, Discipline = 0, Grade = 0, Ville = 0;
};

std::string T(const Chaine& AValeur) { return VersUtf8(AValeur); }
std::string T(uint32_t AValeur) { return std::to_string(AValeur); }
std::string T(double AValeur) { return std::to_string(AValeur); }
std::string T(TypeSupport AValeur) { return std::to_string(static_cast<int>(AValeur)); }

struct CasChamp {
  const char* Nom;
  std::function<void(IServiceProfesseur&, uint32_t)> Appel;
  std::function<std::string(const TypeProfesseur&)> Champ;
  std::string Attendu;
  // The default teacher is refused.
  bool Garde;
};

// Each setter writes its field (the rest of the row as it was) on an
// ordinary teacher; on the default teacher the guarded ones refuse and
// change nothing, the generation number is written.
TEST_F(ProfesseurDossier, ChaqueChampEcritEtLeProfesseurParDefautRefuse) {
  // clang-format off
  const std::vector<CasChamp> cas = {
      {"AbreviationNom", [](IServiceProfesseur& A, uint32_t N) { A.ModifierAbreviationNom(N, u"DUP"); },
       [](const TypeProfesseur& R) { return T(R.AbreviationNom); }, "DUP", true},
      {"Infos", [](IServiceProfesseur& A, uint32_t N) { A.ModifierInfos(N, u"i"); },
       [](const TypeProfesseur& R) { return T(R.Infos); }, "i", true},
      {"Civilite", [&](IServiceProfesseur& A, uint32_t N) { A.ModifierCivilite(N, Civilite); },
       [](const TypeProfesseur& R) { return T(R.NumeroCivilite); }, T(Civilite), true},
      {"Statut", [&](IServiceProfesseur& A, uint32_t N) { A.ModifierStatut(N, Statut); },
       [](const TypeProfesseur& R) { return T(R.NumeroStatut); }, T(Statut), true},
      {"DateNaissance", [](IServiceProfesseur& A, uint32_t N) { A.ModifierDateNaissance(N, 30000); },
       [](const TypeProfesseur& R) { return T(R.DateNaissance); }, T(30000.0), true},
      {"VilleNaissance", [&](IServiceProfesseur& A, uint32_t N) { A.ModifierVilleNaissance(N, Ville); },
       [](const TypeProfesseur& R) { return T(R.NumeroVilleNaissance); }, T(Ville), true},
      {"Diplome", [](IServiceProfesseur& A, uint32_t N) { A.ModifierDiplome(N, u"CAPES"); },
       [](const TypeProfesseur& R) { return T(R.Diplome); }, "CAPES", true},
      {"EtablissementVS", [&](IServiceProfesseur& A, uint32_t N) { A.ModifierEtablissementVS(N, Etablissement); },
       [](const TypeProfesseur& R) { return T(R.NumeroEtablissementVS); }, T(Etablissement), true},
      {"Commentaire", [](IServiceProfesseur& A, uint32_t N) { A.ModifierCommentaire(N, u"c"); },
       [](const TypeProfesseur& R) { return T(R.Commentaire); }, "c", true},
      {"DateEntreeEchelon", [](IServiceProfesseur& A, uint32_t N) { A.ModifierDateEntreeEchelon(N, 40000); },
       [](const TypeProfesseur& R) { return T(R.DateEntreeEchelon); }, T(40000.0), true},
      {"NoteInspection", [](IServiceProfesseur& A, uint32_t N) { A.ModifierNoteInspection(N, 15.5); },
       [](const TypeProfesseur& R) { return T(R.NoteInspection); }, T(15.5), true},
      {"Inspecteur", [&](IServiceProfesseur& A, uint32_t N) { A.ModifierInspecteur(N, Inspecteur); },
       [](const TypeProfesseur& R) { return T(R.NumeroInspecteur); }, T(Inspecteur), true},
      {"NumeroInsee", [](IServiceProfesseur& A, uint32_t N) { A.ModifierNumeroInsee(N, u"1800"); },
       [](const TypeProfesseur& R) { return T(R.NumeroInsee); }, "1800", true},
      {"NomJeuneFille", [](IServiceProfesseur& A, uint32_t N) { A.ModifierNomJeuneFille(N, u"DURAND"); },
       [](const TypeProfesseur& R) { return T(R.NomJeuneFille); }, "DURAND", true},
      {"Grade", [&](IServiceProfesseur& A, uint32_t N) { A.ModifierGrade(N, Grade); },
       [](const TypeProfesseur& R) { return T(R.NumeroGrade); }, T(Grade), true},
      {"EchelonGrade", [](IServiceProfesseur& A, uint32_t N) { A.ModifierEchelonGrade(N, 7); },
       [](const TypeProfesseur& R) { return T(R.EchelonGrade); }, "7", true},
      {"ModaliteAffectation",
       [&](IServiceProfesseur& A, uint32_t N) { A.ModifierModaliteAffectation(N, ModaliteAffectation); },
       [](const TypeProfesseur& R) { return T(R.NumeroModaliteAffectation); }, T(ModaliteAffectation), true},
      {"ModaliteService", [&](IServiceProfesseur& A, uint32_t N) { A.ModifierModaliteService(N, ModaliteService); },
       [](const TypeProfesseur& R) { return T(R.NumeroModaliteService); }, T(ModaliteService), true},
      {"FonctionProf", [&](IServiceProfesseur& A, uint32_t N) { A.ModifierFonctionProf(N, FonctionProf); },
       [](const TypeProfesseur& R) { return T(R.NumeroFonctionProf); }, T(FonctionProf), true},
      {"NatureSupport", [&](IServiceProfesseur& A, uint32_t N) { A.ModifierNatureSupport(N, NatureSupport); },
       [](const TypeProfesseur& R) { return T(R.NumeroNatureSupport); }, T(NatureSupport), true},
      {"DisciplineRecrut", [&](IServiceProfesseur& A, uint32_t N) { A.ModifierDisciplineRecrut(N, Discipline); },
       [](const TypeProfesseur& R) { return T(R.NumeroDisciplineRecrut); }, T(Discipline), true},
      {"Support", [](IServiceProfesseur& A, uint32_t N) { A.ModifierSupport(N, TypeSupport::Gele); },
       [](const TypeProfesseur& R) { return T(R.Support); }, T(TypeSupport::Gele), true},
      {"DateGrade", [](IServiceProfesseur& A, uint32_t N) { A.ModifierDateGrade(N, 41000); },
       [](const TypeProfesseur& R) { return T(R.DateGrade); }, T(41000.0), true},
      {"DateAffectation", [](IServiceProfesseur& A, uint32_t N) { A.ModifierDateAffectation(N, 42000); },
       [](const TypeProfesseur& R) { return T(R.DateAffectation); }, T(42000.0), true},
      {"DateInspection", [](IServiceProfesseur& A, uint32_t N) { A.ModifierDateInspection(N, 43000); },
       [](const TypeProfesseur& R) { return T(R.DateInspection); }, T(43000.0), true},
      {"NumeroGeneration", [](IServiceProfesseur& A, uint32_t N) { A.ModifierNumeroGeneration(N, 12); },
       [](const TypeProfesseur& R) { return T(R.NumeroGeneration); }, "12", false},
      {"NUMEN", [](IServiceProfesseur& A, uint32_t N) { A.ModifierNUMEN(N, u"07E1234567ABC"); },
       [](const TypeProfesseur& R) { return T(R.NUMEN); }, "07E1234567ABC", true},
  };
  // clang-format on
  for (const CasChamp& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TypeProfesseur avant = Prof(P);
    EXPECT_NE(c.Champ(avant), c.Attendu);
    c.Appel(*S, P);
    const TypeProfesseur apres = Prof(P);
    EXPECT_EQ(c.Champ(apres), c.Attendu);
    // No other field of the record moved.
    for (const CasChamp& autre : cas)
      if (&autre != &c) EXPECT_EQ(autre.Champ(apres), autre.Champ(avant)) << autre.Nom;
    const std::string avantDefaut = Etat();
    if (c.Garde) {
      EXPECT_EQ(MessageDe([&] { c.Appel(*S, Defaut); }), cParDefaut);
      EXPECT_EQ(Etat(), avantDefaut);
    } else {
      c.Appel(*S, Defaut);
      EXPECT_EQ(c.Champ(Prof(Defaut)), c.Attendu);
    }
    EXPECT_THROW(c.Appel(*S, 9999), EExceptionArticleInexistant);
  }
}

struct CasReference {
  const char* Nom;
  std::function<void(IServiceProfesseur&, uint32_t, uint32_t)> Appel;
};

// A number designating no row of the referenced table is refused before the
// teacher is even read; 0 empties the field, except for the status, which
// every teacher has.
TEST_F(ProfesseurDossier, ReferencesVerifieesAvantLaLecture) {
  const CasReference cas[] = {
      {"Civilite", [](IServiceProfesseur& A, uint32_t N, uint32_t V) { A.ModifierCivilite(N, V); }},
      {"EtablissementVS", [](IServiceProfesseur& A, uint32_t N, uint32_t V) { A.ModifierEtablissementVS(N, V); }},
      {"Inspecteur", [](IServiceProfesseur& A, uint32_t N, uint32_t V) { A.ModifierInspecteur(N, V); }},
      {"ModaliteAffectation",
       [](IServiceProfesseur& A, uint32_t N, uint32_t V) { A.ModifierModaliteAffectation(N, V); }},
      {"ModaliteService", [](IServiceProfesseur& A, uint32_t N, uint32_t V) { A.ModifierModaliteService(N, V); }},
      {"FonctionProf", [](IServiceProfesseur& A, uint32_t N, uint32_t V) { A.ModifierFonctionProf(N, V); }},
      {"NatureSupport", [](IServiceProfesseur& A, uint32_t N, uint32_t V) { A.ModifierNatureSupport(N, V); }},
      {"DisciplineRecrut", [](IServiceProfesseur& A, uint32_t N, uint32_t V) { A.ModifierDisciplineRecrut(N, V); }},
      {"Statut", [](IServiceProfesseur& A, uint32_t N, uint32_t V) { A.ModifierStatut(N, V); }},
  };
  const std::string avant = Etat();
  for (const CasReference& c : cas) {
    SCOPED_TRACE(c.Nom);
    // An absent teacher as well: the reference is what is reported.
    try {
      c.Appel(*S, 9999, 8888);
      ADD_FAILURE() << "aucune exception";
    } catch (const EExceptionArticleInexistant& e) {
      EXPECT_NE(e.Table(), B.Base().XiProfesseur());
      EXPECT_EQ(e.Numero(), 8888u);
    }
    EXPECT_EQ(Etat(), avant);
  }
  EXPECT_THROW(S->ModifierStatut(P, 0), EExceptionArticleInexistant);
  EXPECT_EQ(Etat(), avant);

  S->ModifierCivilite(P, Civilite);
  S->ModifierCivilite(P, 0);
  EXPECT_EQ(Prof(P).NumeroCivilite, 0u);
}

// Over three teachers the second of which is the default teacher, going on
// after a failure: the first and third changed, the second reported.
TEST_F(ProfesseurDossier, TableauContinueApresLeProfesseurParDefaut) {
  const IPtr<IResultat> resultat = S->ModifierGradeTableau({P, Defaut, Q}, Grade, OOT_ContinuerSiErreur);
  const IPtr<IResultatOperationTableau> partiel = Partiel(resultat);
  ASSERT_TRUE(partiel);
  EXPECT_EQ(Numeros(partiel->NumerosEnErreur()), (std::vector<uint32_t>{Defaut}));
  EXPECT_EQ(partiel->NombreReussites(), 2);
  EXPECT_EQ(Prof(P).NumeroGrade, Grade);
  EXPECT_EQ(Prof(Q).NumeroGrade, Grade);
  EXPECT_EQ(Prof(Defaut).NumeroGrade, 0u);

  // Stopping at the first failure: the first done, the third not tried.
  EXPECT_THROW(S->ModifierEchelonGradeTableau({P, Defaut, Q}, 3, OOT_AnnulerSiErreur), EResultat);
  EXPECT_EQ(Prof(P).EchelonGrade, 3u);
  EXPECT_EQ(Prof(Q).EchelonGrade, 0u);
}

}  // namespace ServicesProfesseurDossierTest
