#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte127.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte127Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte127, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte127), 256u);
  TypeChaineCourte127 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(129), 127);
  EXPECT_EQ(chaine.FLongueur, 127);
  EXPECT_EQ(Type_ChaineCourte127::EnChaine(chaine), essai::Motif(127));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte127::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte127, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte127 chaine{};
  chaine.FLongueur = 128;
  try {
    Type_ChaineCourte127::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 128 ne peut être traitée en tant que TypeChaineCourte127");
  }
}

TEST(Type_ChaineCourte127, SerialiseurEtFormeTexte) {
  Type_ChaineCourte127::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte127::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte127 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte127 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(128))), 132);
  EXPECT_EQ(Type_ChaineCourte127::EnChaine(lu), essai::Motif(127));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 128;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte127::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(130)));
  EXPECT_EQ(lu.FLongueur, 127);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(127));
}

}  // namespace Type_ChaineCourte127Test
