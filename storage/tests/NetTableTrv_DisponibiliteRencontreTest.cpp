#include "storage/meetings/NetTableTrv_DisponibiliteRencontre.h"

#include <gtest/gtest.h>

#include <string>

#include "storage/tests/NetBaseMatieresEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_SessionRencontre.h"

namespace NetTableTrv_DisponibiliteRencontreTest {

TEST(NetTableTrv_DisponibiliteRencontre, EnregistrementEtGenreAucun) {
  TContexteMatieresEssai contexte(
      PMK_TARVIK, Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}),
      [](TNetBase* ANetBase) { TInstanciateurDisponibiliteRencontre::Instancier(ANetBase); });
  TypeSessionRencontre session{};
  session.Libelle = u"R";
  const uint32_t numeroSession = CreerLigne(*contexte.BaseXi->XiSessionRencontre(), session);
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*contexte.BaseXi->XiProfesseur(), professeur);
  TypeDisponibiliteRencontre dispo{};
  dispo.Ident = 8;
  dispo.NumeroSessionRencontre = numeroSession;
  dispo.NumeroElement = numeroProfesseur;
  dispo.GenreElement = GR_Professeur;
  dispo.Indisponibilites[0].Inclure(0);
  dispo.Indisponibilites[44].Inclure(31);
  const std::string hex = "08000000" + HexCardinal(session.Ident) + HexCardinal(professeur.Ident) + "02" +
                          "01000000" + std::string(8 * 43, '0') + "00000080";
  EXPECT_EQ(contexte.Ecrire(u"DISPONIBILITERENCONTRE", &dispo), hex);
  TypeDisponibiliteRencontre lue{};
  contexte.Lire(u"DISPONIBILITERENCONTRE", hex, &lue);
  EXPECT_EQ(lue.NumeroSessionRencontre, numeroSession);
  EXPECT_EQ(lue.NumeroElement, numeroProfesseur);
  EXPECT_TRUE(lue.Indisponibilites[0].Contient(0));
  EXPECT_TRUE(lue.Indisponibilites[44].Contient(31));

  auto* net = dynamic_cast<TNetDisponibiliteRencontre*>(contexte.NetXi(u"DISPONIBILITERENCONTRE"));
  ASSERT_NE(net, nullptr);
  TypeNetDisponibiliteRencontre stocke{};
  stocke.IdentSessionRencontre = session.Ident;
  stocke.IdentElement = professeur.Ident;
  stocke.GenreElement = GR_Aucun;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lue, erreur, 0);
  ASSERT_TRUE(erreur);
  EXPECT_NE(MessagesErreur(erreur).find("ElementDuGenreRencontre référencé inexistante"), std::string::npos);
  EXPECT_EQ(lue.NumeroElement, 0u);
}

}  // namespace NetTableTrv_DisponibiliteRencontreTest
