#include <gtest/gtest.h>

#include "foundation/LectureNonAlignee.h"
#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte5.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte5Test {

namespace essai = ChaineCourteEssai;

// A stored record with both forms of this capacity, as a table keeps it.
#pragma pack(push, 1)
struct TypeStockeEssaiChaineCourte5 {
  uint32_t Ident;
  TypeChaineCourte5Ansi Code;
  TypeChaineCourte5 Nom;
};
#pragma pack(pop)
static_assert(sizeof(TypeStockeEssaiChaineCourte5) == 22 && offsetof(TypeStockeEssaiChaineCourte5, Code) == 4 &&
              offsetof(TypeStockeEssaiChaineCourte5, Nom) == 10);
MK_TYPEINFO_RECORD(TypeStockeEssaiChaineCourte5, MK_CHAMP(TypeStockeEssaiChaineCourte5, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStockeEssaiChaineCourte5, Code, &TypeInfo_TypeChaineCourte5Ansi),
                   MK_CHAMP(TypeStockeEssaiChaineCourte5, Nom, &TypeInfo_TypeChaineCourte5));

TEST(Type_ChaineCourte5, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte5), 12u);
  TypeChaineCourte5 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(7), 5);
  EXPECT_EQ(chaine.FLongueur, 5);
  EXPECT_EQ(Type_ChaineCourte5::EnChaine(chaine), essai::Motif(5));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte5::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte5, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte5 chaine{};
  chaine.FLongueur = 6;
  try {
    Type_ChaineCourte5::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 6 ne peut être traitée en tant que TypeChaineCourte5");
  }
}

TEST(Type_ChaineCourte5, SerialiseurEtFormeTexte) {
  Type_ChaineCourte5::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte5::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte5 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte5 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(6))), 10);
  EXPECT_EQ(Type_ChaineCourte5::EnChaine(lu), essai::Motif(5));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 6;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte5::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(8)));
  EXPECT_EQ(lu.FLongueur, 5);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(5));
}

TEST(Type_ChaineCourte5, DepuisChaineOctets) {
  TypeChaineCourte5 chaine = essai::DepuisHexa<TypeChaineCourte5>(std::string(24, 'F'));
  Type_ChaineCourte5::DepuisChaine(chaine, u"AB");
  EXPECT_EQ(essai::HexaDe(chaine), "0200" + essai::Utf16("AB", 3));
  Type_ChaineCourte5::DepuisChaine(chaine, essai::Motif(7));
  EXPECT_EQ(essai::HexaDe(chaine), "0500" + essai::Utf16("ABCDE"));
  Type_ChaineCourte5::DepuisChaine(chaine, u"");
  EXPECT_EQ(essai::HexaDe(chaine), std::string(24, '0'));
}

TEST(Type_ChaineCourte5, TexteDeLaFormeAnsi) {
  EXPECT_EQ(sizeof(TypeChaineCourte5Ansi), 6u);
  TypeChaineCourte5Ansi chaine{};
  chaine.FLongueur = 1;
  chaine.FCaracteres[0] = '\xE9';
  EXPECT_EQ(Type_ChaineCourte5::EnChaine(chaine), u"é");
  chaine.FLongueur = 6;
  try {
    Type_ChaineCourte5::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Une chaîne courte ANSI de taille 6 ne peut être traitée en tant que TypeChaineCourte5Ansi");
  }
}

TEST(Type_ChaineCourte5, ConversionVersLaFormeLarge) {
  const TypeChaineCourte5Ansi ansi = essai::DepuisHexa<TypeChaineCourte5Ansi>(
      "03"
      "41E942"
      "FFFF");
  const TypeChaineCourte5 large = Type_ChaineCourte5::EnChaineCourte(ansi);
  EXPECT_EQ(essai::HexaDe(large),
            "0300"
            "4100E9004200"
            "00000000");
  EXPECT_THROW(Type_ChaineCourte5::EnChaineCourte(essai::DepuisHexa<TypeChaineCourte5Ansi>("06"
                                                                                           "4142434445")),
               Exception);
}

TEST(Type_ChaineCourte5, EnregistrementStockeOctets) {
  EXPECT_EQ(TypeInfo_TypeChaineCourte5Ansi.Taille, 6);
  TypeStockeEssaiChaineCourte5 stocke{};
  stocke.Ident = 7;
  stocke.Code = TypeChaineCourte5Ansi(u"Aé");
  // The wide field may sit at an odd offset: it is moved as bytes.
  const TypeChaineCourte5 nom(u"XY");
  std::memcpy(reinterpret_cast<uint8_t*>(&stocke) + offsetof(TypeStockeEssaiChaineCourte5, Nom), &nom, sizeof nom);
  const std::string attendu =
      "07000000"
      "0241E9000000"
      "0200" +
      essai::Utf16("XY", 3);
  // Raw and typed, a short string takes exactly its size in the record.
  for (const bool typee : {false, true}) {
    EXPECT_EQ(essai::EcrireStocke(&TypeInfo_TypeStockeEssaiChaineCourte5, stocke, typee), attendu) << typee;
    const TypeStockeEssaiChaineCourte5 lu =
        essai::LireStocke<TypeStockeEssaiChaineCourte5>(&TypeInfo_TypeStockeEssaiChaineCourte5, attendu, typee);
    EXPECT_EQ(lu.Ident, 7u);
    EXPECT_EQ(Type_ChaineCourte5::EnChaine(lu.Code), u"Aé");
    const auto nomLu = LireNonAligne<TypeChaineCourte5>(reinterpret_cast<const uint8_t*>(&lu) +
                                                        offsetof(TypeStockeEssaiChaineCourte5, Nom));
    EXPECT_EQ(Type_ChaineCourte5::EnChaine(nomLu), u"XY");
  }
}

}  // namespace Type_ChaineCourte5Test
