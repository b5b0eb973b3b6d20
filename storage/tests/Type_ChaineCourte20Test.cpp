#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte20.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte20Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte20, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte20), 42u);
  TypeChaineCourte20 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(22), 20);
  EXPECT_EQ(chaine.FLongueur, 20);
  EXPECT_EQ(Type_ChaineCourte20::EnChaine(chaine), essai::Motif(20));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte20::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte20, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte20 chaine{};
  chaine.FLongueur = 21;
  try {
    Type_ChaineCourte20::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 21 ne peut être traitée en tant que TypeChaineCourte20");
  }
}

TEST(Type_ChaineCourte20, SerialiseurEtFormeTexte) {
  Type_ChaineCourte20::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte20::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte20 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte20 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(21))), 25);
  EXPECT_EQ(Type_ChaineCourte20::EnChaine(lu), essai::Motif(20));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 21;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte20::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(23)));
  EXPECT_EQ(lu.FLongueur, 20);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(20));
}

TEST(Type_ChaineCourte20, DepuisChaineOctets) {
  TypeChaineCourte20 chaine = essai::DepuisHexa<TypeChaineCourte20>(std::string(84, 'F'));
  Type_ChaineCourte20::DepuisChaine(chaine, u"AB");
  EXPECT_EQ(essai::HexaDe(chaine), "0200" + essai::Utf16("AB", 18));
  Type_ChaineCourte20::DepuisChaine(chaine, essai::Motif(22));
  EXPECT_EQ(essai::HexaDe(chaine), "1400" + essai::Utf16("ABCDEFGHIJKLMNOPQRST"));
  Type_ChaineCourte20::DepuisChaine(chaine, u"");
  EXPECT_EQ(essai::HexaDe(chaine), std::string(84, '0'));
}

TEST(Type_ChaineCourte20, DepuisChainePrefixee) {
  TypeChaineCourte20 chaine{};
  Type_ChaineCourte20::DepuisChainePrefixee(chaine, std::string_view("\x02"
                                                                     "A\xE9"
                                                                     "reste",
                                                                     8));
  EXPECT_EQ(Type_ChaineCourte20::EnChaine(chaine), u"Aé");
  EXPECT_EQ(essai::HexaDe(chaine),
            "0200"
            "4100E900" +
                std::string(72, '0'));
  const std::string longue = std::string(1, char(23)) + "ABCDEFGHIJKLMNOPQRSTUVW";
  Type_ChaineCourte20::DepuisChainePrefixee(chaine, longue);
  EXPECT_EQ(Type_ChaineCourte20::EnChaine(chaine), essai::Motif(20));
  // A length byte announcing more characters than the string holds.
  try {
    Type_ChaineCourte20::DepuisChainePrefixee(chaine, std::string_view("\x05"
                                                                       "AB",
                                                                       3));
    FAIL() << "an incomplete prefixed string was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Chaîne préfixée incomplète : 5 caractères annoncés, 2 présents");
  }
  EXPECT_EQ(Type_ChaineCourte20::EnChaine(chaine), essai::Motif(20));
  EXPECT_THROW(Type_ChaineCourte20::DepuisChainePrefixee(chaine, std::string_view()), Exception);
}

TEST(Type_ChaineCourte20, TexteDeLaFormeAnsi) {
  EXPECT_EQ(sizeof(TypeChaineCourte20Ansi), 21u);
  TypeChaineCourte20Ansi chaine{};
  chaine.FLongueur = 1;
  chaine.FCaracteres[0] = '\xE9';
  EXPECT_EQ(Type_ChaineCourte20::EnChaine(chaine), u"é");
  chaine.FLongueur = 21;
  try {
    Type_ChaineCourte20::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Une chaîne courte ANSI de taille 21 ne peut être traitée en tant que TypeChaineCourte20Ansi");
  }
}

TEST(Type_ChaineCourte20, SerialiseurEtFormeTexteAnsi) {
  Type_ChaineCourte20::TSerializerChaineCourteAnsi declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte20::TSerializerChaineCourteAnsi::SerialiserChaineCourteAnsi);
  TypeChaineCourte20Ansi chaine(u"é");
  EXPECT_EQ(essai::HexaDe(chaine), "01E9" + std::string(38, '0'));
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "02000000C3A9");
  TypeChaineCourte20Ansi lu{};
  essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(21)));
  EXPECT_EQ(Type_ChaineCourte20::EnChaine(lu), essai::Motif(20));
  Type_ChaineCourte20::TStringReprChaineCourteAnsi forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, u"Aé"));
  EXPECT_EQ(essai::HexaDe(lu), "0241E9" + std::string(36, '0'));
}

TEST(Type_ChaineCourte20, CompleterIndicatifPortable) {
  struct Cas {
    const char16_t* numero;
    const char16_t* indicatif;
  };
  const Cas kCas[] = {
      {u"0694123456", u"+594"}, {u"06 94 12 34 56", u"+594"}, {u"0690123456", u"+590"}, {u"0696123456", u"+596"},
      {u"0692123456", u"+262"}, {u"0693123456", u"+262"},     {u"0612345678", u"+33"},  {u"069", u"+33"},
      {u"0 6 9", u"+33"},       {u" 0 6 9 4", u"+594"},       {u"06 9", u"+33"},        {u"", u"+33"},
  };
  for (const Cas& c : kCas) {
    const UtilitaireFormatage::TypeTelephonePortable telephone{u"+33", c.numero};
    const UtilitaireFormatage::TypeTelephonePortable complete =
        Type_ChaineCourte20::CompleterIndicatifPortable(telephone);
    EXPECT_EQ(complete.Indicatif, c.indicatif) << VersUtf8(c.numero);
    // The number itself never changes.
    EXPECT_EQ(complete.Numero, c.numero);
  }
}

}  // namespace Type_ChaineCourte20Test
