#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte15.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte15Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte15, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte15), 32u);
  TypeChaineCourte15 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(17), 15);
  EXPECT_EQ(chaine.FLongueur, 15);
  EXPECT_EQ(Type_ChaineCourte15::EnChaine(chaine), essai::Motif(15));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte15::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte15, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte15 chaine{};
  chaine.FLongueur = 16;
  try {
    Type_ChaineCourte15::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 16 ne peut être traitée en tant que TypeChaineCourte15");
  }
}

TEST(Type_ChaineCourte15, SerialiseurEtFormeTexte) {
  Type_ChaineCourte15::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte15::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte15 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte15 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(16))), 20);
  EXPECT_EQ(Type_ChaineCourte15::EnChaine(lu), essai::Motif(15));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 16;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte15::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(18)));
  EXPECT_EQ(lu.FLongueur, 15);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(15));
}

}  // namespace Type_ChaineCourte15Test
