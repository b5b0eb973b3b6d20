#include <gtest/gtest.h>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/timetable/NetTableTrv_Sequence.h"
#include "storage/tests/NetBaseStockageEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/timetable/TableTrv_Sequence.h"

namespace NetTableTrv_SequenceTest {

using namespace NetTableEssai;
using TypeSequenceNetTableTrv = TableTrv_Sequence::TypeSequence;

TEST(NetTableTrv_Sequence, EnregistrementCourantOctets) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSequence>(base.get(), base->XiSequence(), u"SEQUENCE");
  TypeSequenceNetTableTrv sequence{};
  sequence.Ident = 5;
  sequence.CodeSequence = u"M1";
  sequence.PlaceDebut = 3;
  sequence.DureeSequence = 2;
  const std::string hexa =
      "05000000"
      "02000000"
      "4D31"
      "03000000"
      "02000000";
  EXPECT_EQ(Ecrire(*net, sequence), hexa);
  const TypeSequenceNetTableTrv lu = Lire<TypeSequenceNetTableTrv>(*net, hexa);
  EXPECT_EQ(lu.Ident, 5u);
  EXPECT_EQ(lu.CodeSequence, u"M1");
  EXPECT_EQ(lu.PlaceDebut, 3u);
  EXPECT_EQ(lu.DureeSequence, 2u);
}

TEST(NetTableTrv_Sequence, SuppressionNeConvertitRien) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSequence>(base.get(), base->XiSequence(), u"SEQUENCE");
  TypeNetSequence stocke{7, u"S2", 9, 1};
  TypeSequenceNetTableTrv sequence{};
  sequence.CodeSequence = u"avant";
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sequence, erreur, 2);
  EXPECT_EQ(sequence.Ident, 0u);
  EXPECT_EQ(sequence.CodeSequence, u"avant");
  TypeNetSequence ecrit{};
  net->ConvertirVersNet(TypeSequenceNetTableTrv{7, u"S2", 9, 1}, ecrit, erreur, 1, 2);
  EXPECT_EQ(ecrit.Ident, 0u);
  EXPECT_TRUE(ecrit.CodeSequence.empty());
  net->ConvertirDepuisNet(stocke, sequence, erreur, 1);
  EXPECT_EQ(sequence.Ident, 7u);
}

TEST(NetTableTrv_Sequence, ChaineCourteAvant20) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSequenceTrvAvant20_0_0>(base.get(), base->XiSequence(), u"SEQUENCE");
  // Field by field: the short string whole, its unused character included.
  const std::string hexa =
      "0B000000"
      "0100"
      "4D00"
      "0000"
      "04000000"
      "01000000";
  const auto stocke =
      ChaineCourteEssai::LireStocke<TypeNetSequenceTrvAvant20_0_0>(&TypeInfo_TypeNetSequenceTrvAvant20_0_0, hexa, true);
  TypeSequenceNetTableTrv sequence{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sequence, erreur, 0);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(sequence.Ident, 11u);
  EXPECT_EQ(sequence.CodeSequence, u"M");
  EXPECT_EQ(sequence.PlaceDebut, 4u);
  EXPECT_EQ(sequence.DureeSequence, 1u);
}

TEST(NetTableTrv_Sequence, EnregistrementAligneVLMAvant11) {
  auto base = NouvelleBaseXiTrvEssai();
  auto net = Mapping<TNetSequenceVLMAvant11_0_0>(base.get(), base->XiSequence(), u"SEQUENCE");
  // Raw bytes: the code's byte string at 4, a filler byte at 7.
  const std::string hexa =
      "0C000000"
      "02"
      "5331"
      "EE"
      "05000000"
      "02000000";
  const auto stocke = ChaineCourteEssai::LireStocke<TypeNetSequenceVLMAvant11_0_0>(
      &TypeInfo_TypeNetSequenceVLMAvant11_0_0, hexa, false);
  TypeSequenceNetTableTrv sequence{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, sequence, erreur, 0);
  EXPECT_EQ(sequence.Ident, 12u);
  EXPECT_EQ(sequence.CodeSequence, u"S1");
  EXPECT_EQ(sequence.PlaceDebut, 5u);
  EXPECT_EQ(sequence.DureeSequence, 2u);
  // A length byte beyond the field is a damaged record, never read past.
  const auto abime =
      ChaineCourteEssai::LireStocke<TypeNetSequenceVLMAvant11_0_0>(&TypeInfo_TypeNetSequenceVLMAvant11_0_0,
                                                                   "0C000000"
                                                                   "09"
                                                                   "5331"
                                                                   "00"
                                                                   "05000000"
                                                                   "02000000",
                                                                   false);
  EXPECT_ANY_THROW(net->ConvertirDepuisNet(abime, sequence, erreur, 0));
}

namespace {

TClass SequenceEssaiClasse(TypeProduitMorvaneKelsa AProduit, std::initializer_list<uint8_t> AVersion,
                           const char16_t* ANom, void (*AInstancier)(TNetBase*)) {
  TContexteStockageEssai contexte;
  contexte.Base->FInstancier = AInstancier;
  contexte.Base->Ouvrir(AProduit, AVersion);
  TNetXi* net = contexte.Base->GetNetXiParNom(ANom);
  return net != nullptr ? net->ClassType() : nullptr;
}

void SequenceEssaiSequences(TNetBase* ANetBase) { TInstanciateurSequence::Instancier(ANetBase); }

}  // namespace

TEST(NetTableTrv_Sequence, ChoixDuFormat) {
  struct Cas {
    TypeProduitMorvaneKelsa produit;
    std::initializer_list<uint8_t> version;
    TClass classe;
  };
  const Cas cas[] = {
      {PMK_VIRAMEL, {10, 5}, TNetSequenceVLMAvant11_0_0::StaticClass()},
      {PMK_VIRAMEL, {15}, TNetSequenceTrvAvant20_0_0::StaticClass()},
      {PMK_QEL, {17}, TNetSequenceTrvAvant20_0_0::StaticClass()},
      {PMK_QEL, {15}, nullptr},
      {PMK_QEL, {20, 0, 0, 0}, TNetSequence::StaticClass()},
      {PMK_TARVIK, {19}, nullptr},
      {PMK_TARVIK, {20, 1}, TNetSequence::StaticClass()},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(SequenceEssaiClasse(c.produit, c.version, u"SEQUENCE", &SequenceEssaiSequences), c.classe)
        << int(c.produit) << " " << int(*c.version.begin());
}

}  // namespace NetTableTrv_SequenceTest
