#include <gtest/gtest.h>

#include <filesystem>

#include "shell/RecuperateurConfiguration.h"
#include "shell/tests/DossierEssaiConfiguration.h"

namespace RecuperateurConfigurationTest {

namespace {

const std::string kCopies = "donnees/commun/MorvaneKelsa/VIRAMEL/RUROVERA/";
const std::string kRoot = "<?xml version=\"1.0\"?><ROOT/>";

TEST(RecuperateurConfiguration, DossierEtNomDeLaVersion) {
  struct Cas {
    std::initializer_list<uint8_t> version;
    const char* nom;
  };
  const Cas cas[] = {{{21, 0, 0, 15}, "21- 0.mxcfg"}, {{9, 12}, "9-12.mxcfg"}, {{200, 5, 1}, "200- 5.mxcfg"}};
  for (const Cas& c : cas) {
    DossierEssaiConfiguration dossier(c.version);
    IPtr<TRecuperateurConfiguration> recuperateur(new TRecuperateurConfiguration);
    Chaine repertoire, fichier;
    recuperateur->RepertoireConfiguration(repertoire);
    recuperateur->FichierConfiguration(fichier);
    EXPECT_EQ(repertoire, dossier.CheminU(kCopies)) << c.nom;
    EXPECT_EQ(fichier, dossier.CheminU(kCopies + c.nom)) << c.nom;
  }
}

TEST(RecuperateurConfiguration, SansInformationApplication) {
  DossierEssaiConfiguration dossier({});
  IPtr<TRecuperateurConfiguration> recuperateur(new TRecuperateurConfiguration);
  Chaine repertoire, fichier = u"x";
  recuperateur->RepertoireConfiguration(repertoire);
  recuperateur->FichierConfiguration(fichier);
  EXPECT_EQ(repertoire, dossier.CheminU("donnees/commun/MorvaneKelsa/"));
  EXPECT_TRUE(fichier.empty());
}

TEST(RecuperateurConfiguration, ChoisitLaVersionAnterieureLaPlusProche) {
  DossierEssaiConfiguration dossier({21, 0, 0, 15});
  for (const char* nom : {"20- 0.mxcfg", "20- 5.mxcfg", "21- 0.mxcfg", "22- 0.mxcfg", "19-99.mxcfg"})
    dossier.Ecrire(kCopies + nom, kRoot);
  IPtr<TRecuperateurConfiguration> recuperateur(new TRecuperateurConfiguration);
  Chaine fichier;
  ASSERT_TRUE(recuperateur->ChercherFichierConfiguration(fichier));
  EXPECT_EQ(fichier, dossier.CheminU(kCopies + "20- 5.mxcfg"));
}

TEST(RecuperateurConfiguration, IgnoreDossiersEtNomsNonNumeriques) {
  DossierEssaiConfiguration dossier({21, 0});
  std::filesystem::create_directories(dossier.Chemin(kCopies + "20- 9.mxcfg"));
  dossier.Ecrire(kCopies + "x- 8.mxcfg", kRoot);
  dossier.Ecrire(kCopies + "20-y.mxcfg", kRoot);
  dossier.Ecrire(kCopies + "208.mxcfg", kRoot);
  dossier.Ecrire(kCopies + "20- 7.txt", kRoot);
  IPtr<TRecuperateurConfiguration> recuperateur(new TRecuperateurConfiguration);
  Chaine fichier;
  EXPECT_FALSE(recuperateur->ChercherFichierConfiguration(fichier));
  dossier.Ecrire(kCopies + "20- 1.mxcfg", kRoot);
  ASSERT_TRUE(recuperateur->ChercherFichierConfiguration(fichier));
  EXPECT_EQ(fichier, dossier.CheminU(kCopies + "20- 1.mxcfg"));
}

TEST(RecuperateurConfiguration, ChargerRefuseCopieIllisibleOuEtrangere) {
  struct Cas {
    const char* nom;
    std::string contenu;
    bool document;
  };
  const Cas cas[] = {{"lisible", "<?xml version=\"1.0\"?><ROOT><G/></ROOT>", true},
                     {"racine etrangere", "<?xml version=\"1.0\"?><Root/>", false},
                     {"mal forme", "<ROOT>", false}};
  for (const Cas& c : cas) {
    DossierEssaiConfiguration dossier({21, 0});
    dossier.Ecrire(kCopies + "20- 0.mxcfg", c.contenu);
    IPtr<TRecuperateurConfiguration> recuperateur(new TRecuperateurConfiguration);
    IXMLDocument document = TDocumentXml::Creer();
    recuperateur->Charger(document);
    EXPECT_EQ(static_cast<bool>(document), c.document) << c.nom;
  }
}

TEST(RecuperateurConfiguration, EnregistrerCreeLesDossiersEnPrive) {
  DossierEssaiConfiguration dossier({21, 3});
  IPtr<TRecuperateurConfiguration> recuperateur(new TRecuperateurConfiguration);
  IXMLDocument document = TDocumentXml::Creer();
  document.ChargerXml(u"<ROOT/>");
  recuperateur->Enregistrer(document);
  EXPECT_EQ(dossier.Lire(kCopies + "21- 3.mxcfg"), "<ROOT/>\r\n");
  EXPECT_EQ(dossier.Mode(kCopies + "21- 3.mxcfg"), 0600u);
}

}  // namespace

}  // namespace RecuperateurConfigurationTest
