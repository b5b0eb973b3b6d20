#include <gtest/gtest.h>

#include "foundation/LectureNonAlignee.h"
#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte8.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte8Test {

namespace essai = ChaineCourteEssai;

// A stored record with both forms of this capacity, as a table keeps it.
#pragma pack(push, 1)
struct TypeStockeEssaiChaineCourte8 {
  uint32_t Ident;
  TypeChaineCourte8Ansi Code;
  TypeChaineCourte8 Nom;
};
#pragma pack(pop)
static_assert(sizeof(TypeStockeEssaiChaineCourte8) == 31 && offsetof(TypeStockeEssaiChaineCourte8, Code) == 4 &&
              offsetof(TypeStockeEssaiChaineCourte8, Nom) == 13);
MK_TYPEINFO_RECORD(TypeStockeEssaiChaineCourte8, MK_CHAMP(TypeStockeEssaiChaineCourte8, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStockeEssaiChaineCourte8, Code, &TypeInfo_TypeChaineCourte8Ansi),
                   MK_CHAMP(TypeStockeEssaiChaineCourte8, Nom, &TypeInfo_TypeChaineCourte8));

TEST(Type_ChaineCourte8, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte8), 18u);
  TypeChaineCourte8 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(10), 8);
  EXPECT_EQ(chaine.FLongueur, 8);
  EXPECT_EQ(Type_ChaineCourte8::EnChaine(chaine), essai::Motif(8));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte8::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte8, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte8 chaine{};
  chaine.FLongueur = 9;
  try {
    Type_ChaineCourte8::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 9 ne peut être traitée en tant que TypeChaineCourte8");
  }
}

TEST(Type_ChaineCourte8, SerialiseurEtFormeTexte) {
  Type_ChaineCourte8::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte8::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte8 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte8 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(9))), 13);
  EXPECT_EQ(Type_ChaineCourte8::EnChaine(lu), essai::Motif(8));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 9;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte8::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(11)));
  EXPECT_EQ(lu.FLongueur, 8);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(8));
}

TEST(Type_ChaineCourte8, DepuisChaineOctets) {
  TypeChaineCourte8 chaine = essai::DepuisHexa<TypeChaineCourte8>(std::string(36, 'F'));
  Type_ChaineCourte8::DepuisChaine(chaine, u"AB");
  EXPECT_EQ(essai::HexaDe(chaine), "0200" + essai::Utf16("AB", 6));
  Type_ChaineCourte8::DepuisChaine(chaine, essai::Motif(10));
  EXPECT_EQ(essai::HexaDe(chaine), "0800" + essai::Utf16("ABCDEFGH"));
  Type_ChaineCourte8::DepuisChaine(chaine, u"");
  EXPECT_EQ(essai::HexaDe(chaine), std::string(36, '0'));
}

TEST(Type_ChaineCourte8, DepuisChainePrefixee) {
  TypeChaineCourte8 chaine{};
  Type_ChaineCourte8::DepuisChainePrefixee(chaine, std::string_view("\x02"
                                                                    "A\xE9"
                                                                    "reste",
                                                                    8));
  EXPECT_EQ(Type_ChaineCourte8::EnChaine(chaine), u"Aé");
  EXPECT_EQ(essai::HexaDe(chaine),
            "0200"
            "4100E900" +
                std::string(24, '0'));
  const std::string longue = std::string(1, char(11)) + "ABCDEFGHIJK";
  Type_ChaineCourte8::DepuisChainePrefixee(chaine, longue);
  EXPECT_EQ(Type_ChaineCourte8::EnChaine(chaine), essai::Motif(8));
  // A length byte announcing more characters than the string holds.
  try {
    Type_ChaineCourte8::DepuisChainePrefixee(chaine, std::string_view("\x05"
                                                                      "AB",
                                                                      3));
    FAIL() << "an incomplete prefixed string was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Chaîne préfixée incomplète : 5 caractères annoncés, 2 présents");
  }
  EXPECT_EQ(Type_ChaineCourte8::EnChaine(chaine), essai::Motif(8));
  EXPECT_THROW(Type_ChaineCourte8::DepuisChainePrefixee(chaine, std::string_view()), Exception);
}

TEST(Type_ChaineCourte8, TexteDeLaFormeAnsi) {
  EXPECT_EQ(sizeof(TypeChaineCourte8Ansi), 9u);
  TypeChaineCourte8Ansi chaine{};
  chaine.FLongueur = 1;
  chaine.FCaracteres[0] = '\xE9';
  EXPECT_EQ(Type_ChaineCourte8::EnChaine(chaine), u"é");
  chaine.FLongueur = 9;
  try {
    Type_ChaineCourte8::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Une chaîne courte ANSI de taille 9 ne peut être traitée en tant que TypeChaineCourte8Ansi");
  }
}

TEST(Type_ChaineCourte8, EnregistrementStockeOctets) {
  EXPECT_EQ(TypeInfo_TypeChaineCourte8Ansi.Taille, 9);
  TypeStockeEssaiChaineCourte8 stocke{};
  stocke.Ident = 7;
  stocke.Code = TypeChaineCourte8Ansi(u"Aé");
  // The wide field may sit at an odd offset: it is moved as bytes.
  const TypeChaineCourte8 nom(u"XY");
  std::memcpy(reinterpret_cast<uint8_t*>(&stocke) + offsetof(TypeStockeEssaiChaineCourte8, Nom), &nom, sizeof nom);
  const std::string attendu =
      "07000000"
      "0241E9000000000000"
      "0200" +
      essai::Utf16("XY", 6);
  // Raw and typed, a short string takes exactly its size in the record.
  for (const bool typee : {false, true}) {
    EXPECT_EQ(essai::EcrireStocke(&TypeInfo_TypeStockeEssaiChaineCourte8, stocke, typee), attendu) << typee;
    const TypeStockeEssaiChaineCourte8 lu =
        essai::LireStocke<TypeStockeEssaiChaineCourte8>(&TypeInfo_TypeStockeEssaiChaineCourte8, attendu, typee);
    EXPECT_EQ(lu.Ident, 7u);
    EXPECT_EQ(Type_ChaineCourte8::EnChaine(lu.Code), u"Aé");
    const auto nomLu = LireNonAligne<TypeChaineCourte8>(reinterpret_cast<const uint8_t*>(&lu) +
                                                        offsetof(TypeStockeEssaiChaineCourte8, Nom));
    EXPECT_EQ(Type_ChaineCourte8::EnChaine(nomLu), u"XY");
  }
}

}  // namespace Type_ChaineCourte8Test
