#include "tables/marks/TableTrv_RelationDevoirService.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/DevoirsEtCoefficientsEssai.h"

namespace TableTrv_RelationDevoirServiceTest {

namespace {

struct TLiensDevoirEssai : TDevoirsEtCoefficientsEssai {
  TLiensDevoirEssai() {
    CreerPeriodesPredefinies();
    Maths = CreerServiceSimple(u"MATHS");
    Physique = CreerServiceSimple(u"PHYSIQUE");
    Devoir = CreerDevoir(Maths, 46000);
  }
  uint32_t Periode(TypeGenrePeriodeNotation AGenre) const { return Periodes->NumeroPeriodePredefinie(AGenre); }
  uint32_t Maths = 0;
  uint32_t Physique = 0;
  uint32_t Devoir = 0;
};

}  // namespace

TEST(TableTrv_RelationDevoirService, NouveauLienCompteAuPremierTrimestre) {
  TLiensDevoirEssai essai;
  TypeRelationDevoirService lien;
  lien.NumeroPeriodeNotationSecondaire = 5;
  essai.RelationsDevoir->InitialiserArticle(lien);
  EXPECT_EQ(uint32_t{lien.NumeroPeriodeNotationPrincipale}, essai.Periode(pnTrimestre1));
  EXPECT_NE(uint32_t{lien.NumeroPeriodeNotationPrincipale}, 0u);
  EXPECT_EQ(uint32_t{lien.NumeroPeriodeNotationSecondaire}, 0u);
  EXPECT_EQ(uint32_t{lien.NumeroDevoir}, 0u);
  const uint32_t numero = essai.CreerRelationDevoirService(essai.Devoir, essai.Maths);
  TypeRelationDevoirService lu;
  essai.RelationsDevoir->LireArticle(numero, lu);
  EXPECT_EQ(uint32_t{lu.NumeroPeriodeNotationPrincipale}, essai.Periode(pnTrimestre1));
}

TEST(TableTrv_RelationDevoirService, SansPeriodesPredefiniesLaPeriodePrincipaleManque) {
  TDevoirsEtCoefficientsEssai essai;
  const uint32_t service = essai.CreerServiceSimple(u"MATHS");
  const uint32_t devoir = essai.CreerDevoir(service, 46000);
  // The main period is required: without the predefined trimester, a new link
  // must be given one.
  EXPECT_THROW(essai.CreerRelationDevoirService(devoir, service), EExceptionReferencementInvalide);
}

TEST(TableTrv_RelationDevoirService, RefusEtRecherches) {
  TLiensDevoirEssai essai;
  const uint32_t t1 = essai.Periode(pnTrimestre1), s1 = essai.Periode(pnSemestre1);
  const uint32_t autre = essai.CreerDevoir(essai.Physique, 46001);
  const uint32_t l1 = essai.CreerRelationDevoirService(essai.Devoir, essai.Physique, s1);
  const uint32_t l2 = essai.CreerRelationDevoirService(essai.Devoir, essai.Maths);
  const uint32_t l3 = essai.CreerRelationDevoirService(autre, essai.Physique);
  EXPECT_THROW(essai.CreerRelationDevoirService(essai.Devoir, essai.Maths), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRelationDevoirService(0, essai.Maths), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationDevoirService(99, essai.Maths), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationDevoirService(autre, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationDevoirService(autre, 99), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationDevoirService(autre, essai.Maths, 99), EExceptionReferencementInvalide);
  TypeRelationDevoirService lien;
  essai.RelationsDevoir->LireArticle(l3, lien);
  lien.NumeroPeriodeNotationPrincipale = 0;
  EXPECT_THROW(essai.RelationsDevoir->Modifier(l3, lien), EExceptionReferencementInvalide);

  TXiRelationDevoirService& r = *essai.RelationsDevoir;
  EXPECT_EQ(r.NumeroRelation(essai.Devoir, essai.Maths), l2);
  EXPECT_EQ(r.NumeroRelation(autre, essai.Maths), 0u);
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeDevoir(essai.Devoir)), TexteNumerosServices({l2, l1}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeService(essai.Physique)), TexteNumerosServices({l3, l1}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDePeriodePrincipale(t1)), TexteNumerosServices({l1, l2, l3}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDePeriodeSecondaire(s1)), TexteNumerosServices({l1}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDePeriodeSecondaire(t1)), "[]");
  EXPECT_EQ(TexteNumerosServices(r.NumerosServicesDeDevoir(essai.Devoir)),
            TexteNumerosServices({essai.Maths, essai.Physique}));
  EXPECT_EQ(r.NumeroServiceDeDevoir(essai.Devoir), essai.Maths);
  EXPECT_EQ(r.NumeroServiceDeDevoir(autre), essai.Physique);
  EXPECT_EQ(r.NumeroServiceDeDevoir(99), 0u);
}

}  // namespace TableTrv_RelationDevoirServiceTest
