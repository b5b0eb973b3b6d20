// The course labels: the unique label, the built-in labels unique in their
// conditional index and neither modifiable nor deletable.
#include "tables/timetable/TableTrv_LibelleCours.h"

#include <gtest/gtest.h>

#include <memory>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"

namespace TableTrv_LibelleCoursTest {

namespace {

class TableTrv_LibelleCoursTest : public ::testing::Test {
 protected:
  uint32_t Creer(const char16_t* ALibelle, TypeOrigineCreationLibelleCours AOrigine = OCLC_Utilisateur) {
    TypeLibelleCours libelle;
    FTable->InitialiserArticle(libelle);
    libelle.Libelle = ALibelle;
    libelle.OrigineCreation = AOrigine;
    return FTable->Creer(libelle);
  }

  std::unique_ptr<TXiLibelleCours> FTable{new TXiLibelleCours()};
};

TEST_F(TableTrv_LibelleCoursTest, NouvelleLigne) {
  TypeLibelleCours libelle;
  libelle.OrigineCreation = OCLC_Pre_TD;
  libelle.Libelle = u"TD";
  FTable->InitialiserArticle(libelle);
  EXPECT_EQ(libelle.OrigineCreation, OCLC_Utilisateur);
  EXPECT_EQ(libelle.Libelle, u"");
}

TEST_F(TableTrv_LibelleCoursTest, LibelleUniqueEtOriginesIntegrees) {
  Creer(u"TD", OCLC_Pre_TD);
  EXPECT_THROW(Creer(u"td"), EExceptionCreationImpossible);
  EXPECT_THROW(Creer(u"Travaux dirigés", OCLC_Pre_TD), EExceptionCreationImpossible);
  Creer(u"Cours");
  Creer(u"Soutien");
  EXPECT_EQ(NumeroDeCle(FTable->FIndexLibelle, {u"Soutien"}), 3u);
  EXPECT_EQ(NumeroDeCle(FTable->FIndexOrigineCreation, {OCLC_Pre_TD}), 1u);
  EXPECT_EQ(FTable->FIndexOrigineCreation->NbArticles(), 1);
}

TEST_F(TableTrv_LibelleCoursTest, LibellesIntegresProteges) {
  const struct {
    TypeOrigineCreationLibelleCours Origine;
    bool Libre;
  } kCas[] = {{OCLC_Utilisateur, true}, {OCLC_Pre_General, false}, {OCLC_Pre_TD, false}, {OCLC_Pre_TP, false}};
  int32_t i = 0;
  for (const auto& c : kCas) {
    const uint32_t numero = Creer(i == 0 ? u"A" : i == 1 ? u"B" : i == 2 ? u"C" : u"D", c.Origine);
    EXPECT_EQ(FTable->EstModifiable(numero), c.Libre) << i;
    EXPECT_EQ(FTable->EstSupprimable(numero), c.Libre) << i;
    ++i;
  }
  EXPECT_TRUE(FTable->EstSupprimable(99));
}

}  // namespace

}  // namespace TableTrv_LibelleCoursTest
