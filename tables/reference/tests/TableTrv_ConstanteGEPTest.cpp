// The imported timetable constants: the sequences of the day kept with the
// row, and any number of rows accepted.
#include "tables/administrative-import/TableTrv_ConstanteGEP.h"

#include <gtest/gtest.h>

namespace TableTrv_ConstanteGEPTest {

TEST(TableTrv_ConstanteGEP, SequencesEtPlusieursLignes) {
  static_assert(std::tuple_size_v<TypeSequencesEtDurees> == 25);
  TXiConstanteGEP constantes;
  TypeConstanteGEP constante;
  constante.NombreSemainesAnnuelles = 9;
  constante.SequenceEtDuree[24].Duree = 5;
  constantes.InitialiserArticle(constante);
  EXPECT_EQ(constante.NombreSemainesAnnuelles, 0u);
  EXPECT_EQ(constante.SequenceEtDuree[24].Duree, 0u);

  constante.NombreSemainesAnnuelles = 36;
  constante.DebutSequenceRepas = 720;
  constante.DureeSequenceRepas = 90;
  constante.SequenceEtDuree[0] = {480, 55};
  constante.SequenceEtDuree[24] = {1020, 60};
  const uint32_t premiere = constantes.Creer(constante);
  const uint32_t seconde = constantes.Creer(constante);
  EXPECT_NE(premiere, seconde);
  TypeConstanteGEP lue;
  constantes.LireArticle(premiere, lue);
  EXPECT_EQ(lue.NombreSemainesAnnuelles, 36u);
  EXPECT_EQ(lue.DureeSequenceRepas, 90u);
  EXPECT_EQ(lue.SequenceEtDuree[0].HeureDebut, 480u);
  EXPECT_EQ(lue.SequenceEtDuree[24].Duree, 60u);
  EXPECT_EQ(lue.SequenceEtDuree[12].Duree, 0u);
}

}  // namespace TableTrv_ConstanteGEPTest
