#include "storage/meetings/NetTableTrv_CoursGenantSession.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace NetTableTrv_CoursGenantSessionTest {

namespace {

void DeclarerCoursGenants(TNetBase* ANetBase) { TInstanciateurCoursGenantSession::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_CoursGenantSession, EnregistrementsCourantEtAncien) {
  TContexteMatieresEssai contexte(PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}),
                                  DeclarerCoursGenants);
  TypeSessionConseil session{};
  const uint32_t numeroSession = CreerLigne(*contexte.BaseXi->XiSessionConseil(), session);
  TypeCours cours{};
  const uint32_t numeroCours = CreerLigne(*contexte.BaseXi->XiCours(), cours);
  TypeCoursGenantSession genant{};
  genant.Ident = 9;
  genant.NumeroSession = numeroSession;
  genant.NumeroCours = numeroCours;
  genant.Priorite = pcgAnnule;
  const std::string debut = "09000000" + HexCardinal(session.Ident) + HexCardinal(cours.Ident);
  EXPECT_EQ(contexte.Ecrire(u"COURSGENANTSESSION", &genant), debut + "02");
  TypeCoursGenantSession lu{};
  contexte.Lire(u"COURSGENANTSESSION", debut + "01", &lu);
  EXPECT_EQ(lu.NumeroSession, numeroSession);
  EXPECT_EQ(lu.NumeroCours, numeroCours);
  EXPECT_EQ(lu.Priorite, pcgNonObligatoire);
  // A priority beyond the enumeration is reported.
  EXPECT_THROW(contexte.Lire(u"COURSGENANTSESSION", debut + "07", &lu), Exception);

  TContexteMatieresEssai ancien(PMK_QEL, Type_ProduitMorvaneKelsa::CreerVersion({15}), DeclarerCoursGenants);
  auto* net = dynamic_cast<TNetCoursGenantSessionQELAvant1600*>(ancien.NetXi(u"COURSGENANTSESSION"));
  ASSERT_NE(net, nullptr);
  const uint32_t sessionAncienne = CreerLigne(*ancien.BaseXi->XiSessionConseil(), session);
  const uint32_t coursAncien = CreerLigne(*ancien.BaseXi->XiCours(), cours);
  for (const bool estGenant : {true, false}) {
    TypeNetCoursGenantSessionQELAvant1600 stocke{};
    stocke.Ident = 1;
    stocke.IdentSession = session.Ident;
    stocke.IdentCours = cours.Ident;
    stocke.EstGenant = estGenant;
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, lu, erreur, 0);
    EXPECT_FALSE(erreur) << MessagesErreur(erreur);
    EXPECT_EQ(lu.NumeroSession, sessionAncienne);
    EXPECT_EQ(lu.NumeroCours, coursAncien);
    EXPECT_EQ(lu.Priorite, estGenant ? pcgObligatoire : pcgNonObligatoire);
  }
}

}  // namespace NetTableTrv_CoursGenantSessionTest
