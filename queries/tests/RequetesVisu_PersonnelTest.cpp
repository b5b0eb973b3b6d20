// Staff members: names with civility and function, mobile number, and the
// display interface of people.
#include "queries/RequetesVisu_Personnel.h"

#include <gtest/gtest.h>

#include "queries/tests/VisuEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/reference/tests/LignesEssai.h"

namespace RequetesVisu_PersonnelTest {

namespace {

class RequetesVisu_PersonnelTest : public ::testing::Test {
 protected:
  uint32_t Personnel(uint32_t ACivilite, uint32_t AFonction, uint32_t ACoordonnees) {
    TypePersonnel personnel{};
    personnel.Nom = u"Lemaire";
    personnel.Prenom = u"sophie";
    personnel.NumeroCivilite = ACivilite;
    personnel.NumeroFonction = AFonction;
    personnel.NumeroCoordonnees = ACoordonnees;
    return CreerLigne(*FEssai.Base->XiPersonnel(), personnel);
  }
  TVisuEssai FEssai;
};

TEST_F(RequetesVisu_PersonnelTest, NomsCiviliteEtFonction) {
  const uint32_t fonction =
      CreerLigneAvec(*FEssai.Base->XiFonctionPersonnel(), &TypeFonctionPersonnel::Nom, Chaine(u"Documentaliste"));
  const uint32_t personnel = Personnel(FEssai.Civilite(u"Mme"), fonction, 0);
  TRequetesVisuPersonnel& visu = *FEssai.VisuPersonnels;
  EXPECT_EQ(visu.NomPersonnelDeNumero(personnel, MNP_Civ_Nom_Prenom), u"Mme Lemaire sophie");
  EXPECT_EQ(visu.NomPersonnelDeNumero(personnel, MNP_Civ_Nom_IPrenom), u"Mme Lemaire S.");
  EXPECT_EQ(visu.NomPersonnelDeNumero(personnel, MNP_INom_IPrenom), u"LS");
  EXPECT_EQ(visu.NomPersonnelDeNumero(personnel, MNP_Civ_IPrenom_Nom), u"Mme S. Lemaire");
  EXPECT_EQ(visu.CivilitePersonnel(personnel), u"Mme");
  EXPECT_EQ(visu.FonctionPersonnel(personnel), u"Documentaliste");
  EXPECT_EQ(visu.NomEtFonctionPersonnel(personnel, MNP_Nom), u"Lemaire (Documentaliste)");
}

TEST_F(RequetesVisu_PersonnelTest, SansFonctionNiCivilite) {
  const uint32_t personnel = Personnel(0, 0, 0);
  TRequetesVisuPersonnel& visu = *FEssai.VisuPersonnels;
  EXPECT_EQ(visu.NomPersonnelDeNumero(personnel, MNP_Civ_Nom), u"Lemaire");
  EXPECT_EQ(visu.FonctionPersonnel(personnel), u"");
  EXPECT_EQ(visu.NomEtFonctionPersonnel(personnel, MNP_Nom_Prenom), u"Lemaire sophie");
}

TEST_F(RequetesVisu_PersonnelTest, UnPersonnelAbsentDonneDesTextesVides) {
  TRequetesVisuPersonnel& visu = *FEssai.VisuPersonnels;
  EXPECT_EQ(visu.NomPersonnelDeNumero(12, MNP_Nom), u"");
  EXPECT_EQ(visu.NomEtFonctionPersonnel(12, MNP_Nom), u"");
  EXPECT_EQ(visu.CivilitePersonnel(12), u"");
  EXPECT_EQ(visu.TelephonePortablePersonnel(12, 2), u"");
  EXPECT_EQ(visu.GetAdresse1(12), u"");
  EXPECT_EQ(visu.GetPays(12), u"");
}

TEST_F(RequetesVisu_PersonnelTest, PortableEtCourrielDeSesCoordonnees) {
  TypeCoordonnees coordonnees{};
  coordonnees.TelephonePortable.Indicatif = u"+33";
  coordonnees.TelephonePortable.Numero = u"0611223344";
  coordonnees.Email = u"s.lemaire@college.fr";
  const uint32_t personnel = Personnel(0, 0, CreerLigne(*FEssai.Base->XiCoordonnees(), coordonnees));
  TRequetesVisuPersonnel& visu = *FEssai.VisuPersonnels;
  EXPECT_EQ(visu.TelephonePortablePersonnel(personnel, 0), u"0611223344");
  EXPECT_EQ(visu.TelephonePortablePersonnel(personnel, 1), u"06 11 22 33 44");
  EXPECT_EQ(visu.TelephonePortablePersonnel(personnel, 2), u"(+33) 06 11 22 33 44");
  EXPECT_EQ(visu.IndicatifPortablePersonnel(personnel), u"+33");
  EXPECT_EQ(visu.EmailPersonnel(personnel), u"s.lemaire@college.fr");
}

TEST_F(RequetesVisu_PersonnelTest, InterfaceDesIndividus) {
  const uint32_t ville = FEssai.Ville(u"Rennes", FEssai.Departement(u"035"));
  const uint32_t personnel = Personnel(FEssai.Civilite(u"Mme"), 0,
                                       FEssai.Adresse(u"3 allée des Pins", u"35000", ville, FEssai.Pays(u"France")));
  IPtr<IRequetesVisuIndividuMessage> individu =
      InterfaceComme<IRequetesVisuIndividuMessage>(FEssai.VisuPersonnels->CommeInterface());
  EXPECT_EQ(individu->GetCivilite(personnel), u"Mme");
  EXPECT_EQ(individu->GetNom(personnel, MNP_Nom_Prenom), u"Lemaire sophie");
  EXPECT_EQ(individu->GetAdresse1(personnel), u"3 allée des Pins");
  EXPECT_EQ(individu->GetAdresse2(personnel), u"Bâtiment B");
  EXPECT_EQ(individu->GetAdresse3(personnel), u"");
  EXPECT_EQ(individu->GetCodePostal(personnel), u"35000");
  EXPECT_EQ(individu->GetVille(personnel), u"Rennes");
  EXPECT_EQ(individu->GetCodeDepartement(personnel), u"035");
  EXPECT_EQ(individu->GetPays(personnel), u"France");
}

}  // namespace

}  // namespace RequetesVisu_PersonnelTest
