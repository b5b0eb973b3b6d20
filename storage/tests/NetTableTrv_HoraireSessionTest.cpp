#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/meetings/NetTableTrv_HoraireSession.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/meetings/TableTrv_SessionConseil.h"

namespace NetTableTrv_HoraireSessionTest {

using namespace NetTableEssai;

TEST(NetTableTrv_HoraireSession, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeSessionConseil session{};
  const uint32_t numeroSession = CreerLigne(*base->XiSessionConseil(), session);
  auto net = Mapping<TNetHoraireSession>(base.get(), base->XiHoraireSession(), u"HORAIRESESSION");
  TypeHoraireSession horaire{};
  horaire.Ident = 3;
  horaire.NumeroSession = numeroSession;
  horaire.PlaceDansJour = 4;
  horaire.PositionPlage = H_Fin;
  horaire.Horaire = 0.5;
  horaire.AffichageHeure = {false, true};
  const std::string hexa = "03000000" + Hexa32(session.Ident) +
                           "04000000"
                           "01"
                           "000000000000E03F"
                           "0001";
  EXPECT_EQ(hexa.size(), 2u * 23);
  EXPECT_EQ(Ecrire(*net, horaire), hexa);
  const auto lu = Lire<TypeHoraireSession>(*net, hexa);
  EXPECT_EQ(lu.NumeroSession, numeroSession);
  EXPECT_EQ(lu.PositionPlage, H_Fin);
  EXPECT_EQ(lu.Horaire, 0.5);
  EXPECT_TRUE(lu.AffichageHeure[static_cast<int>(TypeSortie::Imprimante)]);
  EXPECT_FALSE(lu.AffichageHeure[static_cast<int>(TypeSortie::Ecran)]);
}

TEST(NetTableTrv_HoraireSession, SessionObligatoire) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetHoraireSession>(base.get(), base->XiHoraireSession(), u"HORAIRESESSION");
  struct Cas {
    uint32_t ident;
    const char* detail;
  };
  const Cas cas[] = {{0, "IDENT = 0"}, {77, "IDENT = 77"}};
  for (const Cas& c : cas) {
    TypeNetHoraireSession stocke{};
    stocke.Ident = 1;
    stocke.IdentSession = c.ident;
    stocke.PositionPlage = static_cast<TypePositionPlage>(5);
    TypeHoraireSession horaire{};
    IPtr<IResultat> erreur;
    net->ConvertirDepuisNet(stocke, horaire, erreur, 0);
    EXPECT_EQ(horaire.NumeroSession, 0u);
    EXPECT_EQ(horaire.PositionPlage, H_Debut);
    const std::string messages = Messages(erreur);
    EXPECT_NE(messages.find("Article inexistant TXiSessionConseil"), std::string::npos) << messages;
    EXPECT_NE(messages.find(c.detail), std::string::npos) << messages;
    EXPECT_NE(messages.find("Valeur 5 inconnue pour le champ PositionPlage"), std::string::npos) << messages;
  }
}

namespace {

TClass HoraireSessionEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurHoraireSession::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"HORAIRESESSION");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_HoraireSession, ChoixDuFormat) {
  EXPECT_EQ(HoraireSessionEssaiClasse(PMK_QEL, {10}), TNetHoraireSession::StaticClass());
  EXPECT_EQ(HoraireSessionEssaiClasse(PMK_VIRAMEL, {19}), nullptr);
  EXPECT_EQ(HoraireSessionEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetHoraireSession::StaticClass());
}

}  // namespace NetTableTrv_HoraireSessionTest
