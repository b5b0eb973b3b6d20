// Companies and their contact person, internship masters shown at their
// company's address.
#include "queries/RequetesVisu_Entreprise.h"

#include <gtest/gtest.h>

#include "queries/RequetesVisu_MaitreDeStage.h"
#include "queries/tests/VisuEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_DomaineProfessionnel.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

namespace RequetesVisu_EntrepriseTest {

namespace {

class RequetesVisu_EntrepriseTest : public ::testing::Test {
 protected:
  RequetesVisu_EntrepriseTest() {
    TypeCoordonnees coordonnees{};
    coordonnees.Adresse1 = u"ZI des Landes";
    coordonnees.CodePostal = u"56000";
    coordonnees.NumeroVille = FEssai.Ville(u"Vannes", FEssai.Departement(u"056"));
    coordonnees.NumeroPays = FEssai.Pays(u"France");
    coordonnees.TelephoneFixe = u"0297000000";
    coordonnees.AutreTelephone = u"0297111111";
    TypeEntreprise entreprise{};
    entreprise.RaisonSociale = u"Menuiserie Le Goff";
    entreprise.NumeroCoordonnees = CreerLigne(*FEssai.Base->XiCoordonnees(), coordonnees);
    entreprise.NumeroDomaineProfessionnel =
        CreerLigneAvec(*FEssai.Base->XiDomaineProfessionnel(), &TypeDomaineProfessionnel::Libelle, Chaine(u"Bois"));
    entreprise.NumeroCiviliteResponsable = FEssai.Civilite(u"M.");
    entreprise.NomResponsable = u"Le Goff";
    entreprise.PrenomResponsable = u"Yann";
    entreprise.TelephoneFixeResponsable = u"0297222222";
    entreprise.FaxResponsable = u"0297333333";
    entreprise.EmailResponsable = u"yann@legoff.fr";
    entreprise.NoSIRET = u"12345678900011";
    entreprise.NoURSSAF = u"U-42";
    FEntreprise = CreerLigne(*FEssai.Base->XiEntreprise(), entreprise);
  }
  TVisuEssai FEssai;
  uint32_t FEntreprise = 0;
};

TEST_F(RequetesVisu_EntrepriseTest, TextesDeLEntreprise) {
  TRequetesVisuEntreprise& visu = *FEssai.VisuEntreprises;
  EXPECT_EQ(visu.RaisonSocialeEntreprise(FEntreprise), u"Menuiserie Le Goff");
  EXPECT_EQ(visu.Adresse1Entreprise(FEntreprise), u"ZI des Landes");
  EXPECT_EQ(visu.Adresse2Entreprise(FEntreprise), u"");
  EXPECT_EQ(visu.CodePostalEntreprise(FEntreprise), u"56000");
  EXPECT_EQ(visu.VilleEntreprise(FEntreprise), u"Vannes");
  EXPECT_EQ(visu.PaysEntreprise(FEntreprise), u"France");
  EXPECT_EQ(visu.TelephoneFixeEntreprise(FEntreprise, true), u"02 97 00 00 00");
  EXPECT_EQ(visu.AutreTelephoneEntreprise(FEntreprise, false), u"0297111111");
  EXPECT_EQ(visu.DomaineProfessionnelEntreprise(FEntreprise), u"Bois");
  EXPECT_EQ(visu.SiretEntreprise(FEntreprise), u"12345678900011");
  EXPECT_EQ(visu.UrssafEntreprise(FEntreprise), u"U-42");
}

TEST_F(RequetesVisu_EntrepriseTest, PersonneAContacter) {
  TRequetesVisuEntreprise& visu = *FEssai.VisuEntreprises;
  EXPECT_EQ(visu.EmailResponsable(FEntreprise), u"yann@legoff.fr");
  EXPECT_EQ(visu.TelephoneResponsable(FEntreprise, true), u"02 97 22 22 22");
  EXPECT_EQ(visu.TelephoneResponsable(FEntreprise, false), u"0297222222");
  EXPECT_EQ(visu.FaxResponsable(FEntreprise, true), u"02 97 33 33 33");
  EXPECT_EQ(visu.CiviliteResponsable(FEntreprise), u"M.");
  EXPECT_EQ(visu.NomResponsableDeNumero(FEntreprise, MNP_Civ_Prenom_Nom), u"M. Yann Le Goff");
  EXPECT_EQ(visu.NomResponsable(FEntreprise), u"Le Goff");
  EXPECT_EQ(visu.PrenomResponsable(FEntreprise), u"Yann");
}

TEST_F(RequetesVisu_EntrepriseTest, InterfaceSansCodeDeDepartement) {
  IRequetesVisuIndividuMessage& individu = *FEssai.VisuEntreprises;
  EXPECT_EQ(individu.GetCivilite(FEntreprise), u"M.");
  EXPECT_EQ(individu.GetNom(FEntreprise, MNP_Nom_IPrenom), u"Le Goff Y.");
  EXPECT_EQ(individu.GetAdresse1(FEntreprise), u"ZI des Landes");
  EXPECT_EQ(individu.GetVille(FEntreprise), u"Vannes");
  EXPECT_EQ(individu.GetPays(FEntreprise), u"France");
  EXPECT_EQ(individu.GetCodeDepartement(FEntreprise), u"");
  EXPECT_TRUE(Supports<IRequetesVisuIndividuMessage>(FEssai.VisuEntreprises->CommeInterface()));
}

TEST_F(RequetesVisu_EntrepriseTest, EntrepriseAbsente) {
  TRequetesVisuEntreprise& visu = *FEssai.VisuEntreprises;
  for (uint32_t numero : {0u, 55u}) {
    EXPECT_EQ(visu.RaisonSocialeEntreprise(numero), u"");
    EXPECT_EQ(visu.VilleEntreprise(numero), u"");
    EXPECT_EQ(visu.TelephoneFixeEntreprise(numero, true), u"");
    EXPECT_EQ(visu.NomResponsableDeNumero(numero, MNP_Civ_Nom), u"");
    EXPECT_EQ(visu.GetAdresse1(numero), u"");
  }
}

TEST_F(RequetesVisu_EntrepriseTest, MaitreDeStageALAdresseDeSonEntreprise) {
  TRequetesVisuMaitreDeStage maitres(FEssai.Base->XiMaitreDeStage(), nullptr, FEssai.VisuCivilite.get(),
                                     FEssai.VisuCoordonnees.get(), FEssai.VisuEntreprises.get());
  TypeCoordonnees coordonnees{};
  coordonnees.Adresse1 = u"chez lui";
  coordonnees.TelephoneFixe = u"0298000000";
  coordonnees.TelephonePortable.Numero = u"0698000000";
  coordonnees.Email = u"maitre@legoff.fr";
  TypeMaitreDeStage maitre{};
  maitre.Nom = u"Tanguy";
  maitre.Prenoms = u"Erwan";
  maitre.NumeroCivilite = FEssai.Civilite(u"Monsieur");
  maitre.NumeroEntreprise = FEntreprise;
  maitre.NumeroCoordonnees = CreerLigne(*FEssai.Base->XiCoordonnees(), coordonnees);
  const uint32_t numero = CreerLigne(*FEssai.Base->XiMaitreDeStage(), maitre);
  EXPECT_EQ(maitres.NomMaitreDeStageDeNumero(numero, MNP_Civ_Nom_Prenoms), u"Monsieur Tanguy Erwan");
  EXPECT_EQ(maitres.GetAdresse1(numero), u"ZI des Landes");
  EXPECT_EQ(maitres.GetVille(numero), u"Vannes");
  EXPECT_EQ(maitres.GetCodeDepartement(numero), u"");
  // His own numbers and e-mail.
  EXPECT_EQ(maitres.TelephoneFixeMaitreDeStage(numero, true), u"02 98 00 00 00");
  EXPECT_EQ(maitres.TelephonePortableMaitreDeStage(numero, false), u"0698000000");
  EXPECT_EQ(maitres.TelephonePortableMaitreDeStage(numero, true), u"06 98 00 00 00");
  EXPECT_EQ(maitres.EmailMaitreDeStage(numero), u"maitre@legoff.fr");
  EXPECT_EQ(maitres.GetNom(numero + 1, MNP_Nom), u"");
  EXPECT_EQ(maitres.GetAdresse1(numero + 1), u"");
}

}  // namespace

}  // namespace RequetesVisu_EntrepriseTest
