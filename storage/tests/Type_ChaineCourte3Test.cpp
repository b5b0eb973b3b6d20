#include <gtest/gtest.h>

#include "foundation/LectureNonAlignee.h"
#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte3.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte3Test {

namespace essai = ChaineCourteEssai;

// A stored record with both forms of this capacity, as a table keeps it.
#pragma pack(push, 1)
struct TypeStockeEssaiChaineCourte3 {
  uint32_t Ident;
  TypeChaineCourte3Ansi Code;
  TypeChaineCourte3 Nom;
};
#pragma pack(pop)
static_assert(sizeof(TypeStockeEssaiChaineCourte3) == 16 && offsetof(TypeStockeEssaiChaineCourte3, Code) == 4 &&
              offsetof(TypeStockeEssaiChaineCourte3, Nom) == 8);
MK_TYPEINFO_RECORD(TypeStockeEssaiChaineCourte3, MK_CHAMP(TypeStockeEssaiChaineCourte3, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStockeEssaiChaineCourte3, Code, &TypeInfo_TypeChaineCourte3Ansi),
                   MK_CHAMP(TypeStockeEssaiChaineCourte3, Nom, &TypeInfo_TypeChaineCourte3));

TEST(Type_ChaineCourte3, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte3), 8u);
  TypeChaineCourte3 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(5), 3);
  EXPECT_EQ(chaine.FLongueur, 3);
  EXPECT_EQ(Type_ChaineCourte3::EnChaine(chaine), essai::Motif(3));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte3::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte3, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte3 chaine{};
  chaine.FLongueur = 4;
  try {
    Type_ChaineCourte3::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 4 ne peut être traitée en tant que TypeChaineCourte3");
  }
}

TEST(Type_ChaineCourte3, SerialiseurEtFormeTexte) {
  Type_ChaineCourte3::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte3::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte3 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte3 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(4))), 8);
  EXPECT_EQ(Type_ChaineCourte3::EnChaine(lu), essai::Motif(3));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 4;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte3::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(6)));
  EXPECT_EQ(lu.FLongueur, 3);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(3));
}

TEST(Type_ChaineCourte3, TexteDeLaFormeAnsi) {
  EXPECT_EQ(sizeof(TypeChaineCourte3Ansi), 4u);
  TypeChaineCourte3Ansi chaine{};
  chaine.FLongueur = 1;
  chaine.FCaracteres[0] = '\xE9';
  EXPECT_EQ(Type_ChaineCourte3::EnChaine(chaine), u"é");
  chaine.FLongueur = 4;
  try {
    Type_ChaineCourte3::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Une chaîne courte ANSI de taille 4 ne peut être traitée en tant que TypeChaineCourte3Ansi");
  }
}

TEST(Type_ChaineCourte3, EgaliteDeLaFormeAnsi) {
  const TypeChaineCourte3Ansi chaine = essai::DepuisHexa<TypeChaineCourte3Ansi>(
      "02"
      "41E9"
      "00");
  EXPECT_TRUE(Type_ChaineCourte3::Egal(chaine, u"Aé"));
  EXPECT_FALSE(Type_ChaineCourte3::Egal(chaine, u"aé"));
  EXPECT_FALSE(Type_ChaineCourte3::Egal(chaine, u"A"));
  EXPECT_TRUE(chaine == u"Aé");
}

TEST(Type_ChaineCourte3, Differe) {
  TypeChaineCourte3 chaine(u"Ab");
  EXPECT_FALSE(Type_ChaineCourte3::Differe(chaine, u"Ab"));
  EXPECT_TRUE(Type_ChaineCourte3::Differe(chaine, u"AB"));
  EXPECT_TRUE(Type_ChaineCourte3::Differe(chaine, u"A"));
  // With an empty text: whether the short string holds anything.
  EXPECT_TRUE(Type_ChaineCourte3::Differe(chaine, u""));
  EXPECT_FALSE(Type_ChaineCourte3::Differe(TypeChaineCourte3(), u""));
}

TEST(Type_ChaineCourte3, EnregistrementStockeOctets) {
  EXPECT_EQ(TypeInfo_TypeChaineCourte3Ansi.Taille, 4);
  TypeStockeEssaiChaineCourte3 stocke{};
  stocke.Ident = 7;
  stocke.Code = TypeChaineCourte3Ansi(u"Aé");
  // The wide field may sit at an odd offset: it is moved as bytes.
  const TypeChaineCourte3 nom(u"XY");
  std::memcpy(reinterpret_cast<uint8_t*>(&stocke) + offsetof(TypeStockeEssaiChaineCourte3, Nom), &nom, sizeof nom);
  const std::string attendu =
      "07000000"
      "0241E900"
      "0200" +
      essai::Utf16("XY", 1);
  // Raw and typed, a short string takes exactly its size in the record.
  for (const bool typee : {false, true}) {
    EXPECT_EQ(essai::EcrireStocke(&TypeInfo_TypeStockeEssaiChaineCourte3, stocke, typee), attendu) << typee;
    const TypeStockeEssaiChaineCourte3 lu =
        essai::LireStocke<TypeStockeEssaiChaineCourte3>(&TypeInfo_TypeStockeEssaiChaineCourte3, attendu, typee);
    EXPECT_EQ(lu.Ident, 7u);
    EXPECT_EQ(Type_ChaineCourte3::EnChaine(lu.Code), u"Aé");
    const auto nomLu = LireNonAligne<TypeChaineCourte3>(reinterpret_cast<const uint8_t*>(&lu) +
                                                        offsetof(TypeStockeEssaiChaineCourte3, Nom));
    EXPECT_EQ(Type_ChaineCourte3::EnChaine(nomLu), u"XY");
  }
}

}  // namespace Type_ChaineCourte3Test
