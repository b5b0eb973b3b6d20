#include "tables/settings/Type_TachesAuto.h"

#include <gtest/gtest.h>

namespace Type_TachesAutoTest {

TEST(Type_TachesAuto, OptionsArchivageEnCardinal) {
  const struct {
    TypeOptionsArchivage ensemble;
    uint32_t image;
  } cas[] = {
      {{}, 0x0u},
      {{oaAChaqueOuverture}, 0x1u},
      {{oaQuotidien}, 0x2u},
      {{oaAPremiereOuverture}, 0x4u},
      {{oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture}, 0x7u},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(c.ensemble), c.image);
    EXPECT_TRUE(TMethodesOptionsArchivage::CardinalEnEnsemble(c.image) == c.ensemble) << c.image;
  }
}

TEST(Type_TachesAuto, OptionsArchivageGardeLOctetSansMasque) {
  // The low byte travels whole; the higher bytes have no place in the set.
  const TypeOptionsArchivage ensemble = TMethodesOptionsArchivage::CardinalEnEnsemble(0x1FFu);
  EXPECT_EQ(ensemble.FOctets[0], 0xFF);
  EXPECT_EQ(TMethodesOptionsArchivage::EnsembleEnCardinal(ensemble), 0xFFu);
  EXPECT_TRUE(ensemble.Contient(oaQuotidien));
}

TEST(Type_TachesAuto, ModificationsExportAutoJVEnCardinal) {
  const struct {
    TypeModificationsExportAutoJV ensemble;
    uint32_t image;
  } cas[] = {
      {{}, 0x0u},
      {{MEAJV_QEL}, 0x1u},
      {{MEAJV_ABS, MEAJV_GAEV}, 0x6u},
      {{MEAJV_QEL, MEAJV_ABS, MEAJV_GAEV}, 0x7u},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TMethodesModificationsExportAutoJV::EnsembleEnCardinal(c.ensemble), c.image);
    EXPECT_TRUE(TMethodesModificationsExportAutoJV::CardinalEnEnsemble(c.image) == c.ensemble) << c.image;
  }
  EXPECT_EQ(TMethodesModificationsExportAutoJV::CardinalEnEnsemble(0xABCDu).FOctets[0], 0xCD);
}

TEST(Type_TachesAuto, OrdinauxDesEnumerations) {
  EXPECT_EQ(static_cast<int>(TSEP_Aucun), 0);
  EXPECT_EQ(static_cast<int>(TSEP_LIBERSCOL), 8);
  EXPECT_EQ(static_cast<int>(DEIP_Kosmos), 1);
  EXPECT_EQ(TypeInfo_TypeSocleEntPartenaire.Max, 8);
  EXPECT_EQ(Chaine(TypeInfo_TypeSocleEntPartenaire.NomsValeurs[3]), u"TSEP_IntegrateurTest");
  EXPECT_EQ(TypeInfo_TypeOptionsArchivage.Taille, 1);
}

namespace {

TypeInfoExportCasIdProduit Info(bool ARecherche, TypeDestExportCasIdProduit ADestinataire, const Chaine& ACode,
                                const Chaine& AUrl, bool AAuto) {
  TypeInfoExportCasIdProduit info;
  info.RechercheParIdProduit = ARecherche;
  info.Destinataire = ADestinataire;
  info.CodeRapprochement = ACode;
  info.UrlExport = AUrl;
  info.ExportAutoActif = AAuto;
  return info;
}

}  // namespace

TEST(Type_TachesAuto, ControlerInfoExportCasIdProduit) {
  const struct {
    const char* nom;
    TypeInfoExportCasIdProduit info;
    Chaine etablissement;
    Chaine message;
  } cas[] = {
      {"recherche inactive", Info(false, DEIP_Aucun, u"", u"", true), u"", u""},
      {"sans destinataire", Info(true, DEIP_Aucun, u"C", u"U", true), u"0750001A",
       u"Vous devez spécifier par qui les données exportées peuvent être déchiffrées."},
      {"sans etablissement", Info(true, DEIP_Kosmos, u"", u"", true), u"",
       u"Le numéro de l'établissement ne doit pas être vide."},
      {"sans code", Info(true, DEIP_Kosmos, u"", u"U", true), u"0750001A",
       u"Le code de rapprochement ne doit pas être vide."},
      {"sans url en export auto", Info(true, DEIP_Kosmos, u"C", u"", true), u"0750001A",
       u"L'URL de destination ne doit pas être vide si l'export automatique est activé."},
      {"sans url hors export auto", Info(true, DEIP_Kosmos, u"C", u"", false), u"0750001A", u""},
      {"complet", Info(true, DEIP_Kosmos, u"C", u"https://ent.example/export", true), u"0750001A", u""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ControlerInfoExportCasIdProduit(c.info, c.etablissement), c.message) << c.nom;
}

TEST(Type_TachesAuto, ValeursInitialesDesEnregistrements) {
  const TypeParametresSauvegarde sauvegarde;
  EXPECT_FALSE(sauvegarde.SauvegardeActive);
  EXPECT_EQ(sauvegarde.FrequenceSauvegarde, 0);
  const TypeArchivageAutomatiqueQEL archivage;
  EXPECT_TRUE(archivage.OptionsArchivage.EstVide());
  const TypeInfoExportCasIdProduit info;
  EXPECT_EQ(info.Destinataire, DEIP_Aucun);
  EXPECT_EQ(TypeInfo_TypeParametresArchivageViramel.NombreChamps, 8);
}

}  // namespace Type_TachesAutoTest
