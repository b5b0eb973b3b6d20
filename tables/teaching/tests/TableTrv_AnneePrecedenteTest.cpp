// The previous school years: the unique label and the list in label order.
#include "tables/structure/TableTrv_AnneePrecedente.h"

#include <gtest/gtest.h>

#include <vector>

#include "datacore/ExceptionsXi.h"
#include "tables/teaching/tests/HistoriqueEssai.h"

namespace TableTrv_AnneePrecedenteTest {

namespace {

TEST(TableTrv_AnneePrecedente, LibelleUniqueEtOrdre) {
  THistoriqueEssai f;
  TCardinalDynArray numeros;
  f.AnneesPrecedentes->NumerosParLibelle(numeros);
  EXPECT_EQ(numeros.Length(), 0);
  const uint32_t a2022 = f.CreerAnneePrecedente(u"2022-2023", EncodeDate(2022, 9, 1), EncodeDate(2023, 7, 7));
  const uint32_t a2020 = f.CreerAnneePrecedente(u"2020-2021", EncodeDate(2020, 9, 1), EncodeDate(2021, 7, 6));
  const uint32_t a2021 = f.CreerAnneePrecedente(u"2021-2022", EncodeDate(2021, 9, 2), EncodeDate(2022, 7, 7));
  EXPECT_THROW(f.CreerAnneePrecedente(u"2021-2022", EncodeDate(2021, 9, 1), EncodeDate(2022, 7, 1)),
               EExceptionCreationImpossible);
  f.AnneesPrecedentes->NumerosParLibelle(numeros);
  EXPECT_EQ(std::vector<uint32_t>(numeros.begin(), numeros.end()), (std::vector<uint32_t>{a2020, a2021, a2022}));
  TypeAnneePrecedente annee;
  f.AnneesPrecedentes->LireArticle(a2021, annee);
  EXPECT_EQ(annee.PremiereDate, EncodeDate(2021, 9, 2));
  EXPECT_EQ(annee.DerniereDate, EncodeDate(2022, 7, 7));
}

}  // namespace

}  // namespace TableTrv_AnneePrecedenteTest
