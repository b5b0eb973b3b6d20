#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte4.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte4Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte4, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte4), 10u);
  TypeChaineCourte4 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(6), 4);
  EXPECT_EQ(chaine.FLongueur, 4);
  EXPECT_EQ(Type_ChaineCourte4::EnChaine(chaine), essai::Motif(4));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte4::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte4, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte4 chaine{};
  chaine.FLongueur = 5;
  try {
    Type_ChaineCourte4::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 5 ne peut être traitée en tant que TypeChaineCourte4");
  }
}

TEST(Type_ChaineCourte4, SerialiseurEtFormeTexte) {
  Type_ChaineCourte4::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte4::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte4 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte4 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(5))), 9);
  EXPECT_EQ(Type_ChaineCourte4::EnChaine(lu), essai::Motif(4));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 5;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte4::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(7)));
  EXPECT_EQ(lu.FLongueur, 4);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(4));
}

}  // namespace Type_ChaineCourte4Test
