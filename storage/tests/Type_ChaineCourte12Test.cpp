#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte12.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte12Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte12, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte12), 26u);
  TypeChaineCourte12 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(14), 12);
  EXPECT_EQ(chaine.FLongueur, 12);
  EXPECT_EQ(Type_ChaineCourte12::EnChaine(chaine), essai::Motif(12));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte12::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte12, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte12 chaine{};
  chaine.FLongueur = 13;
  try {
    Type_ChaineCourte12::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 13 ne peut être traitée en tant que TypeChaineCourte12");
  }
}

TEST(Type_ChaineCourte12, SerialiseurEtFormeTexte) {
  Type_ChaineCourte12::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte12::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte12 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte12 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(13))), 17);
  EXPECT_EQ(Type_ChaineCourte12::EnChaine(lu), essai::Motif(12));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 13;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte12::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(15)));
  EXPECT_EQ(lu.FLongueur, 12);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(12));
}

TEST(Type_ChaineCourte12, TexteDeLaFormeAnsi) {
  EXPECT_EQ(sizeof(TypeChaineCourte12Ansi), 13u);
  TypeChaineCourte12Ansi chaine{};
  chaine.FLongueur = 1;
  chaine.FCaracteres[0] = '\xE9';
  EXPECT_EQ(Type_ChaineCourte12::EnChaine(chaine), u"é");
  chaine.FLongueur = 13;
  try {
    Type_ChaineCourte12::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Une chaîne courte ANSI de taille 13 ne peut être traitée en tant que TypeChaineCourte12Ansi");
  }
}

TEST(Type_ChaineCourte12, SerialiseurEtFormeTexteAnsi) {
  Type_ChaineCourte12::TSerializerChaineCourteAnsi declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte12::TSerializerChaineCourteAnsi::SerialiserChaineCourteAnsi);
  TypeChaineCourte12Ansi chaine(u"é");
  EXPECT_EQ(essai::HexaDe(chaine), "01E9" + std::string(22, '0'));
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "02000000C3A9");
  TypeChaineCourte12Ansi lu{};
  essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(13)));
  EXPECT_EQ(Type_ChaineCourte12::EnChaine(lu), essai::Motif(12));
  Type_ChaineCourte12::TStringReprChaineCourteAnsi forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, u"Aé"));
  EXPECT_EQ(essai::HexaDe(lu), "0241E9" + std::string(20, '0'));
}

}  // namespace Type_ChaineCourte12Test
