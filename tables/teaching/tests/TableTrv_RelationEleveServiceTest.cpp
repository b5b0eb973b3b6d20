#include "tables/marks/TableTrv_RelationEleveService.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

namespace TableTrv_RelationEleveServiceTest {

namespace {

uint32_t CreerBonus(TServicesEtPeriodesEssai& AEssai, uint32_t AEleve, uint32_t ALien, TypeNote ABonus) {
  TypeRelationEleveService bonus;
  AEssai.RelationsEleve->InitialiserArticle(bonus);
  bonus.NumeroEleve = AEleve;
  bonus.NumeroRelationPeriodeNotationService = ALien;
  bonus.Bonus = ABonus;
  return AEssai.RelationsEleve->Creer(bonus);
}

}  // namespace

TEST(TableTrv_RelationEleveService, BonusParEleveEtLien) {
  TServicesEtPeriodesEssai essai;
  const uint32_t service = essai.CreerService(GS_Matiere, essai.CreerMatiere(u"MATHS"), essai.CreerClasse(u"3A"), 0,
                                              essai.CreerProfesseur(u"Martin"));
  const uint32_t periode = essai.CreerPeriode(u"Brevet blanc");
  TypeRelationPeriodeNotationService lien;
  essai.RelationsService->InitialiserArticle(lien);
  lien.NumeroService = service;
  lien.NumeroPeriodeNotation = periode;
  const uint32_t l1 = essai.RelationsService->Creer(lien);
  lien.NumeroPeriodeNotation = 0;
  const uint32_t l2 = essai.RelationsService->Creer(lien);
  const uint32_t alice = essai.CreerEleve(u"Alice");
  const uint32_t bruno = essai.CreerEleve(u"Bruno");
  const uint32_t b1 = CreerBonus(essai, alice, l1, 0x0150);
  const uint32_t b2 = CreerBonus(essai, bruno, l1, 0x0100);
  const uint32_t b3 = CreerBonus(essai, alice, l2, 0);
  EXPECT_THROW(CreerBonus(essai, alice, l1, 0), EExceptionCreationImpossible);
  EXPECT_THROW(CreerBonus(essai, 0, l1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(CreerBonus(essai, alice, 99, 0), EExceptionReferencementInvalide);
  TXiRelationEleveService& r = *essai.RelationsEleve;
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDEleve(alice)), TexteNumerosServices({b1, b3}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeRelationPeriodeNotationService(l1)),
            TexteNumerosServices({b1, b2}));
  TypeRelationEleveService nouveau;
  nouveau.Bonus = 12;
  r.InitialiserArticle(nouveau);
  EXPECT_EQ(uint16_t{nouveau.Bonus}, 0);
}

}  // namespace TableTrv_RelationEleveServiceTest
