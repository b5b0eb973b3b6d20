// The media: labels unique per direction, built-in media unique per
// direction and protected, the lookups of built-in media, the lists by
// direction, the reads and the labels of older stored formats.
#include "tables/school-life/TableTrv_Media.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"

namespace TableTrv_MediaTest {

namespace {

uint32_t Creer(TXiMedia& ATable, const char16_t* ALibelle, bool AEnvoi,
               TypeOrigineCreationMedia AOrigine = OCM_Utilisateur, const char16_t* ACode = u"") {
  TypeMedia media;
  ATable.InitialiserArticle(media);
  media.Libelle = ALibelle;
  media.Envoi = AEnvoi;
  media.OrigineCreation = AOrigine;
  media.Code = ACode;
  return ATable.Creer(media);
}

}  // namespace

TEST(TableTrv_Media, UnicitesEtProtection) {
  TXiMedia table;
  const uint32_t courrierEnvoi = Creer(table, u"Courrier", true, OCM_Pre_Lettre);
  const uint32_t courrierReponse = Creer(table, u"Courrier", false, OCM_Pre_Lettre);
  EXPECT_NE(courrierEnvoi, courrierReponse);
  EXPECT_THROW(Creer(table, u"Courrier", true), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(table, u"Lettre", true, OCM_Pre_Lettre), EExceptionCreationImpossible);
  const uint32_t ecole = Creer(table, u"Cahier", true);
  const uint32_t ecole2 = Creer(table, u"Visite", true);
  EXPECT_FALSE(table.EstModifiable(courrierEnvoi));
  EXPECT_FALSE(table.EstSupprimable(courrierReponse));
  EXPECT_TRUE(table.EstModifiable(ecole));
  EXPECT_TRUE(table.EstSupprimable(ecole2));
  EXPECT_FALSE(table.EstModifiable(99));
  EXPECT_FALSE(table.EstSupprimable(0));
}

TEST(TableTrv_Media, MediasPredefinis) {
  TXiMedia table;
  const uint32_t lettre = Creer(table, u"Courrier", true, OCM_Pre_Lettre);
  const uint32_t sms = Creer(table, u"SMS", true, OCM_Pre_SMS);
  const uint32_t telephone = Creer(table, u"Téléphone", false, OCM_Pre_Telephone);
  Creer(table, u"Autre", true);
  EXPECT_EQ(table.NumeroMediaLettre(), lettre);
  EXPECT_EQ(table.NumeroMediaSMS(), sms);
  EXPECT_EQ(table.NumeroMediaPredefini(OCM_Pre_Telephone, false), telephone);
  EXPECT_EQ(table.NumeroMediaPredefini(OCM_Pre_Telephone, true), 0u);
  EXPECT_EQ(table.NumeroMediaPredefini(OCM_Utilisateur, true), 0u);
  EXPECT_EQ(table.NumeroMediaPredefini(static_cast<TypeOrigineCreationMedia>(7), true), 0u);
}

TEST(TableTrv_Media, ListesEtLectures) {
  TXiMedia table;
  const uint32_t sms = Creer(table, u"SMS", true, OCM_Pre_SMS, u"S");
  const uint32_t courrier = Creer(table, u"Courrier", true, OCM_Pre_Lettre, u"C");
  const uint32_t appel = Creer(table, u"Appel", false);
  const uint32_t fax = Creer(table, u"Fax", false, OCM_Pre_Fax);
  EXPECT_EQ(Vecteur(table.NumerosMediasDEnvoi()), (std::vector<uint32_t>{courrier, sms}));
  EXPECT_EQ(Vecteur(table.NumerosMediasHorsEnvoi()), (std::vector<uint32_t>{appel, fax}));
  Chaine texte = u"x";
  table.LibelleDeMedia(courrier, texte);
  EXPECT_EQ(texte, u"Courrier");
  table.CodeDeMedia(sms, texte);
  EXPECT_EQ(texte, u"S");
  table.LibelleDeMedia(99, texte);
  EXPECT_TRUE(texte.empty());
  texte = u"x";
  table.CodeDeMedia(99, texte);
  EXPECT_TRUE(texte.empty());
  EXPECT_EQ(table.OrigineCreationDeMedia(fax), OCM_Pre_Fax);
  EXPECT_EQ(table.OrigineCreationDeMedia(99), OCM_Utilisateur);
}

TEST(TableTrv_Media, OrigineCreationDeLibelle) {
  const struct {
    const char16_t* libelle;
    TypeOrigineCreationMedia origine;
  } cas[] = {{u"Téléphone", OCM_Pre_Telephone},
             {u"TÉLÉPHONE", OCM_Pre_Telephone},
             {u"courrier", OCM_Pre_Lettre},
             {u"Fax", OCM_Pre_Fax},
             {u"e-mail", OCM_Pre_Mail},
             {u"Entretien", OCM_Pre_Entretien},
             {u"sms", OCM_Pre_SMS},
             {u"Telephone", OCM_Utilisateur},
             {u"Mail", OCM_Utilisateur},
             {u"", OCM_Utilisateur}};
  for (const auto& c : cas) EXPECT_EQ(TXiMedia::OrigineCreationDeLibelle(c.libelle), c.origine);
}

}  // namespace TableTrv_MediaTest
