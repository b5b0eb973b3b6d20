#include "queries/RequetesVisuVlm_Evaluation.h"

#include <gtest/gtest.h>

#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Personnel.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/RequetesVisu_ProfesseurHistorique.h"
#include "queries/tests/CompetencesEssai.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

namespace RequetesVisuVlm_EvaluationTest {

namespace {

using namespace CompetencesEssai;

class RequetesVisuVlm_EvaluationTest : public ::testing::Test {
 protected:
  RequetesVisuVlm_EvaluationTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Civilites(Base->XiCivilite()),
        Professeurs(Base->XiProfesseur(), Base->XiDiscipline(), Base->XiGrade(), Base->XiMatiere(),
                    Base->XiModaliteService(), Base->XiModaliteAffectation(), nullptr, nullptr, &Civilites, nullptr,
                    nullptr),
        ProfesseursHistoriques(Base->XiProfesseurHistorique(), &Civilites),
        Personnels(Base->XiAutorisationPersonnel(), Base->XiClasse(), Base->XiFonctionPersonnel(), Base->XiNiveau(),
                   Base->XiPersonnel(), Base->XiRelationPersonnelRessource(), &Civilites, nullptr),
        Requetes(Base->XiNiveauDAcquisition(), Base->XiEvaluation(), Base->XiEvaluationHistorique(),
                 Base->XiRelationEvaluationEleve(), Base->XiService(), Base->XiProfesseur(), Base->XiMatiere(),
                 Base->XiNiveau(), &Professeurs, &ProfesseursHistoriques, &Personnels, nullptr, nullptr, nullptr) {
    TypeProfesseur professeur{};
    professeur.Nom = u"Dupont";
    professeur.Prenom = u"Jean";
    Dupont = CreerLigne(*Base->XiProfesseur(), professeur);
    Mathematiques = Matiere(*Base, u"Mathématiques");
    Anglais = Matiere(*Base, u"Anglais", true);
    SMath = Service(*Base, Mathematiques, Classe(*Base, u"4A"), 0, Dupont);
  }

  uint32_t Evaluation(TypeGenreIndividu AGenre, uint32_t AIndividu, uint32_t AService, uint32_t AMatiere,
                      const Chaine& ALibelle, TDateTime ADate) {
    TypeEvaluation evaluation{};
    evaluation.GenreIndividu = AGenre;
    evaluation.NumeroIndividu = AIndividu;
    evaluation.NumeroService = AService;
    evaluation.NumeroMatiere = AMatiere;
    evaluation.Libelle = ALibelle;
    evaluation.DateValidation = ADate;
    evaluation.IdentifiantGUID = NouveauGUID();
    return CreerLigne(*Base->XiEvaluation(), evaluation);
  }

  uint32_t Historique(TypeGenreIndividu AGenre, uint32_t AIndividu, uint32_t AMatiere) {
    TypeEvaluationHistorique evaluation{};
    evaluation.GenreIndividu = AGenre;
    evaluation.NumeroIndividu = AIndividu;
    evaluation.NumeroMatiere = AMatiere;
    evaluation.Libelle = u"Oral";
    evaluation.DateValidation = EncodeDate(2024, 3, 5);
    evaluation.IdentifiantGUID = NouveauGUID();
    return CreerLigne(*Base->XiEvaluationHistorique(), evaluation);
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesVisuCivilite Civilites;
  TRequetesVisuProfesseur Professeurs;
  TRequetesVisuProfesseurHistorique ProfesseursHistoriques;
  TRequetesVisuPersonnel Personnels;
  TRequetesVisuEvaluation Requetes;
  uint32_t Dupont = 0, Mathematiques = 0, Anglais = 0, SMath = 0;
};

TEST_F(RequetesVisuVlm_EvaluationTest, EvaluationDUnProfesseur) {
  const uint32_t evaluation = Evaluation(tGI_Professeur, Dupont, SMath, 0, u"Contrôle\r\nfractions",
                                         EncodeDate(2025, 11, 12));
  Chaine texte;
  Requetes.LibelleEvaluation(tGE_Evaluation, evaluation, true, texte);
  EXPECT_EQ(VersUtf8(texte), "Contrôle fractions");
  Requetes.LibelleEvaluation(tGE_Evaluation, evaluation, false, texte);
  EXPECT_EQ(VersUtf8(texte), "Contrôle\r\nfractions");
  Requetes.DateEvaluation(tGE_Evaluation, evaluation, u"", texte);
  EXPECT_EQ(texte, u"12/11/25");
  Requetes.DateEvaluation(tGE_Evaluation, evaluation, u"yyyy", texte);
  EXPECT_EQ(texte, u"2025");
  Requetes.MatiereEtProfesseursEvaluation(tGE_Evaluation, evaluation, texte);
  EXPECT_EQ(VersUtf8(texte), "Mathématiques - Dupont J.");
  Requetes.AuteurEvaluation(tGE_Evaluation, evaluation, true, texte);
  EXPECT_EQ(VersUtf8(texte), "Mathématiques - Dupont J.");
  Requetes.TexteEvaluation(tGE_Evaluation, evaluation, true, texte);
  EXPECT_EQ(VersUtf8(texte), "12/11/25 - Mathématiques - Dupont J. - Contrôle fractions");
}

TEST_F(RequetesVisuVlm_EvaluationTest, EvaluationDUnPersonnel) {
  TypeFonctionPersonnel fonction{};
  fonction.Nom = u"CPE";
  TypePersonnel personnel{};
  personnel.Nom = u"Moreau";
  personnel.Prenom = u"Anne";
  personnel.NumeroFonction = CreerLigne(*Base->XiFonctionPersonnel(), fonction);
  const uint32_t moreau = CreerLigne(*Base->XiPersonnel(), personnel);
  const uint32_t evaluation = Evaluation(tGI_Personnel, moreau, 0, Mathematiques, u"Exposé", 0);
  const Chaine nom = Personnels.NomEtFonctionPersonnel(moreau, MNP_Civ_Prenom_Nom);
  ASSERT_NE(nom.find(u"Anne Moreau (CPE)"), Chaine::npos);
  Chaine texte;
  Requetes.AuteurEvaluation(tGE_Evaluation, evaluation, false, texte);
  EXPECT_EQ(texte, nom);
  Requetes.AuteurEvaluation(tGE_Evaluation, evaluation, true, texte);
  EXPECT_EQ(VersUtf8(texte), "Mathématiques - " + VersUtf8(nom));
  // Without date.
  Requetes.DateEvaluation(tGE_Evaluation, evaluation, u"", texte);
  EXPECT_EQ(texte, u"");
  Requetes.TexteEvaluation(tGE_Evaluation, evaluation, false, texte);
  EXPECT_EQ(VersUtf8(texte), " - Mathématiques - " + VersUtf8(nom) + " - Exposé");
  // A staff member's evaluation without subject: the name alone.
  Requetes.AuteurEvaluation(tGE_Evaluation, Evaluation(tGI_Personnel, moreau, 0, 0, u"Sans matière", 0), true, texte);
  EXPECT_EQ(texte, nom);
}

TEST_F(RequetesVisuVlm_EvaluationTest, EvaluationsAnciennes) {
  TypeProfesseurHistorique ancien{};
  ancien.Nom = u"Martin";
  ancien.Prenom = u"Paul";
  const uint32_t martin = CreerLigne(*Base->XiProfesseurHistorique(), ancien);
  const uint32_t deAncien = Historique(tGI_ProfesseurHistorique, martin, Anglais);
  const uint32_t deProfesseur = Historique(tGI_Professeur, Dupont, Anglais);
  Chaine texte;
  Requetes.MatiereEtProfesseursEvaluation(tGE_EvaluationHistorique, deAncien, texte);
  EXPECT_EQ(texte, u"Anglais - Martin P.");
  Requetes.MatiereEtProfesseursEvaluation(tGE_EvaluationHistorique, deProfesseur, texte);
  EXPECT_EQ(texte, u"Anglais - Dupont J.");
  Requetes.TexteEvaluation(tGE_EvaluationHistorique, deAncien, true, texte);
  EXPECT_EQ(texte, u"05/03/24 - Anglais - Martin P. - Oral");
  // The number of a former evaluation read as a current one, and the reverse.
  Requetes.LibelleEvaluation(tGE_Evaluation, deAncien, false, texte);
  EXPECT_EQ(texte, u"");
  Requetes.TexteEvaluation(tGE_EvaluationHistorique, deProfesseur + 10, false, texte);
  EXPECT_EQ(texte, u"");
}

}  // namespace

}  // namespace RequetesVisuVlm_EvaluationTest
