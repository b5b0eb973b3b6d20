// The server profiles: unique names and ports, the index on (EnService,
// Charge), defaults of a new profile, and the current profile (emptied by
// Vider, following rollbacks only with the copy flag).
#include "tables/users/TableUTI_ProfilServeur.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseTrvEssai.h"
#include "tables/reference/tests/BaseUTIEssai.h"

namespace TableUTI_ProfilServeurTest {

namespace {

TEST(TableUTI_ProfilServeur, NouveauProfilSynchroniseNiIconifieNiDemarreEnService) {
  TBaseUTIEssai base;
  TypeProfilServeur profil;
  profil.Ident = 2;
  profil.Nom = u"reste";
  profil.Iconifier = true;
  profil.DemarrerEnService = true;
  profil.Charge = true;
  profil.AdresseHote.sin_addr = 0x0100007F;
  base.Profils->InitialiserArticle(profil);
  EXPECT_EQ(profil.Ident, 0u);
  EXPECT_TRUE(profil.Nom.empty());
  EXPECT_TRUE(profil.Synchronise);
  EXPECT_FALSE(profil.Iconifier);
  EXPECT_FALSE(profil.DemarrerEnService);
  EXPECT_FALSE(profil.Charge);
  EXPECT_FALSE(profil.EnService);
  EXPECT_EQ(profil.AdresseHote.sin_addr, 0u);
  EXPECT_EQ(profil.AdresseHote.sin_port, 0u);
}

TEST(TableUTI_ProfilServeur, NomsEtPortsUniques) {
  TBaseUTIEssai base;
  EXPECT_EQ(base.CreerProfil(u"Principal", u"49300"), 1u);
  EXPECT_EQ(base.CreerProfil(u"Secours", u"49301"), 2u);
  EXPECT_THROW(base.CreerProfil(u"Principal", u"49302"), EExceptionCreationImpossible);
  EXPECT_THROW(base.CreerProfil(u"Autre", u"49300"), EExceptionCreationImpossible);
  EXPECT_EQ(base.Profils->NbArticles(), 2u);
}

TEST(TableUTI_ProfilServeur, IndexEnServicePuisCharge) {
  TBaseUTIEssai base;
  const struct {
    const char16_t* Nom;
    const char16_t* Port;
    bool EnService;
    bool Charge;
  } kProfils[] = {{u"A", u"1", true, true}, {u"B", u"2", false, true}, {u"C", u"3", true, false},
                  {u"D", u"4", false, false}};
  for (const auto& p : kProfils) {
    TypeProfilServeur profil;
    base.Profils->InitialiserArticle(profil);
    profil.Nom = p.Nom;
    profil.PortTcpEcoute = p.Port;
    profil.EnService = p.EnService;
    profil.Charge = p.Charge;
    base.Profils->Creer(profil);
  }
  EXPECT_EQ(NumerosIndexTrv(base.Profils->FIndexEnServiceCharge), "[4, 2, 3, 1]");
}

TEST(TableUTI_ProfilServeur, ProfilCourantRemisAZeroParLeVidage) {
  TBaseUTIEssai base;
  base.Profils->SetNumeroProfilCourant(base.CreerProfil(u"Principal", u"49300"));
  EXPECT_EQ(base.Profils->GetNumeroProfilCourant(), 1u);
  base.Profils->Vider();
  EXPECT_EQ(base.Profils->GetNumeroProfilCourant(), 0u);
}

TEST(TableUTI_ProfilServeur, ProfilCourantSuitLesRetoursArriereSeulementAvecLIndicateur) {
  TBaseUTIEssai base;
  EXPECT_FALSE(base.Profils->CopieProfilCourant());
  base.Profils->SetNumeroProfilCourant(base.CreerProfil(u"Principal", u"49300"));

  base.Profils->DebuterTransaction();
  base.Profils->SetNumeroProfilCourant(base.CreerProfil(u"Secours", u"49301"));
  base.Profils->Rollback();
  EXPECT_EQ(base.Profils->GetNumeroProfilCourant(), 2u);

  base.Profils->SetNumeroProfilCourant(1);
  base.Profils->SetCopieProfilCourant(true);
  base.Profils->DebuterTransaction();
  base.Profils->SetNumeroProfilCourant(base.CreerProfil(u"Secours", u"49301"));
  base.Profils->Rollback();
  EXPECT_EQ(base.Profils->GetNumeroProfilCourant(), 1u);
}

}  // namespace

}  // namespace TableUTI_ProfilServeurTest
