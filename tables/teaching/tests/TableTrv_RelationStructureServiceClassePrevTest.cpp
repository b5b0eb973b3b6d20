// The links of the class structures with forecast services: the unique
// pair, the references, the services and structures of each other, and the
// structures of a service by discipline and by duration kind.
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/reference/tests/TexteNumerosEssai.h"
#include "tables/teaching/tests/PrevisionnelStructuresEssai.h"

namespace TableTrv_RelationStructureServiceClassePrevTest {

TEST(TableTrv_RelationStructureServiceClassePrev, CleEtReferences) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t service = essai.CreerServicePrev();
  const uint32_t structure = essai.CreerStructureClasse(0, gdpClasse);
  const uint32_t lien = essai.CreerLienService(structure, service);
  EXPECT_NE(lien, 0u);
  EXPECT_THROW(essai.CreerLienService(structure, service), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerLienService(0, service), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienService(structure, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLienService(structure, 999), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.ServicesPrev->Supprimer(service), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(essai.StructuresClasses->Supprimer(structure), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(essai.LiensServices->NumeroRelation(structure, service), lien);
  EXPECT_EQ(essai.LiensServices->NumeroRelation(structure, 999), 0u);
}

TEST(TableTrv_RelationStructureServiceClassePrev, Recherches) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t discipline = essai.CreerDiscipline(u"L1300");
  const uint32_t autreDiscipline = essai.CreerDiscipline(u"L0100");
  const uint32_t service = essai.CreerServicePrev();
  const uint32_t autreService = essai.CreerServicePrev();
  const uint32_t s1 = essai.CreerStructureClasse(discipline, gdpDedoublee);
  const uint32_t s2 = essai.CreerStructureClasse(autreDiscipline, gdpClasse);
  const uint32_t s3 = essai.CreerStructureClasse(discipline, gdpDedoublee);
  const uint32_t l3 = essai.CreerLienService(s3, service);
  const uint32_t l1 = essai.CreerLienService(s1, service);
  const uint32_t l2 = essai.CreerLienService(s2, service);
  const uint32_t l1b = essai.CreerLienService(s1, autreService);

  EXPECT_EQ(TexteNumerosEssai(essai.LiensServices->NumerosRelationsDeStructure(s1)), TexteNumerosEssai({l1, l1b}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensServices->NumerosServicesDeStructure(s1)),
            TexteNumerosEssai({service, autreService}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensServices->NumerosStructuresDeService(service)),
            TexteNumerosEssai({s1, s2, s3}));
  EXPECT_EQ(essai.LiensServices->NumerosStructuresDeService(999).Count(), 0);
  EXPECT_EQ(TexteNumerosEssai(essai.LiensServices->NumerosStructuresDeServiceEtDiscipline(service, discipline)),
            TexteNumerosEssai({s1, s3}));
  EXPECT_EQ(essai.LiensServices->NumerosStructuresDeServiceEtDiscipline(autreService, autreDiscipline).Count(), 0);
  // The highest-numbered match.
  EXPECT_EQ(essai.LiensServices->NumeroStructureDeServiceEtGenreDuree(service, gdpDedoublee), s3);
  EXPECT_EQ(essai.LiensServices->NumeroStructureDeServiceEtGenreDuree(service, gdpClasse), s2);
  EXPECT_EQ(essai.LiensServices->NumeroStructureDeServiceEtGenreDuree(service, gdpReduite), 0u);
  EXPECT_EQ(essai.LiensServices->NumeroStructureDeServiceEtGenreDuree(999, gdpClasse), 0u);
  (void)l2;
  (void)l3;
}

TEST(TableTrv_RelationStructureServiceClassePrev, StructureAbsenteIgnoree) {
  TPrevisionnelStructuresEssai essai;
  const uint32_t discipline = essai.CreerDiscipline(u"L1300");
  const uint32_t service = essai.CreerServicePrev();
  const uint32_t s1 = essai.CreerStructureClasse(discipline, gdpDedoublee);
  essai.CreerLienService(s1, service);
  // A link read from a base without the checks, to a structure numbered
  // above every existing one that does not exist.
  TypeRelationStructureServiceClassePrev lien{};
  lien.Ident = essai.LiensServices->NouvelIdent();
  lien.NumeroStructure = 999;
  lien.NumeroService = service;
  essai.LiensServices->CreerArticle(lien);
  EXPECT_EQ(essai.LiensServices->NumeroStructureDeServiceEtGenreDuree(service, gdpDedoublee), s1);
  EXPECT_EQ(TexteNumerosEssai(essai.LiensServices->NumerosStructuresDeServiceEtDiscipline(service, discipline)),
            TexteNumerosEssai({s1}));
  EXPECT_EQ(TexteNumerosEssai(essai.LiensServices->NumerosStructuresDeService(service)),
            TexteNumerosEssai({s1, 999}));
}

}  // namespace TableTrv_RelationStructureServiceClassePrevTest
