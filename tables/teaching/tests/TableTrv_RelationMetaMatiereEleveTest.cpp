// The pupils' meta-subjects: one link per meta-subject, subject and pupil
// (no subject allowed), and the finders.
#include "tables/forecast/TableTrv_RelationMetaMatiereEleve.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/VecteursNumeros.h"
#include "tables/teaching/tests/RelationsMatieresElevesEssai.h"

namespace TableTrv_RelationMetaMatiereEleveTest {

TEST(TableTrv_RelationMetaMatiereEleve, LiensEtRecherches) {
  TRelationsMatieresElevesEssai essai;
  const uint32_t pierre = essai.CreerEleve(u"Pierre");
  const uint32_t paul = essai.CreerEleve(u"Paul");
  const uint32_t lv1 = essai.CreerMetaMatiere(u"LV1");
  const uint32_t lv2 = essai.CreerMetaMatiere(u"LV2");
  const uint32_t anglais = essai.CreerMatiere(u"ANG");
  const uint32_t allemand = essai.CreerMatiere(u"ALL");
  const uint32_t sans = essai.CreerMetaMatiereEleve(lv1, pierre, 0);
  EXPECT_THROW(essai.CreerMetaMatiereEleve(lv1, pierre, 0), EExceptionCreationImpossible);
  const uint32_t l1 = essai.CreerMetaMatiereEleve(lv1, paul, allemand);
  const uint32_t l2 = essai.CreerMetaMatiereEleve(lv1, pierre, anglais);
  const uint32_t l3 = essai.CreerMetaMatiereEleve(lv2, pierre, allemand);
  auto& relations = *essai.MetaMatieresEleves;
  ASSERT_LT(anglais, allemand);
  // By subject, then pupil.
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDeMetaMatiere(lv1)), (std::vector<uint32_t>{sans, l2, l1}));
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDEleve(pierre)), (std::vector<uint32_t>{sans, l2, l3}));
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDeMatiere(allemand)), (std::vector<uint32_t>{l1, l3}));
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDeMetaMatiereEtDEleve(lv1, pierre)), (std::vector<uint32_t>{sans, l2}));
  EXPECT_EQ(Vecteur(relations.NumerosRelationsDeMetaMatiereEtDEleve(lv2, paul)), std::vector<uint32_t>{});
  EXPECT_THROW(essai.CreerMetaMatiereEleve(0, paul, anglais), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerMetaMatiereEleve(lv2, 0, anglais), EExceptionReferencementInvalide);
}

}  // namespace TableTrv_RelationMetaMatiereEleveTest
