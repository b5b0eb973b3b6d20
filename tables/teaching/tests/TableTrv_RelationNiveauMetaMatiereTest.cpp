#include "tables/forecast/TableTrv_RelationNiveauMetaMatiere.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/common/CleIndex.h"
#include "tables/teaching/tests/DevoirsEtCoefficientsEssai.h"

namespace TableTrv_RelationNiveauMetaMatiereTest {

TEST(TableTrv_RelationNiveauMetaMatiere, NouveauLien) {
  TDevoirsEtCoefficientsEssai essai;
  TypeRelationNiveauMetaMatiere lien;
  lien.EstAffiche = false;
  lien.Ordre = 7;
  lien.NumeroNiveau = 3;
  essai.RelationsNiveauMeta->InitialiserArticle(lien);
  EXPECT_TRUE(lien.EstAffiche);
  EXPECT_EQ(uint32_t{lien.Ordre}, 0u);
  EXPECT_EQ(uint32_t{lien.NumeroNiveau}, 0u);
  EXPECT_EQ(uint32_t{lien.NumeroMetaMatiere}, 0u);
}

TEST(TableTrv_RelationNiveauMetaMatiere, RefusEtOrdre) {
  TDevoirsEtCoefficientsEssai essai;
  const uint32_t sixieme = essai.CreerNiveau(u"6EME", TypeOrigineCreationNiveau::OCN_Utilisateur);
  const uint32_t cinquieme = essai.CreerNiveau(u"5EME", TypeOrigineCreationNiveau::OCN_Utilisateur);
  const uint32_t sciences = essai.CreerMetaMatiere(u"Sciences");
  const uint32_t lettres = essai.CreerMetaMatiere(u"Lettres");
  const uint32_t arts = essai.CreerMetaMatiere(u"Arts");
  const uint32_t l1 = essai.CreerRelationNiveau(sciences, sixieme, 2);
  const uint32_t l2 = essai.CreerRelationNiveau(lettres, sixieme, 1, false);
  const uint32_t l3 = essai.CreerRelationNiveau(arts, sixieme, 2);
  const uint32_t l4 = essai.CreerRelationNiveau(sciences, cinquieme, 1);
  EXPECT_THROW(essai.CreerRelationNiveau(sciences, sixieme, 5), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerRelationNiveau(0, sixieme, 5), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationNiveau(99, sixieme, 5), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationNiveau(lettres, 0, 5), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerRelationNiveau(lettres, 99, 5), EExceptionReferencementInvalide);

  TXiRelationNiveauMetaMatiere& r = *essai.RelationsNiveauMeta;
  EXPECT_EQ(r.NumeroRelation(lettres, sixieme), l2);
  EXPECT_EQ(r.NumeroRelation(lettres, cinquieme), 0u);
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeMetaMatiere(sciences)), TexteNumerosServices({l1, l4}));
  // Hidden links too, by rank, then by ident.
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeNiveau(sixieme)), TexteNumerosServices({l2, l1, l3}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeNiveau(99)), "[]");
  // The shown links come before the hidden ones in the second index.
  EXPECT_EQ(TexteNumerosServices(ListeNumerosDeCle(r.FIndexNiveauAfficheOrdre, {sixieme})),
            TexteNumerosServices({l1, l3, l2}));
}

}  // namespace TableTrv_RelationNiveauMetaMatiereTest
