#include <gtest/gtest.h>

#include <cstring>

#include "platform/Exceptions.h"
#include "shell/FichierMDPSPRPourServiceNT.h"
#include "shell/tests/DossierEssaiConfiguration.h"

namespace FichierMDPSPRPourServiceNTTest {

namespace {

const std::string kFichier = "donnees/commun/MorvaneKelsa/VIRAMEL/D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-21-0";

TEST(FichierMDPSPRPourServiceNT, NomDuFichier) {
  DossierEssaiConfiguration dossier({21, 0, 0, 15});
  IPtr<TFichierMDPSPRPourServiceNT> fichier(new TFichierMDPSPRPourServiceNT);
  EXPECT_EQ(fichier->NomFichier(), dossier.CheminU(kFichier));
}

TEST(FichierMDPSPRPourServiceNT, EcritVingtHuitOctetsPrivesLusUneSeuleFois) {
  DossierEssaiConfiguration dossier;
  IPtr<TFichierMDPSPRPourServiceNT> fichier(new TFichierMDPSPRPourServiceNT);
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"secret");
  fichier->Ecrire(motDePasse);
  const std::string octets = dossier.Lire(kFichier);
  ASSERT_EQ(octets.size(), 28u);
  EXPECT_EQ(std::memcmp(octets.data(), motDePasse.FValeurCryptee, 28), 0);
  EXPECT_EQ(dossier.Mode(kFichier), 0600u);

  TypeMotDePasseCrypte lu;
  ASSERT_TRUE(fichier->Lire(lu));
  EXPECT_EQ(lu.GetMotDePasse(), u"SECRET");
  EXPECT_FALSE(dossier.Existe(kFichier));
  TypeMotDePasseCrypte relu;
  relu.SetMotDePasse(u"autre");
  EXPECT_FALSE(fichier->Lire(relu));
  EXPECT_EQ(relu.GetMotDePasse(), u"");
}

TEST(FichierMDPSPRPourServiceNT, FichierCourtRefuseEtSupprime) {
  DossierEssaiConfiguration dossier;
  dossier.Ecrire(kFichier, std::string(27, '\x11'));
  IPtr<TFichierMDPSPRPourServiceNT> fichier(new TFichierMDPSPRPourServiceNT);
  TypeMotDePasseCrypte lu;
  EXPECT_FALSE(fichier->Lire(lu));
  EXPECT_EQ(lu.GetMotDePasse(), u"");
  EXPECT_FALSE(dossier.Existe(kFichier));
}

TEST(FichierMDPSPRPourServiceNT, EcrireRemplaceLAncien) {
  DossierEssaiConfiguration dossier;
  dossier.Ecrire(kFichier, std::string(40, 'x'));
  IPtr<TFichierMDPSPRPourServiceNT> fichier(new TFichierMDPSPRPourServiceNT);
  TypeMotDePasseCrypte motDePasse;
  motDePasse.SetMotDePasse(u"B");
  fichier->Ecrire(motDePasse);
  EXPECT_EQ(dossier.Lire(kFichier).size(), 28u);
}

TEST(FichierMDPSPRPourServiceNT, EcrireSignaleLEchec) {
  DossierEssaiConfiguration dossier;
  // A file where the folder must be.
  dossier.Ecrire("donnees/commun/MorvaneKelsa/VIRAMEL", "occupe");
  IPtr<TFichierMDPSPRPourServiceNT> fichier(new TFichierMDPSPRPourServiceNT);
  TypeMotDePasseCrypte motDePasse;
  EXPECT_THROW(fichier->Ecrire(motDePasse), EOSError);
}

}  // namespace

}  // namespace FichierMDPSPRPourServiceNTTest
