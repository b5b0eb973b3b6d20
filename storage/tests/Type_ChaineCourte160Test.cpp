#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte160.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte160Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte160, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte160), 322u);
  TypeChaineCourte160 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(162), 160);
  EXPECT_EQ(chaine.FLongueur, 160);
  EXPECT_EQ(Type_ChaineCourte160::EnChaine(chaine), essai::Motif(160));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte160::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte160, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte160 chaine{};
  chaine.FLongueur = 161;
  try {
    Type_ChaineCourte160::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 161 ne peut être traitée en tant que TypeChaineCourte160");
  }
}

TEST(Type_ChaineCourte160, SerialiseurEtFormeTexte) {
  Type_ChaineCourte160::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte160::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte160 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte160 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(161))), 165);
  EXPECT_EQ(Type_ChaineCourte160::EnChaine(lu), essai::Motif(160));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 161;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte160::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(163)));
  EXPECT_EQ(lu.FLongueur, 160);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(160));
}

}  // namespace Type_ChaineCourte160Test
