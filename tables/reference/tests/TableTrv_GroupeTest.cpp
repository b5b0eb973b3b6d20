// The groups: the defaults taken from the contracts and the marking
// parameters, the unique names, the reserved empty group, the finders and
// the derivation of free timetable and grades-product names.
#include "tables/structure/TableTrv_Groupe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/GroupesEtPartiesEssai.h"

namespace TableTrv_GroupeTest {

namespace {

class TableTrv_GroupeTest : public ::testing::Test {
 protected:
  TableTrv_GroupeTest() {
    FEssai.CreerArticlesInitiaux();
    FGroupeVide = FEssai.Groupes->NumeroGroupeVide();
  }

  // A group bearing the grades-product name, with a timetable name of its own.
  uint32_t GroupeVIRAMEL(const Chaine& ANom) {
    const Chaine nomQEL = u"Q" + DepuisUtf8(std::to_string(++FCompteur));
    return FEssai.CreerGroupe(nomQEL.c_str(), ANom.c_str());
  }
  uint32_t GroupeQEL(const Chaine& ANom) {
    const Chaine nomVIRAMEL = u"V" + DepuisUtf8(std::to_string(++FCompteur));
    return FEssai.CreerGroupe(ANom.c_str(), nomVIRAMEL.c_str());
  }
  // The free grades-product name derived from ANom; "(aucun)" when every
  // candidate is borne.
  Chaine NomVIRAMELLibre(const Chaine& ANom, uint32_t AGroupe) {
    Chaine nom;
    return FEssai.Groupes->ChercherNomVIRAMELUnique(ANom, AGroupe, nom) ? nom : Chaine(u"(aucun)");
  }
  // The candidates that the derivation tries with the separator and the
  // prefix, for a short wished name: the prefixed name with 0 to 16
  // separators in front, cut to 16 characters.
  void PorterChaine(char16_t ASeparateur, const Chaine& APrefixe, const Chaine& ANom) {
    for (size_t k = 0; k <= 16; ++k) {
      const Chaine nom = (Chaine(k, ASeparateur) + APrefixe + ANom).substr(0, 16);
      if (FPortes.insert(nom).second) GroupeVIRAMEL(nom);
    }
  }

  TGroupesEtPartiesEssai FEssai;
  uint32_t FGroupeVide = 0;
  int FCompteur = 0;
  std::set<Chaine> FPortes;
};

TEST_F(TableTrv_GroupeTest, ValeursParDefaut) {
  FEssai.ParametresNotation->SetNotationParDefaut(TypeGenreNotation::Semestrielle);
  TypeGroupe groupe;
  groupe.NomQEL = u"x";
  groupe.NumeroNiveau = 3;
  groupe.NumeroGroupeGEP = 4;
  groupe.EstExtrait = true;
  groupe.MAJAutoDepuisQEL = true;
  groupe.OrigineCreation = OCGr_Vide;
  FEssai.Groupes->InitialiserArticle(groupe);
  EXPECT_TRUE(groupe.NomQEL.empty());
  EXPECT_EQ(groupe.NumeroNiveau, 0u);
  EXPECT_EQ(groupe.NumeroGroupeGEP, 0u);
  EXPECT_EQ(groupe.NumeroContrat, FEssai.Contrats->NumeroContratVide());
  EXPECT_NE(groupe.NumeroContrat, 0u);
  EXPECT_EQ(groupe.GenreNotation, TypeGenreNotation::Semestrielle);
  EXPECT_TRUE(groupe.Visible);
  EXPECT_EQ(groupe.OrigineCreation, OCGr_Utilisateur);
  EXPECT_FALSE(groupe.EstExtrait);
  EXPECT_FALSE(groupe.MAJAutoDepuisQEL);
  EXPECT_EQ(groupe.Effectif, 0u);
}

TEST_F(TableTrv_GroupeTest, GroupeVideTrouveEtProtege) {
  ASSERT_EQ(FGroupeVide, 1u);
  TypeGroupe groupe;
  FEssai.Groupes->LireArticle(FGroupeVide, groupe);
  EXPECT_EQ(groupe.OrigineCreation, OCGr_Vide);
  EXPECT_EQ(FEssai.Groupes->GetNumeroGroupeDOrigine(OCGr_Vide), FGroupeVide);
  // A second pass of the manager finds it.
  FEssai.Groupes->SetNumeroGroupeVide(0);
  FEssai.CreerArticlesInitiaux();
  EXPECT_EQ(FEssai.Groupes->NumeroGroupeVide(), FGroupeVide);
  EXPECT_EQ(FEssai.Groupes->NbArticles(), 1u);

  const uint32_t autre = FEssai.CreerGroupe(u"G1", u"G1");
  EXPECT_FALSE(FEssai.Groupes->EstModifiable(FGroupeVide));
  EXPECT_FALSE(FEssai.Groupes->EstSupprimable(FGroupeVide));
  EXPECT_TRUE(FEssai.Groupes->EstModifiable(autre));
  EXPECT_TRUE(FEssai.Groupes->EstSupprimable(autre));
  FEssai.Groupes->Vider();
  EXPECT_EQ(FEssai.Groupes->NumeroGroupeVide(), 0u);
  EXPECT_TRUE(FEssai.Groupes->EstSupprimable(FGroupeVide));
}

TEST_F(TableTrv_GroupeTest, GroupeVideSuitLesTransactions) {
  FEssai.Groupes->DebuterTransaction();
  const uint32_t autre = FEssai.CreerGroupe(u"G1", u"G1");
  FEssai.Groupes->SetNumeroGroupeVide(autre);
  FEssai.Groupes->Rollback();
  EXPECT_EQ(FEssai.Groupes->NumeroGroupeVide(), FGroupeVide);
  EXPECT_EQ(FEssai.Groupes->NbArticles(), 1u);
}

TEST_F(TableTrv_GroupeTest, UnSeulGroupeVide) {
  EXPECT_EQ(FEssai.Groupes->GetNumeroGroupeDOrigine(OCGr_Utilisateur), 0u);
  FEssai.CreerGroupe(u"G1", u"G1");
  FEssai.CreerGroupe(u"G2", u"G2");
  // User groups are not in the origin index.
  EXPECT_EQ(FEssai.Groupes->GetNumeroGroupeDOrigine(OCGr_Utilisateur), 0u);
  TypeGroupe groupe;
  FEssai.Groupes->InitialiserArticle(groupe);
  groupe.NomQEL = u"G3";
  groupe.NomVIRAMEL = u"G3";
  groupe.OrigineCreation = OCGr_Vide;
  EXPECT_THROW(FEssai.Groupes->Creer(groupe), EExceptionCreationImpossible);
  EXPECT_EQ(FEssai.Groupes->NbArticles(), 3u);
}

TEST_F(TableTrv_GroupeTest, NomsUniques) {
  FEssai.CreerGroupe(u"4A anglais", u"ANG4A");
  EXPECT_THROW(FEssai.CreerGroupe(u"4A anglais", u"AUTRE"), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerGroupe(u"Autre", u"ANG4A"), EExceptionCreationImpossible);
  // The empty names belong to the reserved empty group.
  EXPECT_THROW(FEssai.CreerGroupe(u"", u"X"), EExceptionCreationImpossible);
  EXPECT_THROW(FEssai.CreerGroupe(u"X", u""), EExceptionCreationImpossible);
  EXPECT_EQ(FEssai.Groupes->NbArticles(), 2u);
}

TEST_F(TableTrv_GroupeTest, References) {
  const uint32_t niveau = FEssai.CreerNiveau(u"6EME");
  const uint32_t contrat = FEssai.CreerContrat(u"PUB");
  const uint32_t gep = FEssai.CreerGroupeGEP(u"4ANG");
  TypeGroupe groupe;
  FEssai.Groupes->InitialiserArticle(groupe);
  groupe.NomQEL = u"G";
  groupe.NomVIRAMEL = u"G";
  const struct {
    uint32_t TypeGroupe::*champ;
    uint32_t invalide;
    uint32_t valide;
  } kCas[] = {{&TypeGroupe::NumeroNiveau, 9, niveau},
              {&TypeGroupe::NumeroContrat, 9, contrat},
              {&TypeGroupe::NumeroGroupeGEP, 9, gep}};
  for (const auto& c : kCas) {
    TypeGroupe essai = groupe;
    essai.*c.champ = c.invalide;
    EXPECT_THROW(FEssai.Groupes->Creer(essai), EExceptionReferencementInvalide);
  }
  groupe.NumeroContrat = 0;
  for (const auto& c : kCas) groupe.*c.champ = c.valide;
  const uint32_t numero = FEssai.Groupes->Creer(groupe);
  EXPECT_NE(numero, 0u);
  groupe.NumeroContrat = 0;
  groupe.NumeroNiveau = 0;
  groupe.NumeroGroupeGEP = 0;
  EXPECT_TRUE(FEssai.Groupes->Modifier(numero, groupe));
}

TEST_F(TableTrv_GroupeTest, ChercherParNomsEtCles) {
  const uint32_t niveau = FEssai.CreerNiveau(u"6EME");
  const uint32_t contrat = FEssai.CreerContrat(u"PUB");
  const uint32_t gep = FEssai.CreerGroupeGEP(u"4ANG");
  const uint32_t g2 = FEssai.CreerGroupe(u"Latin", u"LAT");
  const uint32_t g3 = FEssai.CreerGroupe(u"Grec", u"GRE");
  const uint32_t g4 = FEssai.CreerGroupe(u"Chinois", u"CHI");
  TypeGroupe groupe;
  for (uint32_t numero : {g4, g2}) {
    FEssai.Groupes->LireArticle(numero, groupe);
    groupe.NumeroNiveau = niveau;
    groupe.NumeroContrat = contrat;
    groupe.NumeroGroupeGEP = gep;
    FEssai.Groupes->Modifier(numero, groupe);
  }
  EXPECT_EQ(FEssai.Groupes->GetNumeroGroupeDeNomQEL(u"Grec"), g3);
  EXPECT_EQ(FEssai.Groupes->GetNumeroGroupeDeNomQEL(u"GRE"), 0u);
  EXPECT_EQ(FEssai.Groupes->GetNumeroGroupeDeNomVIRAMEL(u"GRE"), g3);
  EXPECT_EQ(FEssai.Groupes->GetNumeroGroupeDeNomVIRAMEL(u"Grec"), 0u);
  EXPECT_EQ(FEssai.Groupes->GetNumeroGroupeDeNomQEL(u""), FGroupeVide);
  EXPECT_EQ(TexteNumeros(FEssai.Groupes->GetGroupesDeNiveau(niveau)), "[2, 4]");
  EXPECT_EQ(TexteNumeros(FEssai.Groupes->GetGroupesDeContrat(contrat)), "[2, 4]");
  EXPECT_EQ(TexteNumeros(FEssai.Groupes->GetGroupesDeContrat(FEssai.Contrats->NumeroContratVide())), "[1, 3]");
  EXPECT_EQ(TexteNumeros(FEssai.Groupes->GetGroupesDeGroupeGEP(gep)), "[2, 4]");
  EXPECT_EQ(TexteNumeros(FEssai.Groupes->GetGroupesDeNiveau(0)), "[1, 3]");
}

TEST_F(TableTrv_GroupeTest, GenreNotationEtMAJAuto) {
  const uint32_t g = FEssai.CreerGroupe(u"Latin", u"LAT");
  TypeGroupe groupe;
  FEssai.Groupes->LireArticle(g, groupe);
  groupe.GenreNotation = TypeGenreNotation::Trimestrielle;
  groupe.MAJAutoDepuisQEL = true;
  FEssai.Groupes->Modifier(g, groupe);
  EXPECT_EQ(FEssai.Groupes->GetGenreNotation(g), TypeGenreNotation::Trimestrielle);
  EXPECT_TRUE(FEssai.Groupes->EstMAJAutoDepuisQEL(g));
  EXPECT_FALSE(FEssai.Groupes->EstMAJAutoDepuisQEL(FGroupeVide));
  EXPECT_EQ(FEssai.Groupes->GetGenreNotation(40), TypeGenreNotation::Aucun);
  EXPECT_EQ(FEssai.Groupes->GetGenreNotation(0), TypeGenreNotation::Aucun);
  EXPECT_FALSE(FEssai.Groupes->EstMAJAutoDepuisQEL(40));
}

TEST_F(TableTrv_GroupeTest, OrigineCreationDeNom) {
  EXPECT_EQ(TXiGroupe::OrigineCreationDeNom(u""), OCGr_Vide);
  EXPECT_EQ(TXiGroupe::OrigineCreationDeNom(u" "), OCGr_Utilisateur);
  EXPECT_EQ(TXiGroupe::OrigineCreationDeNom(u"Latin"), OCGr_Utilisateur);
}

TEST_F(TableTrv_GroupeTest, IndexDeListes) {
  const uint32_t b = FEssai.CreerGroupe(u"B", u"B");  // 2
  const uint32_t a = FEssai.CreerGroupe(u"A", u"A");  // 3
  const uint32_t c = FEssai.CreerGroupe(u"C", u"C");  // 4
  TypeGroupe groupe;
  FEssai.Groupes->LireArticle(a, groupe);
  groupe.EstExtrait = true;
  FEssai.Groupes->Modifier(a, groupe);
  FEssai.Groupes->LireArticle(c, groupe);
  groupe.Visible = false;
  FEssai.Groupes->Modifier(c, groupe);
  TDynArray<uint32_t> numeros;
  // Extracted first, then by timetable name.
  FEssai.Groupes->FIndexExtraitNomQEL->GetNumeros(numeros);
  ASSERT_EQ(numeros.Length(), 4);
  EXPECT_EQ(numeros[0], a);
  EXPECT_EQ(numeros[1], FGroupeVide);
  EXPECT_EQ(numeros[2], b);
  EXPECT_EQ(numeros[3], c);
  // Visible first, then not extracted before extracted, then by name.
  FEssai.Groupes->FIndexVisibleExtraitNomVIRAMEL->GetNumeros(numeros);
  ASSERT_EQ(numeros.Length(), 4);
  EXPECT_EQ(numeros[0], FGroupeVide);
  EXPECT_EQ(numeros[1], b);
  EXPECT_EQ(numeros[2], a);
  EXPECT_EQ(numeros[3], c);
}

TEST_F(TableTrv_GroupeTest, NomQELUnique) {
  const uint32_t gr = GroupeQEL(u"Gr");
  EXPECT_EQ(FEssai.Groupes->GetNomQELUnique(u"Libre", 0), u"Libre");
  // Borne by the group itself only.
  EXPECT_EQ(FEssai.Groupes->GetNomQELUnique(u"Gr", gr), u"Gr");
  EXPECT_EQ(FEssai.Groupes->GetNomQELUnique(u"Gr", 0), u"_Gr");
  const uint32_t soulignee = GroupeQEL(u"_Gr");
  EXPECT_EQ(FEssai.Groupes->GetNomQELUnique(u"Gr", 0), u"__Gr");
  EXPECT_EQ(FEssai.Groupes->GetNomQELUnique(u"Gr", soulignee), u"_Gr");
  EXPECT_EQ(FEssai.Groupes->GetNomQELUnique(u"Gr", gr), u"Gr");
  // The empty name is the empty group's.
  EXPECT_EQ(FEssai.Groupes->GetNomQELUnique(u"", 0), u"_");
  EXPECT_EQ(FEssai.Groupes->GetNomQELUnique(u"", FGroupeVide), u"");
}

TEST_F(TableTrv_GroupeTest, NomVIRAMELUnique) {
  EXPECT_EQ(NomVIRAMELLibre(u"ANGLAIS", 0), u"ANGLAIS");
  EXPECT_EQ(NomVIRAMELLibre(u"ABCDEFGHIJKLMNOPQRST", 0), u"ABCDEFGHIJKLMNOP");
  const uint32_t anglais = GroupeVIRAMEL(u"ANGLAIS");
  EXPECT_EQ(NomVIRAMELLibre(u"ANGLAIS", anglais), u"ANGLAIS");
  EXPECT_EQ(NomVIRAMELLibre(u"ANGLAIS", 0), u"_ANGLAIS");
  GroupeVIRAMEL(u"_ANGLAIS");
  EXPECT_EQ(NomVIRAMELLibre(u"ANGLAIS", 0), u"__ANGLAIS");
  EXPECT_EQ(NomVIRAMELLibre(u"ANGLAIS", anglais), u"ANGLAIS");
  // A full-length name is cut back to 16 characters behind the underscore.
  GroupeVIRAMEL(u"ABCDEFGHIJKLMNOP");
  EXPECT_EQ(NomVIRAMELLibre(u"ABCDEFGHIJKLMNOPQRST", 0), u"_ABCDEFGHIJKLMNO");
}

TEST_F(TableTrv_GroupeTest, NomVIRAMELUniqueAvecPrefixe) {
  // Every underscored form of the 20-character name is borne, sixteen
  // underscores included: the prefix "1" comes with 15 characters of the name.
  Chaine nom = u"ABCDEFGHIJKLMNOPQRST";
  for (size_t k = 0; k <= 16; ++k) {
    const Chaine porte = (Chaine(k, u'_') + nom).substr(0, 16);
    if (FPortes.insert(porte).second) GroupeVIRAMEL(porte);
  }
  EXPECT_EQ(NomVIRAMELLibre(nom, 0), u"1ABCDEFGHIJKLMNO");
  GroupeVIRAMEL(u"1ABCDEFGHIJKLMNO");
  EXPECT_EQ(NomVIRAMELLibre(nom, 0), u"_1ABCDEFGHIJKLMN");
}

// With a prefix, the underscored forms end in sixteen underscores, which is
// not the stop text of that prefix: when that name is borne too, the prefix
// fails and the next one is tried.
TEST_F(TableTrv_GroupeTest, NomVIRAMELUniqueFinDePrefixe) {
  PorterChaine(u'_', u"", u"A");
  PorterChaine(u'_', u"1", u"A");
  EXPECT_EQ(NomVIRAMELLibre(u"A", 0), u"2A");
}

TEST_F(TableTrv_GroupeTest, NomVIRAMELUniqueTirets) {
  const Chaine prefixes[] = {u"", u"1", u"2", u"3", u"4", u"5", u"6", u"7", u"8", u"9"};
  for (const Chaine& prefixe : prefixes) PorterChaine(u'_', prefixe, u"A");
  EXPECT_EQ(NomVIRAMELLibre(u"A", 0), u"-A");
  PorterChaine(u'-', u"", u"A");
  EXPECT_EQ(NomVIRAMELLibre(u"A", 0), u"-1A");
  // Every attempt fails: no name is given (the last candidate tried, which
  // another group bears, is not one).
  for (const Chaine& prefixe : prefixes) PorterChaine(u'-', prefixe, u"A");
  Chaine nom;
  EXPECT_FALSE(FEssai.Groupes->ChercherNomVIRAMELUnique(u"A", 0, nom));
  EXPECT_EQ(NomVIRAMELLibre(u"A", 0), u"(aucun)");
}

}  // namespace

}  // namespace TableTrv_GroupeTest
