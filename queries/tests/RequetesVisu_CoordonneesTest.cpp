// The display texts of a contact-details row: places and telephone numbers.
#include "queries/RequetesVisu_Coordonnees.h"

#include <gtest/gtest.h>

#include "queries/tests/VisuEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/reference/tests/LignesEssai.h"

namespace RequetesVisu_CoordonneesTest {

namespace {

TEST(RequetesVisu_Coordonnees, FormaterTelephone) {
  EXPECT_EQ(TRequetesVisuCoordonnees::FormaterTelephone(u"0123456789"), u"01 23 45 67 89");
  // A longer (international) number stays as it is.
  EXPECT_EQ(TRequetesVisuCoordonnees::FormaterTelephone(u"+33123456789"), u"+33123456789");
  EXPECT_EQ(TRequetesVisuCoordonnees::FormaterTelephone(u"   "), u"");
  // Pairs past the end are empty: their spaces remain.
  EXPECT_EQ(TRequetesVisuCoordonnees::FormaterTelephone(u"0123"), u"01 23   ");
}

TEST(RequetesVisu_Coordonnees, FormaterTelephonePortable) {
  EXPECT_EQ(TRequetesVisuCoordonnees::FormaterTelephonePortable(u"0612345678", u" +33 ", true),
            u"(+33) 06 12 34 56 78");
  EXPECT_EQ(TRequetesVisuCoordonnees::FormaterTelephonePortable(u"0612345678", u"+33", false), u"06 12 34 56 78");
  EXPECT_EQ(TRequetesVisuCoordonnees::FormaterTelephonePortable(u"0612345678", u"  ", true), u"06 12 34 56 78");
  EXPECT_EQ(TRequetesVisuCoordonnees::FormaterTelephonePortable(u"", u"+33", true), u"");
}

TEST(RequetesVisu_Coordonnees, TextesDUneAdresse) {
  TVisuEssai essai;
  const uint32_t ville = essai.Ville(u"Lyon", essai.Departement(u"069"));
  TypeCoordonnees coordonnees{};
  coordonnees.NumeroVille = ville;
  coordonnees.NumeroPays = essai.Pays(u"France");
  coordonnees.TelephoneFixe = u"0478000000";
  coordonnees.AutreTelephone = u"0478111111";
  coordonnees.TelephonePortable.Indicatif = u"+33";
  coordonnees.TelephonePortable.Numero = u"0612345678";
  coordonnees.Email = u"x@y.fr";
  const uint32_t adresse = CreerLigne(*essai.Base->XiCoordonnees(), coordonnees);
  TRequetesVisuCoordonnees& visu = *essai.VisuCoordonnees;
  EXPECT_EQ(visu.VilleDeCoordonnees(adresse), u"Lyon");
  EXPECT_EQ(visu.PaysDeCoordonnees(adresse), u"France");
  EXPECT_EQ(visu.CodeDepartementDeCoordonnees(adresse), u"069");
  EXPECT_EQ(visu.TelephoneFixe(adresse, false), u"0478000000");
  EXPECT_EQ(visu.TelephoneFixe(adresse, true), u"04 78 00 00 00");
  EXPECT_EQ(visu.AutreTelephone(adresse, true), u"04 78 11 11 11");
  EXPECT_EQ(visu.IndicatifPortable(adresse), u"+33");
  EXPECT_EQ(visu.TelephonePortable(adresse, 0), u"0612345678");
  EXPECT_EQ(visu.TelephonePortable(adresse, 1), u"06 12 34 56 78");
  EXPECT_EQ(visu.TelephonePortable(adresse, 2), u"(+33) 06 12 34 56 78");
  EXPECT_EQ(visu.Email(adresse), u"x@y.fr");
  EXPECT_EQ(visu.VilleDeCoordonnees(999), u"");
}

TEST(RequetesVisu_Coordonnees, PaysEtVilleParNumero) {
  TVisuEssai essai;
  EXPECT_EQ(essai.VisuPays->NomPays(essai.Pays(u"Belgique")), u"Belgique");
  EXPECT_EQ(essai.VisuPays->NomPays(77), u"");
  EXPECT_EQ(essai.VisuVille->LibelleVille(essai.Ville(u"Namur")), u"Namur");
  EXPECT_EQ(essai.VisuVille->LibelleVille(0), u"");
}

TEST(RequetesVisu_Coordonnees, CiviliteRognee) {
  TVisuEssai essai;
  EXPECT_EQ(essai.VisuCivilite->CiviliteDeNumero(essai.Civilite(u" Mme ")), u"Mme");
  EXPECT_EQ(essai.VisuCivilite->CiviliteDeNumero(0), u"");
}

}  // namespace

}  // namespace RequetesVisu_CoordonneesTest
