#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte16.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte16Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte16, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte16), 34u);
  TypeChaineCourte16 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(18), 16);
  EXPECT_EQ(chaine.FLongueur, 16);
  EXPECT_EQ(Type_ChaineCourte16::EnChaine(chaine), essai::Motif(16));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte16::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte16, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte16 chaine{};
  chaine.FLongueur = 17;
  try {
    Type_ChaineCourte16::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 17 ne peut être traitée en tant que TypeChaineCourte16");
  }
}

TEST(Type_ChaineCourte16, SerialiseurEtFormeTexte) {
  Type_ChaineCourte16::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte16::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte16 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte16 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(17))), 21);
  EXPECT_EQ(Type_ChaineCourte16::EnChaine(lu), essai::Motif(16));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 17;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte16::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(19)));
  EXPECT_EQ(lu.FLongueur, 16);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(16));
}

TEST(Type_ChaineCourte16, DepuisChaineOctets) {
  TypeChaineCourte16 chaine = essai::DepuisHexa<TypeChaineCourte16>(std::string(68, 'F'));
  Type_ChaineCourte16::DepuisChaine(chaine, u"AB");
  EXPECT_EQ(essai::HexaDe(chaine), "0200" + essai::Utf16("AB", 14));
  Type_ChaineCourte16::DepuisChaine(chaine, essai::Motif(18));
  EXPECT_EQ(essai::HexaDe(chaine), "1000" + essai::Utf16("ABCDEFGHIJKLMNOP"));
  Type_ChaineCourte16::DepuisChaine(chaine, u"");
  EXPECT_EQ(essai::HexaDe(chaine), std::string(68, '0'));
}

TEST(Type_ChaineCourte16, DepuisChainePrefixee) {
  TypeChaineCourte16 chaine{};
  Type_ChaineCourte16::DepuisChainePrefixee(chaine, std::string_view("\x02"
                                                                     "A\xE9"
                                                                     "reste",
                                                                     8));
  EXPECT_EQ(Type_ChaineCourte16::EnChaine(chaine), u"Aé");
  EXPECT_EQ(essai::HexaDe(chaine),
            "0200"
            "4100E900" +
                std::string(56, '0'));
  const std::string longue = std::string(1, char(19)) + "ABCDEFGHIJKLMNOPQRS";
  Type_ChaineCourte16::DepuisChainePrefixee(chaine, longue);
  EXPECT_EQ(Type_ChaineCourte16::EnChaine(chaine), essai::Motif(16));
  // A length byte announcing more characters than the string holds.
  try {
    Type_ChaineCourte16::DepuisChainePrefixee(chaine, std::string_view("\x05"
                                                                       "AB",
                                                                       3));
    FAIL() << "an incomplete prefixed string was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Chaîne préfixée incomplète : 5 caractères annoncés, 2 présents");
  }
  EXPECT_EQ(Type_ChaineCourte16::EnChaine(chaine), essai::Motif(16));
  EXPECT_THROW(Type_ChaineCourte16::DepuisChainePrefixee(chaine, std::string_view()), Exception);
}

TEST(Type_ChaineCourte16, Differe) {
  TypeChaineCourte16 chaine(u"Ab");
  EXPECT_FALSE(Type_ChaineCourte16::Differe(chaine, u"Ab"));
  EXPECT_TRUE(Type_ChaineCourte16::Differe(chaine, u"AB"));
  EXPECT_TRUE(Type_ChaineCourte16::Differe(chaine, u"A"));
  // With an empty text: whether the short string holds anything.
  EXPECT_TRUE(Type_ChaineCourte16::Differe(chaine, u""));
  EXPECT_FALSE(Type_ChaineCourte16::Differe(TypeChaineCourte16(), u""));
}

}  // namespace Type_ChaineCourte16Test
