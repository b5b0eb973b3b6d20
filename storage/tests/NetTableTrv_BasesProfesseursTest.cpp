#include "storage/people/NetTableTrv_BasesProfesseurs.h"

#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/reference/tests/LignesEssai.h"

namespace NetTableTrv_BasesProfesseursTest {

using namespace NetTableEssai;

TEST(NetTableTrv_BasesProfesseurs, EnregistrementOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  auto net = Mapping<TNetBasesProfesseurs>(base.get(), base->XiBasesProfesseurs(), u"BASESPROFESSEURS");
  TypeBasesProfesseurs bases{};
  bases.Ident = 7;
  bases.NumeroProfesseur = numeroProfesseur;
  bases.NoGeneration = 3;
  bases.Vecteur = VBP_Email;
  bases.InfosRecuperees[ImportBaseProfesseur].NbNotes = 12;
  bases.InfosRecuperees[ImportBaseProfesseur].Date = 0.5;
  bases.InfosRecuperees[ImportBaseProfesseur].NomExecuteur = u"Lu";
  bases.InfosRecuperees[ExportBaseProfesseur].NbDevoirs = 2;
  const std::string hexa = "07000000" + Hexa32(professeur.Ident) + "03000000" "01" +
                           "00000000" "0C000000" "00000000" "00000000" "000000000000E03F" "02000000" "4C75" +
                           "02000000" "00000000" "00000000" "00000000" "0000000000000000" "00000000";
  EXPECT_EQ(Ecrire(*net, bases), hexa);
  const auto lu = Lire<TypeBasesProfesseurs>(*net, hexa);
  EXPECT_EQ(lu.NumeroProfesseur, numeroProfesseur);
  EXPECT_EQ(lu.Vecteur, VBP_Email);
  EXPECT_EQ(lu.InfosRecuperees[ImportBaseProfesseur].NomExecuteur, u"Lu");
  EXPECT_EQ(lu.InfosRecuperees[ExportBaseProfesseur].NbDevoirs, 2u);
  // The teacher is required; an unknown way of travel is reported.
  TypeNetBasesProfesseurs stocke{};
  stocke.Vecteur = 5;
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, bases, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Valeur 5 inconnue pour le champ Vecteur"), std::string::npos) << messages;
  EXPECT_EQ(bases.Vecteur, VBP_Aucun);
}

TEST(NetTableTrv_BasesProfesseurs, AnciensFormats) {
  auto base = NouvelleBaseXiTrvEssai();
  TypeProfesseur professeur{};
  const uint32_t numeroProfesseur = CreerLigne(*base->XiProfesseur(), professeur);
  IPtr<IResultat> erreur;
  TypeBasesProfesseurs bases{};
  // Below 20: 185 bytes, wide names of 30.
  auto tarvik =
      Mapping<TNetBasesProfesseursVLMAvantTarvik>(base.get(), base->XiBasesProfesseurs(), u"BASESPROFESSEURS");
  std::string hexa = "08000000" + Hexa32(professeur.Ident) + "04000000" "02" + "01000000" "02000000" "03000000"
                     "04000000" "000000000000E03F" "0300" + ChaineCourteEssai::Utf16("Ana", 27) +
                     std::string(2 * 86, '0');
  ASSERT_EQ(hexa.size(), 2u * 185);
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetBasesProfesseursVLMAvantTarvik>(
      &TypeInfo_TypeNetBasesProfesseursVLMAvantTarvik, hexa, false);
  tarvik->ConvertirDepuisNet(stocke, bases, erreur, 0);
  EXPECT_EQ(erreur, nullptr) << Messages(erreur);
  EXPECT_EQ(bases.NumeroProfesseur, numeroProfesseur);
  EXPECT_EQ(bases.Vecteur, VBP_Disquette);
  EXPECT_EQ(bases.InfosRecuperees[0].NbOrientationsEleve, 4u);
  EXPECT_EQ(bases.InfosRecuperees[0].Date, 0.5);
  EXPECT_EQ(bases.InfosRecuperees[0].NomExecuteur, u"Ana");
  EXPECT_EQ(bases.InfosRecuperees[1].NomExecuteur, u"");
  // Below 11: 128 bytes, aligned, single-byte names.
  auto vlm = Mapping<TNetBasesProfesseursVLMAvant11_0_0>(base.get(), base->XiBasesProfesseurs(), u"BASESPROFESSEURS");
  std::vector<uint8_t> octets(128, 0);
  octets[0] = 9;
  for (int i = 0; i < 4; ++i) octets[4 + i] = static_cast<uint8_t>(professeur.Ident >> (8 * i));
  octets[12] = 1;
  octets[72] = 5;        // the export's number of assessments
  octets[72 + 24] = 2;   // the export's executor
  octets[72 + 25] = 'J';
  octets[72 + 26] = 'o';
  const auto ancien = ChaineCourteEssai::LireStocke<TypeNetBasesProfesseursVLMAvant11_0_0>(
      &TypeInfo_TypeNetBasesProfesseursVLMAvant11_0_0, Hexa(octets), false);
  vlm->ConvertirDepuisNet(ancien, bases, erreur, 0);
  EXPECT_EQ(erreur, nullptr) << Messages(erreur);
  EXPECT_EQ(bases.Ident, 9u);
  EXPECT_EQ(bases.Vecteur, VBP_Email);
  EXPECT_EQ(bases.InfosRecuperees[ExportBaseProfesseur].NbDevoirs, 5u);
  EXPECT_EQ(bases.InfosRecuperees[ExportBaseProfesseur].NomExecuteur, u"Jo");
}

}  // namespace NetTableTrv_BasesProfesseursTest
