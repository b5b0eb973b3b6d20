#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte25.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte25Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte25, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte25), 52u);
  TypeChaineCourte25 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(27), 25);
  EXPECT_EQ(chaine.FLongueur, 25);
  EXPECT_EQ(Type_ChaineCourte25::EnChaine(chaine), essai::Motif(25));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte25::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte25, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte25 chaine{};
  chaine.FLongueur = 26;
  try {
    Type_ChaineCourte25::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 26 ne peut être traitée en tant que TypeChaineCourte25");
  }
}

TEST(Type_ChaineCourte25, SerialiseurEtFormeTexte) {
  Type_ChaineCourte25::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte25::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte25 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte25 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(26))), 30);
  EXPECT_EQ(Type_ChaineCourte25::EnChaine(lu), essai::Motif(25));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 26;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte25::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(28)));
  EXPECT_EQ(lu.FLongueur, 25);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(25));
}

}  // namespace Type_ChaineCourte25Test
