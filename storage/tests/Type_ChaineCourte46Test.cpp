#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte46.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte46Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte46, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte46), 94u);
  TypeChaineCourte46 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(48), 46);
  EXPECT_EQ(chaine.FLongueur, 46);
  EXPECT_EQ(Type_ChaineCourte46::EnChaine(chaine), essai::Motif(46));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte46::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte46, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte46 chaine{};
  chaine.FLongueur = 47;
  try {
    Type_ChaineCourte46::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 47 ne peut être traitée en tant que TypeChaineCourte46");
  }
}

TEST(Type_ChaineCourte46, SerialiseurEtFormeTexte) {
  Type_ChaineCourte46::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte46::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte46 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte46 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(47))), 51);
  EXPECT_EQ(Type_ChaineCourte46::EnChaine(lu), essai::Motif(46));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 47;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte46::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(49)));
  EXPECT_EQ(lu.FLongueur, 46);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(46));
}

}  // namespace Type_ChaineCourte46Test
