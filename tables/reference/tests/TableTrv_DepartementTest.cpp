// The departments: the code's formatted form, the finders by code, the
// unique code, and a table that restricts nothing.
#include "tables/structure/TableTrv_Departement.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/BaseLieuxEssai.h"
#include "tables/reference/tests/BaseTrvEssai.h"

namespace TableTrv_DepartementTest {

TEST(TableTrv_Departement, FormaterCode) {
  const struct {
    const char16_t* code;
    const char* attendu;
  } cas[] = {
      {u"1", "001"},     {u"5", "005"},     {u" 75 ", "075"},  {u"\t75\r\n", "075"}, {u"2a", "2A"},
      {u"2B", "2B"},     {u"971", "971"},   {u"1234", "1234"}, {u"", ""},            {u"   ", ""},
      {u"07", "007"},    {u"00", "000"},    {u"ab", "AB"},     {u"é1", "É1"},        {u" 2 b ", "2 B"},
      // A signed number reads as an integer too.
      {u"-5", "0-5"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Utf8Trv(TXiDepartement::FormaterCode(c.code)), c.attendu) << Utf8Trv(c.code);
}

TEST(TableTrv_Departement, NumeroDepartementDeCode) {
  TBaseLieuxEssai base;
  const uint32_t paris = base.CreerDepartement(u"75", u"Paris");
  const uint32_t corse = base.CreerDepartement(u"2a", u"Corse-du-Sud");
  const uint32_t ain = base.CreerDepartement(u"1", u"Ain");
  TypeDepartement lu;
  base.Departements->LireArticle(paris, lu);
  EXPECT_EQ(Utf8Trv(lu.Code), "075");

  EXPECT_EQ(base.Departements->NumeroDepartementDeCode(u"75"), paris);
  EXPECT_EQ(base.Departements->NumeroDepartementDeCode(u" 075 "), paris);
  EXPECT_EQ(base.Departements->NumeroDepartementDeCode(u"2A"), corse);
  EXPECT_EQ(base.Departements->NumeroDepartementDeCode(u"2a"), corse);
  EXPECT_EQ(base.Departements->NumeroDepartementDeCode(u"01"), ain);
  EXPECT_EQ(base.Departements->NumeroDepartementDeCode(u"76"), 0u);
  EXPECT_EQ(base.Departements->NumeroDepartementDeCode(u""), 0u);

  // The formatted search takes the code as it is (the index ignores case).
  EXPECT_EQ(base.Departements->NumeroDepartementDeCodeFormate(u"075"), paris);
  EXPECT_EQ(base.Departements->NumeroDepartementDeCodeFormate(u"75"), 0u);
  EXPECT_EQ(base.Departements->NumeroDepartementDeCodeFormate(u" 075"), 0u);
  EXPECT_EQ(base.Departements->NumeroDepartementDeCodeFormate(u"1"), 0u);
  EXPECT_EQ(base.Departements->NumeroDepartementDeCodeFormate(u"2A"), corse);
}

TEST(TableTrv_Departement, LeCodeEstUnique) {
  TBaseLieuxEssai base;
  EXPECT_EQ(base.CreerDepartement(u"75", u"Paris"), 1u);
  try {
    base.CreerDepartement(u"075", u"Paris bis");
    FAIL() << "code en double accepté";
  } catch (const EExceptionCreationImpossible& e) {
    EXPECT_EQ(Utf8Trv(e.Message()), "Erreur : création de l'article impossible\n\rTXiDepartement");
  }
  // Another department may not take the code by modification either.
  const uint32_t autre = base.CreerDepartement(u"76", u"Seine-Maritime");
  TypeDepartement departement;
  base.Departements->LireArticle(autre, departement);
  departement.Code = u"075";
  EXPECT_FALSE(base.Departements->ModifierArticle(autre, departement));
  EXPECT_EQ(NumerosIndexTrv(base.Departements->FIndexCode), "[1, 2]");
  EXPECT_EQ(base.Departements->NbArticles(), 2u);
}

TEST(TableTrv_Departement, LigneVideEtAucuneRestriction) {
  TBaseLieuxEssai base;
  TypeDepartement departement;
  departement.Ident = 9;
  departement.Code = u"X";
  departement.Libelle = u"Y";
  base.Departements->InitialiserArticle(departement);
  EXPECT_EQ(departement.Ident, 0u);
  EXPECT_TRUE(departement.Code.empty());
  EXPECT_TRUE(departement.Libelle.empty());
  const uint32_t numero = base.CreerDepartement(u"13", u"Bouches-du-Rhône");
  EXPECT_TRUE(base.Departements->EstModifiable(numero));
  EXPECT_TRUE(base.Departements->EstSupprimable(numero));
  EXPECT_TRUE(base.Departements->Supprimer(numero));
  EXPECT_EQ(base.Departements->NbArticles(), 0u);
}

}  // namespace TableTrv_DepartementTest
