// Teachers: names, discipline and lists of names.
#include "queries/RequetesVisu_Professeur.h"

#include <gtest/gtest.h>

#include "queries/tests/VisuEssai.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace RequetesVisu_ProfesseurTest {

namespace {

class RequetesVisu_ProfesseurTest : public ::testing::Test {
 protected:
  uint32_t Professeur(const char16_t* ANom, const char16_t* APrenom, uint32_t ADiscipline = 0, uint32_t ACivilite = 0) {
    TypeProfesseur professeur{};
    professeur.Nom = ANom;
    professeur.Prenom = APrenom;
    professeur.NumeroDiscipline = ADiscipline;
    professeur.NumeroCivilite = ACivilite;
    return CreerLigne(*FEssai.Base->XiProfesseur(), professeur);
  }
  uint32_t Discipline(const char16_t* ANom, const char16_t* ALibelle) {
    TypeDiscipline discipline{};
    discipline.Nom = ANom;
    discipline.Libelle = ALibelle;
    return CreerLigne(*FEssai.Base->XiDiscipline(), discipline);
  }
  TVisuEssai FEssai;
};

TEST_F(RequetesVisu_ProfesseurTest, NomCiviliteEtDiscipline) {
  const uint32_t professeur =
      Professeur(u"Bernard", u"Luc", Discipline(u"L0202", u"Lettres modernes"), FEssai.Civilite(u"M."));
  TRequetesVisuProfesseur& visu = *FEssai.VisuProfesseurs;
  EXPECT_EQ(visu.NomProfesseur(professeur), u"Bernard");
  EXPECT_EQ(visu.NomProfesseurDeNumero(professeur, MNP_Civ_Prenom_Nom), u"M. Luc Bernard");
  EXPECT_EQ(visu.CiviliteProfesseur(professeur), u"M.");
  EXPECT_EQ(visu.DisciplineProfesseur(professeur), u"L0202   Lettres modernes");
  EXPECT_EQ(visu.DisciplineProfesseur(Professeur(u"Petit", u"Ana")), u"");
  EXPECT_EQ(visu.NomProfesseurDeNumero(99, MNP_Nom), u"");
}

TEST_F(RequetesVisu_ProfesseurTest, ListeDansLOrdreDonne) {
  const uint32_t zola = Professeur(u"Zola", u"Emile", Discipline(u"L1", u"Lettres"));
  const uint32_t abel = Professeur(u"Abel", u"Marc");
  TRequetesVisuProfesseur& visu = *FEssai.VisuProfesseurs;
  const uint32_t numeros[] = {zola, abel};
  Chaine texte;
  visu.ListeNomsProfesseurs(TOpenArray<uint32_t>(numeros, 2), 1, MNP_Nom, u", ", false, false, texte);
  EXPECT_EQ(texte, u"Zola, Abel");
  visu.ListeNomsProfesseurs(TOpenArray<uint32_t>(numeros, 2), 1, MNP_Nom, u", ", false, true, texte);
  EXPECT_EQ(texte, u"Zola (L1   Lettres), Abel ()");
  // Only up to the last position given.
  visu.ListeNomsProfesseurs(TOpenArray<uint32_t>(numeros, 2), 0, MNP_Nom, u", ", false, false, texte);
  EXPECT_EQ(texte, u"Zola");
  visu.ListeNomsProfesseurs(TOpenArray<uint32_t>(numeros, 2), -1, MNP_Nom, u", ", false, false, texte);
  EXPECT_EQ(texte, u"");
}

TEST_F(RequetesVisu_ProfesseurTest, ListeTrieeParNomSansLesAbsents) {
  const uint32_t zola = Professeur(u"Zola", u"Emile");
  const uint32_t abel = Professeur(u"Abel", u"Marc");
  const uint32_t morin = Professeur(u"Morin", u"Julie");
  TRequetesVisuProfesseur& visu = *FEssai.VisuProfesseurs;
  const uint32_t numeros[] = {zola, 77, morin, abel};
  Chaine texte;
  visu.ListeNomsProfesseurs(TOpenArray<uint32_t>(numeros, 4), 3, MNP_Nom_IPrenom, u" / ", true, false, texte);
  EXPECT_EQ(texte, u"Abel M. / Morin J. / Zola E.");
}

TEST_F(RequetesVisu_ProfesseurTest, InterfaceDesIndividus) {
  const uint32_t ville = FEssai.Ville(u"Nantes");
  TypeProfesseur professeur{};
  professeur.Nom = u"Roux";
  professeur.NumeroCoordonnees = FEssai.Adresse(u"5 quai Ceineray", u"44000", ville);
  const uint32_t numero = CreerLigne(*FEssai.Base->XiProfesseur(), professeur);
  IRequetesVisuIndividuMessage& individu = *FEssai.VisuProfesseurs;
  EXPECT_EQ(individu.GetNom(numero, MNP_Nom_Prenom), u"Roux");
  EXPECT_EQ(individu.GetCivilite(numero), u"");
  EXPECT_EQ(individu.GetAdresse1(numero), u"5 quai Ceineray");
  EXPECT_EQ(individu.GetVille(numero), u"Nantes");
  EXPECT_EQ(individu.GetCodeDepartement(numero), u"");
}

}  // namespace

}  // namespace RequetesVisu_ProfesseurTest
