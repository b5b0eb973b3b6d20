// Canteen control: one control per day, the locked meals and the filled-in
// counts.
#include <gtest/gtest.h>

#include "datacore/ExceptionsXi.h"
#include "tables/school-life/TableTrv_ControleDemiPension.h"

namespace TableTrv_ControleDemiPensionTest {

namespace {

uint32_t CreerControle(TXiControleDemiPension& AControles, TDateTime ADate,
                       void (*ARemplir)(TypeControleDemiPension&)) {
  TypeControleDemiPension controle;
  AControles.InitialiserArticle(controle);
  controle.Date = ADate;
  ARemplir(controle);
  return AControles.Creer(controle);
}

}  // namespace

TEST(TableTrv_ControleDemiPension, ValeursParDefaut) {
  TXiControleDemiPension controles;
  TypeControleDemiPension controle;
  controle.Verrouille[RepasSoir] = true;
  controle.NombreRepasServis[RepasMidi] = 4;
  controles.InitialiserArticle(controle);
  EXPECT_FALSE(static_cast<bool>(controle.Verrouille[RepasSoir]));
  EXPECT_EQ(controle.NombreRepasServis[RepasMidi], 0u);
  EXPECT_EQ(sizeof(TypeTableauCardinalGenreRepasEleve), 8u);
}

TEST(TableTrv_ControleDemiPension, UnControleParJour) {
  TXiControleDemiPension controles;
  const uint32_t numero = CreerControle(controles, 45000, [](TypeControleDemiPension&) {});
  EXPECT_NE(numero, 0u);
  EXPECT_THROW(CreerControle(controles, 45000, [](TypeControleDemiPension&) {}), EExceptionCreationImpossible);
  EXPECT_EQ(controles.NumeroControleDeDate(45000), numero);
  EXPECT_EQ(controles.NumeroControleDeDate(45001), 0u);
  EXPECT_EQ(controles.NumeroControleDeDate(45000.25), 0u);
}

TEST(TableTrv_ControleDemiPension, RepasVerrouilles) {
  TXiControleDemiPension controles;
  CreerControle(controles, 45000, [](TypeControleDemiPension& C) { C.Verrouille[RepasSoir] = true; });
  EXPECT_TRUE(controles.EstRepasVerrouille(RepasSoir, 45000));
  EXPECT_FALSE(controles.EstRepasVerrouille(RepasMidi, 45000));
  // A day without control.
  EXPECT_FALSE(controles.EstRepasVerrouille(RepasSoir, 45001));
}

TEST(TableTrv_ControleDemiPension, ControleRenseigne) {
  TXiControleDemiPension controles;
  const uint32_t vide = CreerControle(controles, 45000, [](TypeControleDemiPension& C) {
    C.NombreRepasServis[RepasMidi] = 12;
    C.NombreAbsentsPrevus[RepasMidi] = 2;
  });
  const uint32_t inscrits =
      CreerControle(controles, 45001, [](TypeControleDemiPension& C) { C.NombreInscrits[RepasMidi] = 30; });
  const uint32_t aPreparer =
      CreerControle(controles, 45002, [](TypeControleDemiPension& C) { C.NombreRepasAPreparer[RepasSoir] = 8; });
  uint32_t numero = 99;
  // An existing control whose counts for the meal are zero: False, number given.
  EXPECT_FALSE(controles.ControleRenseignePourRepas(RepasMidi, numero, 45000));
  EXPECT_EQ(numero, vide);
  EXPECT_TRUE(controles.ControleRenseignePourRepas(RepasMidi, numero, 45001));
  EXPECT_EQ(numero, inscrits);
  EXPECT_FALSE(controles.ControleRenseignePourRepas(RepasSoir, numero, 45001));
  EXPECT_TRUE(controles.ControleRenseignePourRepas(RepasSoir, numero, 45002));
  EXPECT_EQ(numero, aPreparer);
  EXPECT_FALSE(controles.ControleRenseignePourRepas(RepasMidi, numero, 45009));
  EXPECT_EQ(numero, 0u);
}

}  // namespace TableTrv_ControleDemiPensionTest
