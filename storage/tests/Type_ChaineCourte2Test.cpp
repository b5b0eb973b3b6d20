#include <gtest/gtest.h>

#include "foundation/LectureNonAlignee.h"
#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte2.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte2Test {

namespace essai = ChaineCourteEssai;

// A stored record with both forms of this capacity, as a table keeps it.
#pragma pack(push, 1)
struct TypeStockeEssaiChaineCourte2 {
  uint32_t Ident;
  TypeChaineCourte2Ansi Code;
  TypeChaineCourte2 Nom;
};
#pragma pack(pop)
static_assert(sizeof(TypeStockeEssaiChaineCourte2) == 13 && offsetof(TypeStockeEssaiChaineCourte2, Code) == 4 &&
              offsetof(TypeStockeEssaiChaineCourte2, Nom) == 7);
MK_TYPEINFO_RECORD(TypeStockeEssaiChaineCourte2, MK_CHAMP(TypeStockeEssaiChaineCourte2, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStockeEssaiChaineCourte2, Code, &TypeInfo_TypeChaineCourte2Ansi),
                   MK_CHAMP(TypeStockeEssaiChaineCourte2, Nom, &TypeInfo_TypeChaineCourte2));

TEST(Type_ChaineCourte2, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte2), 6u);
  TypeChaineCourte2 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(4), 2);
  EXPECT_EQ(chaine.FLongueur, 2);
  EXPECT_EQ(Type_ChaineCourte2::EnChaine(chaine), essai::Motif(2));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte2::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte2, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte2 chaine{};
  chaine.FLongueur = 3;
  try {
    Type_ChaineCourte2::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 3 ne peut être traitée en tant que TypeChaineCourte2");
  }
}

TEST(Type_ChaineCourte2, SerialiseurEtFormeTexte) {
  Type_ChaineCourte2::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte2::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte2 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte2 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(3))), 7);
  EXPECT_EQ(Type_ChaineCourte2::EnChaine(lu), essai::Motif(2));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 3;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte2::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(5)));
  EXPECT_EQ(lu.FLongueur, 2);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(2));
}

TEST(Type_ChaineCourte2, DepuisChaineOctets) {
  TypeChaineCourte2 chaine = essai::DepuisHexa<TypeChaineCourte2>(std::string(12, 'F'));
  Type_ChaineCourte2::DepuisChaine(chaine, u"AB");
  EXPECT_EQ(essai::HexaDe(chaine), "0200" + essai::Utf16("AB", 0));
  Type_ChaineCourte2::DepuisChaine(chaine, essai::Motif(4));
  EXPECT_EQ(essai::HexaDe(chaine), "0200" + essai::Utf16("AB"));
  Type_ChaineCourte2::DepuisChaine(chaine, u"");
  EXPECT_EQ(essai::HexaDe(chaine), std::string(12, '0'));
}

TEST(Type_ChaineCourte2, DepuisChainePrefixee) {
  TypeChaineCourte2 chaine{};
  Type_ChaineCourte2::DepuisChainePrefixee(chaine, std::string_view("\x02"
                                                                    "A\xE9"
                                                                    "reste",
                                                                    8));
  EXPECT_EQ(Type_ChaineCourte2::EnChaine(chaine), u"Aé");
  EXPECT_EQ(essai::HexaDe(chaine),
            "0200"
            "4100E900" +
                std::string(0, '0'));
  const std::string longue = std::string(1, char(5)) + "ABCDE";
  Type_ChaineCourte2::DepuisChainePrefixee(chaine, longue);
  EXPECT_EQ(Type_ChaineCourte2::EnChaine(chaine), essai::Motif(2));
  // A length byte announcing more characters than the string holds.
  try {
    Type_ChaineCourte2::DepuisChainePrefixee(chaine, std::string_view("\x05"
                                                                      "AB",
                                                                      3));
    FAIL() << "an incomplete prefixed string was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Chaîne préfixée incomplète : 5 caractères annoncés, 2 présents");
  }
  EXPECT_EQ(Type_ChaineCourte2::EnChaine(chaine), essai::Motif(2));
  EXPECT_THROW(Type_ChaineCourte2::DepuisChainePrefixee(chaine, std::string_view()), Exception);
}

TEST(Type_ChaineCourte2, TexteDeLaFormeAnsi) {
  EXPECT_EQ(sizeof(TypeChaineCourte2Ansi), 3u);
  TypeChaineCourte2Ansi chaine{};
  chaine.FLongueur = 1;
  chaine.FCaracteres[0] = '\xE9';
  EXPECT_EQ(Type_ChaineCourte2::EnChaine(chaine), u"é");
  chaine.FLongueur = 3;
  try {
    Type_ChaineCourte2::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Une chaîne courte ANSI de taille 3 ne peut être traitée en tant que TypeChaineCourte2Ansi");
  }
}

TEST(Type_ChaineCourte2, EnregistrementStockeOctets) {
  EXPECT_EQ(TypeInfo_TypeChaineCourte2Ansi.Taille, 3);
  TypeStockeEssaiChaineCourte2 stocke{};
  stocke.Ident = 7;
  stocke.Code = TypeChaineCourte2Ansi(u"Aé");
  // The wide field may sit at an odd offset: it is moved as bytes.
  const TypeChaineCourte2 nom(u"XY");
  std::memcpy(reinterpret_cast<uint8_t*>(&stocke) + offsetof(TypeStockeEssaiChaineCourte2, Nom), &nom, sizeof nom);
  const std::string attendu =
      "07000000"
      "0241E9"
      "0200" +
      essai::Utf16("XY", 0);
  // Raw and typed, a short string takes exactly its size in the record.
  for (const bool typee : {false, true}) {
    EXPECT_EQ(essai::EcrireStocke(&TypeInfo_TypeStockeEssaiChaineCourte2, stocke, typee), attendu) << typee;
    const TypeStockeEssaiChaineCourte2 lu =
        essai::LireStocke<TypeStockeEssaiChaineCourte2>(&TypeInfo_TypeStockeEssaiChaineCourte2, attendu, typee);
    EXPECT_EQ(lu.Ident, 7u);
    EXPECT_EQ(Type_ChaineCourte2::EnChaine(lu.Code), u"Aé");
    const auto nomLu = LireNonAligne<TypeChaineCourte2>(reinterpret_cast<const uint8_t*>(&lu) +
                                                        offsetof(TypeStockeEssaiChaineCourte2, Nom));
    EXPECT_EQ(Type_ChaineCourte2::EnChaine(nomLu), u"XY");
  }
}

}  // namespace Type_ChaineCourte2Test
