#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte1.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte1Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte1, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte1), 4u);
  TypeChaineCourte1 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(3), 1);
  EXPECT_EQ(chaine.FLongueur, 1);
  EXPECT_EQ(Type_ChaineCourte1::EnChaine(chaine), essai::Motif(1));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte1::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte1, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte1 chaine{};
  chaine.FLongueur = 2;
  try {
    Type_ChaineCourte1::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 2 ne peut être traitée en tant que TypeChaineCourte1");
  }
}

TEST(Type_ChaineCourte1, SerialiseurEtFormeTexte) {
  Type_ChaineCourte1::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte1::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte1 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte1 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(2))), 6);
  EXPECT_EQ(Type_ChaineCourte1::EnChaine(lu), essai::Motif(1));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 2;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte1::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(4)));
  EXPECT_EQ(lu.FLongueur, 1);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(1));
}

}  // namespace Type_ChaineCourte1Test
