#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte80.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte80Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte80, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte80), 162u);
  TypeChaineCourte80 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(82), 80);
  EXPECT_EQ(chaine.FLongueur, 80);
  EXPECT_EQ(Type_ChaineCourte80::EnChaine(chaine), essai::Motif(80));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte80::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte80, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte80 chaine{};
  chaine.FLongueur = 81;
  try {
    Type_ChaineCourte80::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 81 ne peut être traitée en tant que TypeChaineCourte80");
  }
}

TEST(Type_ChaineCourte80, SerialiseurEtFormeTexte) {
  Type_ChaineCourte80::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte80::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte80 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte80 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(81))), 85);
  EXPECT_EQ(Type_ChaineCourte80::EnChaine(lu), essai::Motif(80));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 81;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte80::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(83)));
  EXPECT_EQ(lu.FLongueur, 80);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(80));
}

TEST(Type_ChaineCourte80, TexteDeLaFormeAnsi) {
  EXPECT_EQ(sizeof(TypeChaineCourte80Ansi), 81u);
  TypeChaineCourte80Ansi chaine{};
  chaine.FLongueur = 1;
  chaine.FCaracteres[0] = '\xE9';
  EXPECT_EQ(Type_ChaineCourte80::EnChaine(chaine), u"é");
  chaine.FLongueur = 81;
  try {
    Type_ChaineCourte80::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"Une chaîne courte ANSI de taille 81 ne peut être traitée en tant que TypeChaineCourte80Ansi");
  }
}

TEST(Type_ChaineCourte80, SerialiseurEtFormeTexteAnsi) {
  Type_ChaineCourte80::TSerializerChaineCourteAnsi declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte80::TSerializerChaineCourteAnsi::SerialiserChaineCourteAnsi);
  TypeChaineCourte80Ansi chaine(u"é");
  EXPECT_EQ(essai::HexaDe(chaine), "01E9" + std::string(158, '0'));
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "02000000C3A9");
  TypeChaineCourte80Ansi lu{};
  essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(81)));
  EXPECT_EQ(Type_ChaineCourte80::EnChaine(lu), essai::Motif(80));
  Type_ChaineCourte80::TStringReprChaineCourteAnsi forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, u"Aé"));
  EXPECT_EQ(essai::HexaDe(lu), "0241E9" + std::string(156, '0'));
}

}  // namespace Type_ChaineCourte80Test
