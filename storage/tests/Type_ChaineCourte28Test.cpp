#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "storage/common/Type_ChaineCourte28.h"
#include "storage/tests/ChaineCourteEssai.h"

namespace Type_ChaineCourte28Test {

namespace essai = ChaineCourteEssai;

TEST(Type_ChaineCourte28, TailleEtTexte) {
  EXPECT_EQ(sizeof(TypeChaineCourte28), 58u);
  TypeChaineCourte28 chaine{};
  ChaineCourte::ChaineEnChaineCourte(&chaine, essai::Motif(30), 28);
  EXPECT_EQ(chaine.FLongueur, 28);
  EXPECT_EQ(Type_ChaineCourte28::EnChaine(chaine), essai::Motif(28));
  // Characters past the length are ignored, whatever they hold.
  chaine.FLongueur = 0;
  EXPECT_EQ(Type_ChaineCourte28::EnChaine(chaine), u"");
}

TEST(Type_ChaineCourte28, LongueurAuDelaDeLaCapacite) {
  TypeChaineCourte28 chaine{};
  chaine.FLongueur = 29;
  try {
    Type_ChaineCourte28::EnChaine(chaine);
    FAIL() << "a stored length above the capacity was read";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), u"Une chaîne courte de taille 29 ne peut être traitée en tant que TypeChaineCourte28");
  }
}

TEST(Type_ChaineCourte28, TexteDepuisUneAdresse) {
  TypeChaineCourte28 chaine(essai::Motif(28));
  const void* adresse = &chaine;
  EXPECT_EQ(Type_ChaineCourte28::EnChaine(adresse), essai::Motif(28));
  chaine.FLongueur = 0xFFFF;
  EXPECT_THROW(Type_ChaineCourte28::EnChaine(adresse), Exception);
}

TEST(Type_ChaineCourte28, SerialiseurEtFormeTexte) {
  Type_ChaineCourte28::TSerializerChaineCourte declaration;
  const TSerialiseur_ serialiseur = declaration.GetSerialiseur();
  EXPECT_EQ(serialiseur, &Type_ChaineCourte28::TSerializerChaineCourte::SerialiserChaineCourte);
  TypeChaineCourte28 chaine(u"A");
  int32_t resultat = 0;
  EXPECT_EQ(essai::Ecrire(serialiseur, &chaine, resultat), "0100000041");
  EXPECT_EQ(resultat, 5);
  // A longer string read is cut to the capacity.
  TypeChaineCourte28 lu{};
  EXPECT_EQ(essai::Lire(serialiseur, &lu, essai::ChaineFormatee(essai::Motif(29))), 33);
  EXPECT_EQ(Type_ChaineCourte28::EnChaine(lu), essai::Motif(28));
  // Written through the formatter, a damaged length is refused, never read
  // past the record.
  lu.FLongueur = 29;
  EXPECT_THROW(essai::Ecrire(serialiseur, &lu, resultat), Exception);
  Type_ChaineCourte28::TStringReprChaineCourte forme;
  EXPECT_TRUE(forme.FromStrinRepr(&lu, essai::Motif(31)));
  EXPECT_EQ(lu.FLongueur, 28);
  Chaine texte;
  forme.ToStringRepr(&lu, texte);
  EXPECT_EQ(texte, essai::Motif(28));
}

}  // namespace Type_ChaineCourte28Test
