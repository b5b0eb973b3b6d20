#include "tables/marks/TableTrv_RelationPeriodeNotationService.h"

#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/ServicesEtPeriodesEssai.h"

namespace TableTrv_RelationPeriodeNotationServiceTest {

namespace {

struct TLiensServiceEssai : TServicesEtPeriodesEssai {
  TLiensServiceEssai() {
    CreerPeriodesPredefinies();
    const uint32_t classe = CreerClasse(u"3A");
    const uint32_t groupe = CreerGroupe(u"Latinistes");
    const uint32_t professeur = CreerProfesseur(u"Martin");
    const uint32_t latin = CreerMatiere(u"LATIN");
    Groupe = CreerService(GS_Matiere, latin, 0, groupe, professeur);
    GroupeClasse = CreerService(GS_Matiere, latin, classe, groupe, professeur, Groupe);
    Classe = CreerService(GS_Matiere, CreerMatiere(u"MATHS"), classe, 0, professeur);
  }
  uint32_t CreerLien(uint32_t APeriode, uint32_t AService, int32_t AECTS = 0) {
    TypeRelationPeriodeNotationService lien;
    RelationsService->InitialiserArticle(lien);
    lien.NumeroPeriodeNotation = APeriode;
    lien.NumeroService = AService;
    lien.NombreECTS = AECTS;
    return RelationsService->Creer(lien);
  }
  uint32_t Periode(TypeGenrePeriodeNotation AGenre) const { return Periodes->NumeroPeriodePredefinie(AGenre); }
  uint32_t Groupe = 0;
  uint32_t GroupeClasse = 0;
  uint32_t Classe = 0;
};

}  // namespace

TEST(TableTrv_RelationPeriodeNotationService, NouveauLien) {
  TLiensServiceEssai essai;
  TypeRelationPeriodeNotationService lien;
  lien.AvecBonus = true;
  essai.RelationsService->InitialiserArticle(lien);
  EXPECT_TRUE(lien.PeriodeActive);
  EXPECT_FALSE(lien.AvecBonus);
  EXPECT_FALSE(lien.MoyenneParSousMatiere);
  EXPECT_EQ(uint16_t{lien.CoefficientService}, 256);
  EXPECT_EQ(uint16_t{lien.CoefficientNoteHaute}, 256);
  EXPECT_EQ(uint16_t{lien.CoefficientNoteBasse}, 256);
  EXPECT_EQ(lien.Arrondi, Type_Arrondi::TypeArrondi::PasDArrondi);
  EXPECT_EQ(lien.ArrondiMoyClasseGroupe, Type_Arrondi::TypeArrondi::PasDArrondi);
  EXPECT_EQ(int32_t{lien.NombreECTS}, 0);
}

TEST(TableTrv_RelationPeriodeNotationService, RefusEtRecherches) {
  TLiensServiceEssai essai;
  const uint32_t t1 = essai.Periode(pnTrimestre1), t2 = essai.Periode(pnTrimestre2);
  const uint32_t l1 = essai.CreerLien(t2, essai.Groupe, 1500);
  const uint32_t l2 = essai.CreerLien(t1, essai.Groupe);
  const uint32_t l3 = essai.CreerLien(t1, essai.GroupeClasse, 2000);
  const uint32_t l4 = essai.CreerLien(0, essai.Classe, 500);
  EXPECT_THROW(essai.CreerLien(t1, essai.Groupe), EExceptionCreationImpossible);
  EXPECT_THROW(essai.CreerLien(t1, 0), EExceptionReferencementInvalide);
  EXPECT_THROW(essai.CreerLien(99, essai.Classe), EExceptionReferencementInvalide);
  TXiRelationPeriodeNotationService& r = *essai.RelationsService;
  EXPECT_EQ(r.NumeroRelation(t1, essai.GroupeClasse), l3);
  // A group taught inside a class follows its group-only service.
  EXPECT_EQ(r.NumeroRelationEffective(t1, essai.GroupeClasse), l2);
  EXPECT_EQ(r.NumeroRelationEffective(t1, essai.Groupe), l2);
  EXPECT_EQ(r.NumeroRelationEffective(t2, essai.Classe), 0u);
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDePeriode(t1)), TexteNumerosServices({l2, l3}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosRelationsDeService(essai.Groupe)), TexteNumerosServices({l2, l1}));
  EXPECT_EQ(TexteNumerosServices(r.NumerosPeriodesDeService(essai.Groupe)), TexteNumerosServices({t1, t2}));
  EXPECT_EQ(r.NombreECTS(t2, essai.GroupeClasse), 1500);
  EXPECT_EQ(r.NombreECTS(t1, essai.GroupeClasse), 0);
  EXPECT_EQ(r.NombreECTS(0, essai.Classe), 0);
  EXPECT_EQ(r.NombreECTS(t2, essai.Classe), 0);
  EXPECT_NE(l4, 0u);
}

TEST(TableTrv_RelationPeriodeNotationService, NombreECTSEnReel) {
  EXPECT_DOUBLE_EQ(TXiRelationPeriodeNotationService::NombreECTSEnReel(1500), 1.5);
  EXPECT_DOUBLE_EQ(TXiRelationPeriodeNotationService::NombreECTSEnReel(0), 0.0);
  EXPECT_DOUBLE_EQ(TXiRelationPeriodeNotationService::NombreECTSEnReel(-250), -0.25);
}

}  // namespace TableTrv_RelationPeriodeNotationServiceTest
