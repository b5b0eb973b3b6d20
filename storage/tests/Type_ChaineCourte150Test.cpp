#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte150.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte150Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte150, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte150), 302u);
  TypeChaineCourte150 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(152), 150);
  EXPECT_EQ(chaine.FLongueur, 150);
  EXPECT_EQ(Type_ChaineCourte150::EnChaine(chaine), essai::Motif(150));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte150::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte150, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte150 chaine{};
  chaine.FLongueur = 151;
  try {
    Type_ChaineCourte150::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 151 ne peut être traitée en tant que TypeChaineCourte150");
  }
}

TEST(Type_ChaineCourte150, SerialiseurEtFormeTexte) {
  Type_ChaineCourte150::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte150::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte150 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte150 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(151))), 155);
  EXPECT_EQ(Type_ChaineCourte150::EnChaine(lu), essai::Motif(150));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 151;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte150::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(153)));
  EXPECT_EQ(lu.FLongueur, 150);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(150));
}

}  // namespace Type_ChaineCourte150Test
