#include "storage/marks/NetTableTrv_RelationPeriodeNotationEleve.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/tests/BaseXiTrvEssai.h"
#include "storage/tests/NetTableEssai.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_Mention.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

namespace NetTableTrv_RelationPeriodeNotationEleveTest {

using namespace NetTableEssai;

namespace {

struct TRelationPeriodeNotationEleveEssai {
  std::unique_ptr<TBaseXiTrvEssai> Base = NouvelleBaseXiTrvEssai();
  uint32_t Periode = 0, Eleve = 0, Mention = 0;
  uint32_t IdentPeriode = 0, IdentEleve = 0, IdentMention = 0;

  TRelationPeriodeNotationEleveEssai() {
    TypePeriodeNotation periode{};
    Periode = CreerLigne(*Base->XiPeriodeNotation(), periode);
    IdentPeriode = periode.Ident;
    TypeEleve eleve{};
    Eleve = CreerLigne(*Base->XiEleve(), eleve);
    IdentEleve = eleve.Ident;
    TypeMention mention{};
    Mention = CreerLigne(*Base->XiMention(), mention);
    IdentMention = mention.Ident;
  }
  template <class TNet>
  std::unique_ptr<TNet> Net() {
    return Mapping<TNet>(Base.get(), Base->XiRelationPeriodeNotationEleve(), u"RELATIONPERIODENOTATIONELEVE");
  }
  std::string Idents() const { return Hexa32(IdentPeriode) + Hexa32(IdentEleve) + Hexa32(IdentMention); }
};

}  // namespace

TEST(NetTableTrv_RelationPeriodeNotationEleve, EnregistrementCourantAllerRetour) {
  TRelationPeriodeNotationEleveEssai essai;
  auto net = essai.Net<TNetRelationPeriodeNotationEleve>();
  TypeRelationPeriodeNotationEleve lien{};
  lien.Ident = 9;
  lien.NumeroPeriodeNotation = essai.Periode;
  lien.NumeroEleve = essai.Eleve;
  lien.NumeroMention = essai.Mention;
  lien.Commentaire = u"Très bien";
  const std::string hexa = Ecrire(*net, lien);
  EXPECT_EQ(hexa.substr(0, 32), "09000000" + essai.Idents());
  const auto lu = Lire<TypeRelationPeriodeNotationEleve>(*net, hexa);
  EXPECT_EQ(lu.NumeroPeriodeNotation, essai.Periode);
  EXPECT_EQ(lu.NumeroEleve, essai.Eleve);
  EXPECT_EQ(lu.NumeroMention, essai.Mention);
  EXPECT_EQ(lu.Commentaire, u"Très bien");
}

TEST(NetTableTrv_RelationPeriodeNotationEleve, ReferencesObligatoires) {
  TRelationPeriodeNotationEleveEssai essai;
  auto net = essai.Net<TNetRelationPeriodeNotationEleve>();
  TypeNetRelationPeriodeNotationEleve stocke{};
  stocke.Ident = 1;
  stocke.IdentEleve = essai.IdentEleve;
  TypeRelationPeriodeNotationEleve lien{};
  IPtr<IResultat> erreur;
  net->ConvertirDepuisNet(stocke, lien, erreur, 0);
  const std::string messages = Messages(erreur);
  EXPECT_NE(messages.find("Article inexistant TXiPeriodeNotation - IDENT = 0"), std::string::npos) << messages;
  EXPECT_NE(messages.find("Article inexistant TXiMention - IDENT = 0"), std::string::npos) << messages;
  EXPECT_EQ(lien.NumeroEleve, essai.Eleve);
}

TEST(NetTableTrv_RelationPeriodeNotationEleve, AnciensFormatsChainesCourtes) {
  TRelationPeriodeNotationEleveEssai essai;
  // Below 20: a 16-bit length and 255 UTF-16 code units.
  std::string large = "0300" "4100" "E900" "7A00";
  large += std::string(2 * 2 * 252, '0');
  const std::string hexa20 = "02000000" + essai.Idents() + large;
  ASSERT_EQ(hexa20.size(), 528u * 2);
  auto net20 = essai.Net<TNetRelationPeriodeEleveVLMAvantTarvik>();
  const auto lu20 = Lire<TypeRelationPeriodeNotationEleve>(*net20, hexa20);
  EXPECT_EQ(lu20.Commentaire, u"Aéz");
  EXPECT_EQ(lu20.NumeroMention, essai.Mention);
  // Below 11: a length byte and 255 characters of code page 1252.
  std::string etroit = "02" "E9" "80";
  etroit += std::string(2 * 253, '0');
  const std::string hexa11 = "03000000" + essai.Idents() + etroit;
  ASSERT_EQ(hexa11.size(), 272u * 2);
  auto net11 = essai.Net<TNetRelationPeriodeEleveVLMAvant11_0_0>();
  const auto lu11 = Lire<TypeRelationPeriodeNotationEleve>(*net11, hexa11);
  EXPECT_EQ(lu11.Commentaire, u"é€");
  EXPECT_EQ(lu11.NumeroPeriodeNotation, essai.Periode);
  // A wide length beyond the capacity is not read past the record.
  std::string trop = "0001" + std::string(2 * 510, '0');
  EXPECT_THROW(Lire<TypeRelationPeriodeNotationEleve>(*net20, "04000000" + essai.Idents() + trop), Exception);
}

}  // namespace NetTableTrv_RelationPeriodeNotationEleveTest
