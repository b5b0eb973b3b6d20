// Guardians, inspectors and former people: names in the adult forms.
#include "queries/RequetesVisu_Responsable.h"

#include <gtest/gtest.h>

#include "queries/RequetesVisu_EleveHistorique.h"
#include "queries/RequetesVisu_ProfesseurHistorique.h"
#include "queries/tests/VisuEssai.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/people/TableTrv_EleveHistorique.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"

namespace RequetesVisu_ResponsableTest {

namespace {

TEST(RequetesVisu_Responsable, NomAvecSesPrenoms) {
  TVisuEssai essai;
  TypeResponsable responsable{};
  responsable.Nom = u"Blanc";
  responsable.Prenoms = u"Marie Paule";
  responsable.NumeroCivilite = essai.Civilite(u"Mme");
  responsable.NumeroCoordonnees = essai.Adresse(u"8 place Carnot", u"21000", essai.Ville(u"Dijon"));
  const uint32_t numero = CreerLigne(*essai.Base->XiResponsable(), responsable);
  TRequetesVisuResponsable& visu = *essai.VisuResponsables;
  EXPECT_EQ(visu.NomResponsableDeNumero(numero, MNP_Civ_Nom_Prenoms), u"Mme Blanc Marie Paule");
  EXPECT_EQ(visu.NomResponsableDeNumero(numero, MNP_IPrenom_Nom), u"M. Blanc");
  EXPECT_EQ(visu.GetCivilite(numero), u"Mme");
  EXPECT_EQ(visu.GetAdresse1(numero), u"8 place Carnot");
  EXPECT_EQ(visu.GetVille(numero), u"Dijon");
  EXPECT_EQ(visu.NomResponsableDeNumero(50, MNP_Nom), u"");
}

TEST(RequetesVisu_Responsable, InspecteurParLInterface) {
  TVisuEssai essai;
  TypeInspecteurPedagogique inspecteur{};
  inspecteur.Nom = u"Faure";
  inspecteur.Prenom = u"Yves";
  inspecteur.NumeroCivilite = essai.Civilite(u"M.");
  const uint32_t numero = CreerLigne(*essai.Base->XiInspecteurPedagogique(), inspecteur);
  IPtr<IRequetesVisuIndividuMessage> individu =
      Supports<IRequetesVisuIndividuMessage>(essai.VisuInspecteurs->CommeInterface());
  ASSERT_TRUE(individu);
  EXPECT_EQ(individu->GetNom(numero, MNP_Civ_Nom), u"M. Faure");
  EXPECT_EQ(individu->GetCivilite(numero), u"M.");
  EXPECT_EQ(individu->GetAdresse1(numero), u"");
  EXPECT_EQ(essai.VisuInspecteurs->NomInspecteurDeNumero(numero, MNP_Prenom_Nom), u"Yves Faure");
}

TEST(RequetesVisu_Responsable, AnciensProfesseursEtEleves) {
  TVisuEssai essai;
  TRequetesVisuProfesseurHistorique professeurs(essai.Base->XiProfesseurHistorique(), essai.VisuCivilite.get());
  TypeProfesseurHistorique professeur{};
  professeur.Nom = u"Henry";
  professeur.Prenom = u"Louis";
  professeur.NumeroCivilite = essai.Civilite(u"M.");
  const uint32_t numero = CreerLigne(*essai.Base->XiProfesseurHistorique(), professeur);
  EXPECT_EQ(professeurs.NomProfesseurHistoriqueDeNumero(numero, MNP_Civ_Nom_IPrenom), u"M. Henry L.");
  EXPECT_EQ(professeurs.NomProfesseurHistoriqueDeNumero(numero + 1, MNP_Nom), u"");

  TRequetesVisuEleveHistorique eleves(essai.Base->XiEleveHistorique());
  TypeEleveHistorique eleve{};
  eleve.Nom = u"Perrin";
  eleve.Prenom = u"Zoé";
  EXPECT_EQ(eleves.NomSelonMode(eleve, MNP_IPrenom_Nom), u"Z. Perrin");
}

}  // namespace

}  // namespace RequetesVisu_ResponsableTest
