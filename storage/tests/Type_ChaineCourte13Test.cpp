#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte13.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte13Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte13, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte13), 28u);
  TypeChaineCourte13 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(15), 13);
  EXPECT_EQ(chaine.FLongueur, 13);
  EXPECT_EQ(Type_ChaineCourte13::EnChaine(chaine), essai::Motif(13));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte13::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte13, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte13 chaine{};
  chaine.FLongueur = 14;
  try {
    Type_ChaineCourte13::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 14 ne peut être traitée en tant que TypeChaineCourte13");
  }
}

TEST(Type_ChaineCourte13, SerialiseurEtFormeTexte) {
  Type_ChaineCourte13::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte13::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte13 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte13 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(14))), 18);
  EXPECT_EQ(Type_ChaineCourte13::EnChaine(lu), essai::Motif(13));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 14;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte13::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(16)));
  EXPECT_EQ(lu.FLongueur, 13);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(13));
}

}  // namespace Type_ChaineCourte13Test
