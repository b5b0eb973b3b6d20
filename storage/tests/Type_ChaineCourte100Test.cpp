#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte100.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte100Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte100, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte100), 202u);
  TypeChaineCourte100 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(102), 100);
  EXPECT_EQ(chaine.FLongueur, 100);
  EXPECT_EQ(Type_ChaineCourte100::EnChaine(chaine), essai::Motif(100));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte100::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte100, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte100 chaine{};
  chaine.FLongueur = 101;
  try {
    Type_ChaineCourte100::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 101 ne peut être traitée en tant que TypeChaineCourte100");
  }
}

TEST(Type_ChaineCourte100, SerialiseurEtFormeTexte) {
  Type_ChaineCourte100::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte100::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte100 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte100 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(101))), 105);
  EXPECT_EQ(Type_ChaineCourte100::EnChaine(lu), essai::Motif(100));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 101;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte100::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(103)));
  EXPECT_EQ(lu.FLongueur, 100);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(100));
}

}  // namespace Type_ChaineCourte100Test
