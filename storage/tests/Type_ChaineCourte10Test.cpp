#include <gtest/gtest.h>

#include "foundation/LectureNonAlignee.h"
#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte10.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte10Test {

namespace essai = ChaineCourteEssai;

// A stored record with both forms of this capacity, as a table keeps it.
#pragma pack(push, 1)
struct TypeStockeEssaiChaineCourte10 {
  uint32_t Ident;
  TypeChaineCourte10Ansi Code;
  TypeChaineCourte10 Nom;
};
#pragma pack(pop)
static_assert(sizeof(TypeStockeEssaiChaineCourte10) == 37 && offsetof(TypeStockeEssaiChaineCourte10, Code) == 4 &&
              offsetof(TypeStockeEssaiChaineCourte10, Nom) == 15);
MK_TYPEINFO_RECORD(TypeStockeEssaiChaineCourte10, MK_CHAMP(TypeStockeEssaiChaineCourte10, Ident, &TypeInfo_Cardinal),
                   MK_CHAMP(TypeStockeEssaiChaineCourte10, Code, &TypeInfo_TypeChaineCourte10Ansi),
                   MK_CHAMP(TypeStockeEssaiChaineCourte10, Nom, &TypeInfo_TypeChaineCourte10));

TEST(Type_ChaineCourte10, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte10), 22u);
  TypeChaineCourte10 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(12), 10);
  EXPECT_EQ(chaine.FLongueur, 10);
  EXPECT_EQ(Type_ChaineCourte10::EnChaine(chaine), essai::Motif(10));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte10::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte10, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte10 chaine{};
  chaine.FLongueur = 11;
  try {
    Type_ChaineCourte10::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 11 ne peut être traitée en tant que TypeChaineCourte10");
  }
}

TEST(Type_ChaineCourte10, SerialiseurEtFormeTexte) {
  Type_ChaineCourte10::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte10::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte10 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte10 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(11))), 15);
  EXPECT_EQ(Type_ChaineCourte10::EnChaine(lu), essai::Motif(10));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 11;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte10::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(13)));
  EXPECT_EQ(lu.FLongueur, 10);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(10));
}

TEST(Type_ChaineCourte10, TexteDeLaFormeAnsi) {
  EXPECT_EQ(sizeof(TypeChaineCourte10Ansi), 11u);
  TypeChaineCourte10Ansi chaine{};
  chaine.FLongueur = 1;
  chaine.FCaracteres[0] = '\xE9';
  EXPECT_EQ(Type_ChaineCourte10::EnChaine(chaine), u"é");
  chaine.FLongueur = 11;
  try {
    Type_ChaineCourte10::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Une chaîne courte ANSI de taille 11 ne peut être traitée en tant que TypeChaineCourte10Ansi");
  }
}

TEST(Type_ChaineCourte10, EnregistrementStockeOctets) {
  EXPECT_EQ(TypeInfo_TypeChaineCourte10Ansi.Taille, 11);
  TypeStockeEssaiChaineCourte10 stocke{};
  stocke.Ident = 7;
  stocke.Code = TypeChaineCourte10Ansi(u"Aé");
  // The wide field may sit at an odd offset: it is moved as bytes.
  const TypeChaineCourte10 nom(u"XY");
  std::memcpy(reinterpret_cast<uint8_t*>(&stocke) + offsetof(TypeStockeEssaiChaineCourte10, Nom), &nom, sizeof nom);
  const std::string attendu =
      "07000000"
      "0241E90000000000000000"
      "0200" +
      essai::Utf16("XY", 8);
  // Raw and typed, a short string takes exactly its size in the record.
  for (const bool typee : {false, true}) {
    EXPECT_EQ(essai::EcrireStocke(&TypeInfo_TypeStockeEssaiChaineCourte10, stocke, typee), attendu) << typee;
    const TypeStockeEssaiChaineCourte10 lu =
        essai::LireStocke<TypeStockeEssaiChaineCourte10>(&TypeInfo_TypeStockeEssaiChaineCourte10, attendu, typee);
    EXPECT_EQ(lu.Ident, 7u);
    EXPECT_EQ(Type_ChaineCourte10::EnChaine(lu.Code), u"Aé");
    const auto nomLu = LireNonAligne<TypeChaineCourte10>(reinterpret_cast<const uint8_t*>(&lu) +
                                                         offsetof(TypeStockeEssaiChaineCourte10, Nom));
    EXPECT_EQ(Type_ChaineCourte10::EnChaine(nomLu), u"XY");
  }
}

}  // namespace Type_ChaineCourte10Test
