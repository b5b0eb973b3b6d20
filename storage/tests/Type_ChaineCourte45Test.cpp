#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte45.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte45Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte45, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte45), 92u);
  TypeChaineCourte45 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(47), 45);
  EXPECT_EQ(chaine.FLongueur, 45);
  EXPECT_EQ(Type_ChaineCourte45::EnChaine(chaine), essai::Motif(45));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte45::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte45, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte45 chaine{};
  chaine.FLongueur = 46;
  try {
    Type_ChaineCourte45::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 46 ne peut être traitée en tant que TypeChaineCourte45");
  }
}

TEST(Type_ChaineCourte45, SerialiseurEtFormeTexte) {
  Type_ChaineCourte45::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte45::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte45 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte45 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(46))), 50);
  EXPECT_EQ(Type_ChaineCourte45::EnChaine(lu), essai::Motif(45));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 46;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte45::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(48)));
  EXPECT_EQ(lu.FLongueur, 45);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(45));
}

}  // namespace Type_ChaineCourte45Test
