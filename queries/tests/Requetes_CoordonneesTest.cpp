// The address, telephone and web records read from a contact-details row.
#include "queries/Requetes_Coordonnees.h"

#include <gtest/gtest.h>

#include "queries/tests/VisuEssai.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/reference/tests/LignesEssai.h"

namespace Requetes_CoordonneesTest {

namespace {

TEST(Requetes_Coordonnees, InfosAdresseResoutVillePaysEtDepartementDeLaVille) {
  TVisuEssai essai;
  const uint32_t departement = essai.Departement(u"075");
  const uint32_t ville = essai.Ville(u"Paris", departement);
  const uint32_t pays = essai.Pays(u"France");
  const uint32_t adresse = essai.Adresse(u"1 rue de la Paix", u"75002", ville, pays);
  TypeInfosAdresse infos;
  essai.Coordonnees->InfosAdresse(adresse, infos);
  EXPECT_EQ(infos.Adresse1, u"1 rue de la Paix");
  EXPECT_EQ(infos.Adresse2, u"Bâtiment B");
  EXPECT_EQ(infos.CodePostal, u"75002");
  EXPECT_EQ(infos.Ville, u"Paris");
  EXPECT_EQ(infos.Pays, u"France");
  EXPECT_EQ(infos.NumeroVille, ville);
  EXPECT_EQ(infos.NumeroPays, pays);
  // No department of its own: the town's.
  EXPECT_EQ(infos.NumeroDepartement, departement);
  EXPECT_EQ(infos.CodeDepartement, u"075");
}

TEST(Requetes_Coordonnees, LeDepartementDeLAdressePasseAvantCeluiDeLaVille) {
  TVisuEssai essai;
  const uint32_t ville = essai.Ville(u"Paris", essai.Departement(u"075"));
  const uint32_t propre = essai.Departement(u"092");
  TypeCoordonnees coordonnees{};
  coordonnees.NumeroVille = ville;
  coordonnees.NumeroDepartement = propre;
  coordonnees.AdressePrivee = true;
  const uint32_t adresse = CreerLigne(*essai.Base->XiCoordonnees(), coordonnees);
  TypeInfosAdresse infos;
  essai.Coordonnees->InfosAdresse(adresse, infos);
  EXPECT_EQ(infos.NumeroDepartement, propre);
  EXPECT_EQ(infos.CodeDepartement, u"092");
  EXPECT_TRUE(infos.AdressePrivee);
}

TEST(Requetes_Coordonnees, UneAdresseAbsenteSeLitCommeLaLigneVide) {
  TVisuEssai essai;
  TypeInfosAdresse infos;
  infos.Adresse1 = u"reste";
  essai.Coordonnees->InfosAdresse(42, infos);
  EXPECT_EQ(infos.Adresse1, u"");
  EXPECT_EQ(infos.Ville, u"");
  EXPECT_EQ(infos.NumeroVille, 0u);
  // A new address allows paper letters.
  EXPECT_TRUE(infos.CourrierPapierAutorise);
}

TEST(Requetes_Coordonnees, TelephonesEtWeb) {
  TVisuEssai essai;
  TypeCoordonnees coordonnees{};
  coordonnees.TelephoneFixe = u"0102030405";
  coordonnees.TelephonePortable.Indicatif = u"+33";
  coordonnees.TelephonePortable.Numero = u"0607080910";
  coordonnees.AutreTelephone = u"0908070605";
  coordonnees.SMSAutorise = true;
  coordonnees.Email = u"a@b.fr";
  coordonnees.SiteInternet = u"www.b.fr";
  coordonnees.EmailAutorise = true;
  const uint32_t adresse = CreerLigne(*essai.Base->XiCoordonnees(), coordonnees);
  TypeInfosTelephone telephone;
  essai.Coordonnees->InfosTelephone(adresse, telephone);
  EXPECT_EQ(telephone.TelephoneFixe, u"0102030405");
  EXPECT_EQ(telephone.IndicatifTelPortable, u"+33");
  EXPECT_EQ(telephone.NumeroTelPortable, u"0607080910");
  EXPECT_EQ(telephone.AutreTelephone, u"0908070605");
  EXPECT_TRUE(telephone.SMSAutorise);
  TypeInfosWeb web;
  essai.Coordonnees->InfosWeb(adresse, web);
  EXPECT_EQ(web.Email, u"a@b.fr");
  EXPECT_EQ(web.SiteInternet, u"www.b.fr");
  EXPECT_TRUE(web.EMailAutorise);
}

}  // namespace

}  // namespace Requetes_CoordonneesTest
