// The document headers: the defaults of a new header, its fields kept as
// given, the unique label, the conditional index that holds the main header
// alone, and the main header: found or made as the initial-articles manager
// does, refused to deletion, forgotten when the table is cleared, following
// the table's rollbacks.
#include "tables/communication/TableCP_Entete.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableCP_EnteteTest {

namespace {

class TableCP_EnteteTest : public ::testing::Test {
 protected:
  uint32_t Creer(const char16_t* ALibelle, TypeOrigineCreationEntete AOrigine = OCE_Utilisateur) {
    TypeEnteteCP entete;
    FTable->InitialiserArticle(entete);
    entete.Libelle = ALibelle;
    entete.OrigineCreation = AOrigine;
    return FTable->Creer(entete);
  }
  // What the headers' initial-articles manager does after a read.
  void TrouverOuCreerEntetePrincipal() {
    uint32_t numero = NumeroDeCle(FTable->FIndexOrigineCreation, {OCE_Pre_Principal});
    if (numero == 0) numero = Creer(u"Principal", OCE_Pre_Principal);
    FTable->SetNumeroEntetePrincipal(numero);
  }
  TypeEnteteCP Lire(uint32_t ANumero) {
    TypeEnteteCP entete;
    FTable->LireArticle(ANumero, entete);
    return entete;
  }

  std::unique_ptr<TXiEnteteCP> FTable{new TXiEnteteCP()};
};

TEST_F(TableCP_EnteteTest, ValeursParDefaut) {
  TypeEnteteCP e;
  e.Ident = 3;
  e.OrigineCreation = OCE_Pre_Principal;
  e.Libelle = u"reste";
  e.Texte[2] = u"ligne";
  e.Police[1] = u"Arial";
  e.Couleur[4] = 0xFF;
  e.AlignementTexte = at_Droit;
  e.Logo = {1, 2, 3};
  FTable->InitialiserArticle(e);
  EXPECT_EQ(e.Ident, 0u);
  EXPECT_EQ(e.OrigineCreation, OCE_Utilisateur);
  EXPECT_TRUE(e.Libelle.empty());
  EXPECT_TRUE(e.AfficherLeLogo);
  EXPECT_EQ(e.TailleR, 84u);
  EXPECT_EQ(e.TailleB, 84u);
  EXPECT_TRUE(e.AfficherLeTexte);
  EXPECT_TRUE(e.Proportions);
  EXPECT_TRUE(e.AffichageADroite);
  EXPECT_TRUE(e.AffichageCadre);
  const uint16_t kHauteurs[] = {9, 9, 8, 8, 8};
  const uint16_t kStyles[] = {2, 2, 0, 1, 0};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_TRUE(e.Texte[i].empty()) << i;
    EXPECT_TRUE(e.AutorisationTexte[i]) << i;
    EXPECT_EQ(e.Height[i], kHauteurs[i]) << i;
    EXPECT_EQ(e.Style[i], kStyles[i]) << i;
    EXPECT_EQ(e.Couleur[i], 0) << i;
  }
  EXPECT_TRUE(e.Police[0].empty());
  EXPECT_TRUE(e.Police[1].empty());
  EXPECT_EQ(e.AlignementTexte, at_Gauche);
  EXPECT_TRUE(e.Logo.empty());
}

TEST_F(TableCP_EnteteTest, ChampsConservesParLaTable) {
  TypeEnteteCP e;
  FTable->InitialiserArticle(e);
  e.Libelle = u"Collège";
  e.Texte = {u"Ligne 1", u"Ligne 2", u"", u"Ligne 4", u"Ligne 5"};
  e.AutorisationTexte[3] = false;
  e.Police = {u"Arial", u"Times"};
  e.Height[0] = 12;
  e.Style[4] = 3;
  e.Couleur = {0, -1, 0xFF0000, 0, 42};
  e.AlignementTexte = at_Centre;
  e.Logo = {0x89, 0x50, 0x4E, 0x47};
  const uint32_t numero = FTable->Creer(e);
  const TypeEnteteCP lu = Lire(numero);
  EXPECT_NE(lu.Ident, 0u);
  EXPECT_EQ(lu.Texte, e.Texte);
  EXPECT_EQ(lu.AutorisationTexte[3].Octet, 0);
  EXPECT_EQ(lu.AutorisationTexte[2].Octet, 1);
  EXPECT_EQ(lu.Police, e.Police);
  EXPECT_EQ(lu.Height[0], 12);
  EXPECT_EQ(lu.Style[4], 3);
  EXPECT_EQ(lu.Couleur, e.Couleur);
  EXPECT_EQ(lu.AlignementTexte, at_Centre);
  EXPECT_EQ(lu.Logo, e.Logo);
}

TEST_F(TableCP_EnteteTest, LibelleUnique) {
  EXPECT_EQ(Creer(u"Courrier"), 1u);
  EXPECT_THROW(Creer(u"Courrier"), EExceptionCreationImpossible);
  EXPECT_EQ(Creer(u"Bulletin"), 2u);
  TypeEnteteCP e = Lire(2);
  e.Libelle = u"Courrier";
  EXPECT_THROW(FTable->Modifier(2, e), EExceptionModificationImpossible);
  EXPECT_EQ(NumerosIndexTrv(FTable->FIndexLibelle), "[2, 1]");
}

TEST_F(TableCP_EnteteTest, UnSeulEntetePrincipal) {
  EXPECT_EQ(Creer(u"Courrier"), 1u);
  EXPECT_EQ(Creer(u"Principal", OCE_Pre_Principal), 2u);
  EXPECT_EQ(Creer(u"Bulletin"), 3u);
  // Users' headers stay out of the index.
  EXPECT_EQ(NumerosIndexTrv(FTable->FIndexOrigineCreation), "[2]");
  EXPECT_THROW(Creer(u"Second", OCE_Pre_Principal), EExceptionCreationImpossible);
  TypeEnteteCP e = Lire(1);
  e.OrigineCreation = OCE_Pre_Principal;
  EXPECT_THROW(FTable->Modifier(1, e), EExceptionModificationImpossible);

  // Once the main header becomes a user's, another may take its place.
  e = Lire(2);
  e.OrigineCreation = OCE_Utilisateur;
  EXPECT_TRUE(FTable->Modifier(2, e));
  EXPECT_EQ(NumerosIndexTrv(FTable->FIndexOrigineCreation), "[]");
  e = Lire(1);
  e.OrigineCreation = OCE_Pre_Principal;
  EXPECT_TRUE(FTable->Modifier(1, e));
  EXPECT_EQ(NumerosIndexTrv(FTable->FIndexOrigineCreation), "[1]");
}

TEST_F(TableCP_EnteteTest, EntetePrincipalTrouveOuCree) {
  EXPECT_EQ(FTable->NumeroEntetePrincipal(), 0u);
  Creer(u"Courrier");
  TrouverOuCreerEntetePrincipal();
  EXPECT_EQ(FTable->NumeroEntetePrincipal(), 2u);
  const TypeEnteteCP e = Lire(2);
  EXPECT_EQ(Utf8Trv(e.Libelle), "Principal");
  EXPECT_EQ(e.OrigineCreation, OCE_Pre_Principal);
  EXPECT_EQ(e.TailleR, 84u);
  // A second pass finds it.
  FTable->SetNumeroEntetePrincipal(0);
  TrouverOuCreerEntetePrincipal();
  EXPECT_EQ(FTable->NumeroEntetePrincipal(), 2u);
  EXPECT_EQ(FTable->NbArticles(), 2u);
}

TEST_F(TableCP_EnteteTest, EntetePrincipalNonSupprimable) {
  Creer(u"Courrier");
  EXPECT_TRUE(FTable->EstSupprimable(1));
  TrouverOuCreerEntetePrincipal();
  Creer(u"Bulletin");
  EXPECT_FALSE(FTable->EstSupprimable(2));
  EXPECT_TRUE(FTable->EstSupprimable(1));
  EXPECT_TRUE(FTable->EstSupprimable(3));
  EXPECT_TRUE(FTable->EstModifiable(2));
}

TEST_F(TableCP_EnteteTest, ViderOublieLEntetePrincipal) {
  TrouverOuCreerEntetePrincipal();
  ASSERT_EQ(FTable->NumeroEntetePrincipal(), 1u);
  FTable->Vider();
  EXPECT_EQ(FTable->NumeroEntetePrincipal(), 0u);
  EXPECT_EQ(NumerosIndexTrv(FTable->FIndexOrigineCreation), "[]");
  Creer(u"Courrier");
  EXPECT_TRUE(FTable->EstSupprimable(1));
}

TEST_F(TableCP_EnteteTest, EntetePrincipalSuitLesTransactions) {
  TrouverOuCreerEntetePrincipal();
  ASSERT_EQ(FTable->NumeroEntetePrincipal(), 1u);

  FTable->DebuterTransaction();
  Creer(u"Courrier");
  FTable->SetNumeroEntetePrincipal(2);
  FTable->Rollback();
  EXPECT_EQ(FTable->NumeroEntetePrincipal(), 1u);

  FTable->DebuterTransaction();
  Creer(u"Courrier");
  FTable->SetNumeroEntetePrincipal(2);
  FTable->Commit();
  EXPECT_EQ(FTable->NumeroEntetePrincipal(), 2u);
}

}  // namespace

}  // namespace TableCP_EnteteTest
