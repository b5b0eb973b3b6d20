#include "storage/meetings/NetTableTrv_DatesSession.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/internships/TableTrv_SessionDeStage.h"

namespace NetTableTrv_DatesSessionTest {

TEST(NetTableTrv_DatesSession, EnregistrementEcritEtRelu) {
  TContexteMatieresEssai contexte(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}),
                                  [](TNetBase* ANetBase) { TInstanciateurDatesSession::Instancier(ANetBase); });
  TypeSessionDeStage session{};
  const uint32_t numeroSession = CreerLigne(*contexte.BaseXi->XiSessionDeStage(), session);
  TypeDatesSession dates{};
  dates.Ident = 3;
  dates.NumeroSession = numeroSession;
  dates.DateDebut = 1.0;
  dates.DateFin = 2.0;
  const std::string hex = "03000000" + HexCardinal(session.Ident) + "000000000000F03F" "0000000000000040";
  EXPECT_EQ(contexte.Ecrire(u"DATESSESSION", &dates), hex);
  TypeDatesSession lues{};
  contexte.Lire(u"DATESSESSION", hex, &lues);
  EXPECT_EQ(lues.NumeroSession, numeroSession);
  EXPECT_EQ(lues.DateFin, 2.0);
  // The session is required.
  EXPECT_THROW(contexte.Lire(u"DATESSESSION", "03000000" "00000000" + std::string(32, '0'), &lues), Exception);
  // Stored from 20.0.0.0 in every product.
  TContexteMatieresEssai ancien(PMK_QEL, Type_ProduitMorvaneKelsa::CreerVersion({19}),
                                [](TNetBase* ANetBase) { TInstanciateurDatesSession::Instancier(ANetBase); });
  EXPECT_EQ(ancien.ClasseNetXi(u"DATESSESSION"), "nil");
}

}  // namespace NetTableTrv_DatesSessionTest
