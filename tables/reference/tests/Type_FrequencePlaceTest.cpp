// The place frequencies and their cycle.
#include "tables/types/Type_FrequencePlace.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Type_FrequencePlaceTest {

TEST(Type_FrequencePlace, Cycle) {
  const struct {
    TypeFrequencePlace frequence, suivante, precedente;
  } cas[] = {
      {TypeFrequencePlace::H, TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2},
      {TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2, TypeFrequencePlace::H},
      {TypeFrequencePlace::QZ2, TypeFrequencePlace::H, TypeFrequencePlace::QZ1},
      // A byte outside the enumeration, as a stored week kind may carry.
      {static_cast<TypeFrequencePlace>(7), TypeFrequencePlace::H, TypeFrequencePlace::QZ2},
  };
  for (const auto& k : cas) {
    EXPECT_EQ(FrequenceSuivante(k.frequence), k.suivante) << int(k.frequence);
    EXPECT_EQ(FrequencePrecedente(k.frequence), k.precedente) << int(k.frequence);
  }
}

TEST(Type_FrequencePlace, EnsembleSurUnOctet) {
  TypeChoixFrequencePlace choix{TypeFrequencePlace::H, TypeFrequencePlace::QZ2};
  EXPECT_TRUE(choix.Contient(TypeFrequencePlace::H));
  EXPECT_FALSE(choix.Contient(TypeFrequencePlace::QZ1));
  uint8_t octet;
  static_assert(sizeof(choix) == sizeof(octet));
  std::memcpy(&octet, &choix, 1);
  EXPECT_EQ(octet, 0x05);
  EXPECT_EQ(Chaine(TypeInfo_TypeFrequencePlace.Nom), u"TypeFrequencePlace");
}

}  // namespace Type_FrequencePlaceTest
