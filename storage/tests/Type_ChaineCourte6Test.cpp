#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte6.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte6Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte6, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte6), 14u);
  TypeChaineCourte6 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(8), 6);
  EXPECT_EQ(chaine.FLongueur, 6);
  EXPECT_EQ(Type_ChaineCourte6::EnChaine(chaine), essai::Motif(6));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte6::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte6, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte6 chaine{};
  chaine.FLongueur = 7;
  try {
    Type_ChaineCourte6::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 7 ne peut être traitée en tant que TypeChaineCourte6");
  }
}

TEST(Type_ChaineCourte6, SerialiseurEtFormeTexte) {
  Type_ChaineCourte6::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte6::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte6 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte6 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(7))), 11);
  EXPECT_EQ(Type_ChaineCourte6::EnChaine(lu), essai::Motif(6));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 7;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte6::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(9)));
  EXPECT_EQ(lu.FLongueur, 6);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(6));
}

TEST(Type_ChaineCourte6, DepuisChaineOctets) {
  TypeChaineCourte6 chaine = essai::DepuisHexa<TypeChaineCourte6>(std::string(28, 'F'));
  Type_ChaineCourte6::DepuisChaine(chaine, u"AB");
  EXPECT_EQ(essai::HexaDe(chaine), "0200" + essai::Utf16("AB", 4));
  Type_ChaineCourte6::DepuisChaine(chaine, essai::Motif(8));
  EXPECT_EQ(essai::HexaDe(chaine), "0600" + essai::Utf16("ABCDEF"));
  Type_ChaineCourte6::DepuisChaine(chaine, u"");
  EXPECT_EQ(essai::HexaDe(chaine), std::string(28, '0'));
}

TEST(Type_ChaineCourte6, DepuisChainePrefixee) {
  TypeChaineCourte6 chaine{};
  Type_ChaineCourte6::DepuisChainePrefixee(chaine, std::string_view("\x02"
                                                                    "A\xE9"
                                                                    "reste",
                                                                    8));
  EXPECT_EQ(Type_ChaineCourte6::EnChaine(chaine), u"Aé");
  EXPECT_EQ(essai::HexaDe(chaine),
            "0200"
            "4100E900" +
                std::string(16, '0'));
  const std::string longue = std::string(1, char(9)) + "ABCDEFGHI";
  Type_ChaineCourte6::DepuisChainePrefixee(chaine, longue);
  EXPECT_EQ(Type_ChaineCourte6::EnChaine(chaine), essai::Motif(6));
  // A length byte announcing more characters than the string holds.
  try {
    Type_ChaineCourte6::DepuisChainePrefixee(chaine, std::string_view("\x05"
                                                                      "AB",
                                                                      3));
    FAIL() << "an incomplete prefixed string was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Chaîne préfixée incomplète : 5 caractères annoncés, 2 présents");
  }
  EXPECT_EQ(Type_ChaineCourte6::EnChaine(chaine), essai::Motif(6));
  EXPECT_THROW(Type_ChaineCourte6::DepuisChainePrefixee(chaine, std::string_view()), Exception);
}

}  // namespace Type_ChaineCourte6Test
