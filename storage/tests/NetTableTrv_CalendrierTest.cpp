#include <gtest/gtest.h>

#include <string>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/structure/NetTableTrv_Calendrier.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"

namespace NetTableTrv_CalendrierTest {

using namespace NetTableEssai;

TEST(NetTableTrv_Calendrier, EnregistrementsOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetCalendrier>(base.get(), base->XiCalendrier(), u"CALENDRIER");
  TypeCalendrier calendrier{};
  calendrier.Ident = 4;
  calendrier.Libelle = u"Sem";
  calendrier.ModeleCalendrier = TypeModeleCalendrier::Semestriel;
  calendrier.Rang = 2;
  const std::string hexa = "04000000" "03000000" "53656D" "01" "02000000";
  EXPECT_EQ(Ecrire(*net, calendrier), hexa);
  const auto lu = Lire<TypeCalendrier>(*net, hexa);
  EXPECT_EQ(lu.Libelle, u"Sem");
  EXPECT_EQ(lu.ModeleCalendrier, TypeModeleCalendrier::Semestriel);
  EXPECT_EQ(lu.Rang, 2u);
  // A model beyond the enumeration reads as Trimestriel, reported.
  const auto inconnu = "04000000" "00000000" "07" "01000000";
  EXPECT_THROW(Lire<TypeCalendrier>(*net, inconnu), Exception);
  TypeNetCalendrier stocke{};
  stocke.ModeleCalendrier = static_cast<TypeModeleCalendrier>(7);
  TypeCalendrier converti{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, converti, erreur, 0);
  EXPECT_EQ(converti.ModeleCalendrier, TypeModeleCalendrier::Trimestriel);
  EXPECT_NE(Messages(erreur).find("Valeur 7 inconnue pour le champ ModeleCalendrier"), std::string::npos);

  // Below 20: the label in a short string of 25 characters, field by field.
  auto ancien = Mapping<TNetCalendrierTrvAvant2000>(base.get(), base->XiCalendrier(), u"CALENDRIER");
  std::string hexaAncien = "05000000" "0200" "41003100";
  hexaAncien += std::string(4 * 23, '0');
  hexaAncien += "03" "01000000";
  ASSERT_EQ(hexaAncien.size(), 2u * 61);
  const auto luAncien = Lire<TypeCalendrier>(*ancien, hexaAncien);
  EXPECT_EQ(luAncien.Ident, 5u);
  EXPECT_EQ(luAncien.Libelle, u"A1");
  EXPECT_EQ(luAncien.ModeleCalendrier, TypeModeleCalendrier::Personnalise);
  EXPECT_EQ(luAncien.Rang, 1u);
}

namespace {

TClass CalendrierEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = [](TNetBase* ANetBase) { TInstanciateurCalendrier::Instancier(ANetBase); };
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(u"CALENDRIER");
  return net != nullptr ? net->ClassType() : nullptr;
}

}  // namespace

TEST(NetTableTrv_Calendrier, ChoixDuFormat) {
  EXPECT_EQ(CalendrierEssaiClasse(PMK_VIRAMEL, {11}), nullptr);
  EXPECT_EQ(CalendrierEssaiClasse(PMK_VIRAMEL, {12, 0, 0, 0}), TNetCalendrierTrvAvant2000::StaticClass());
  EXPECT_EQ(CalendrierEssaiClasse(PMK_QEL, {10}), TNetCalendrierTrvAvant2000::StaticClass());
  EXPECT_EQ(CalendrierEssaiClasse(PMK_TARVIK, {19}), nullptr);
  EXPECT_EQ(CalendrierEssaiClasse(PMK_TARVIK, {20, 0, 0, 0}), TNetCalendrier::StaticClass());
}

}  // namespace NetTableTrv_CalendrierTest
