#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte11.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte11Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte11, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte11), 24u);
  TypeChaineCourte11 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(13), 11);
  EXPECT_EQ(chaine.FLongueur, 11);
  EXPECT_EQ(Type_ChaineCourte11::EnChaine(chaine), essai::Motif(11));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte11::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte11, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte11 chaine{};
  chaine.FLongueur = 12;
  try {
    Type_ChaineCourte11::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 12 ne peut être traitée en tant que TypeChaineCourte11");
  }
}

TEST(Type_ChaineCourte11, SerialiseurEtFormeTexte) {
  Type_ChaineCourte11::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte11::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte11 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte11 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(12))), 16);
  EXPECT_EQ(Type_ChaineCourte11::EnChaine(lu), essai::Motif(11));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 12;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte11::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(14)));
  EXPECT_EQ(lu.FLongueur, 11);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(11));
}

}  // namespace Type_ChaineCourte11Test
