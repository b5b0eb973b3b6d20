#include "queries/RequetesVisuVlm_ServiceNotation.h"

#include <gtest/gtest.h>

#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/tests/CompetencesEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/structure/TableTrv_SousMatiere.h"

namespace RequetesVisuVlm_ServiceNotationTest {

namespace {

using namespace CompetencesEssai;

class RequetesVisuVlm_ServiceNotationTest : public ::testing::Test {
 protected:
  RequetesVisuVlm_ServiceNotationTest()
      : Base(NouvelleBaseXiTrvEssai()),
        Civilites(Base->XiCivilite()),
        Professeurs(Base->XiProfesseur(), Base->XiDiscipline(), Base->XiGrade(), Base->XiMatiere(),
                    Base->XiModaliteService(), Base->XiModaliteAffectation(), nullptr, nullptr, &Civilites, nullptr,
                    nullptr),
        Requetes(Base->XiService(), Base->XiMatiere(), Base->XiSousMatiere(), &Professeurs) {
    TypeProfesseur professeur{};
    professeur.Nom = u"Dupont";
    professeur.Prenom = u"Jean";
    Dupont = CreerLigne(*Base->XiProfesseur(), professeur);
    Mathematiques = Matiere(*Base, u" Mathématiques ");
    Classe3A = Classe(*Base, u"3A");
  }

  std::unique_ptr<TBaseXiTrvEssai> Base;
  TRequetesVisuCivilite Civilites;
  TRequetesVisuProfesseur Professeurs;
  TRequetesVisuServiceNotation Requetes;
  uint32_t Dupont = 0;
  uint32_t Mathematiques = 0;
  uint32_t Classe3A = 0;
};

TEST_F(RequetesVisuVlm_ServiceNotationTest, LibelleMatiereService) {
  const uint32_t service = Service(*Base, Mathematiques, Classe3A, 0, Dupont);
  EXPECT_EQ(VersUtf8(Requetes.LibelleMatiereService(service)), "Mathématiques");
  TypeSousMatiere sousMatiere{};
  sousMatiere.NumeroMatiereMere = Mathematiques;
  sousMatiere.Libelle = u"Géométrie ";
  const uint32_t geometrie = CreerLigne(*Base->XiSousMatiere(), sousMatiere);
  // A sub-subject service's subject number designates its sub-subject.
  EXPECT_EQ(VersUtf8(Requetes.LibelleMatiereService(Service(*Base, geometrie, Classe3A, 0, Dupont, true))),
            "Géométrie");
  EXPECT_EQ(Requetes.LibelleMatiereService(0), u"");
}

TEST_F(RequetesVisuVlm_ServiceNotationTest, Professeurs) {
  const uint32_t service = Service(*Base, Mathematiques, Classe3A, 0, Dupont);
  Chaine texte = u"avant";
  Requetes.ProfesseursService(service, true, MNP_Nom_IPrenom, u", ", texte);
  EXPECT_EQ(texte, u"Dupont J.");
  Requetes.LibelleEtProfesseursService(service, u" - ", MNP_Prenom_Nom, texte);
  EXPECT_EQ(VersUtf8(texte), "Mathématiques - Jean Dupont");
  Requetes.ProfesseursService(service + 10, true, MNP_Nom, u", ", texte);
  EXPECT_EQ(texte, u"");
}

}  // namespace

}  // namespace RequetesVisuVlm_ServiceNotationTest
