#include "tables/types/Type_FrequencePlace.h"

TypeFrequencePlace FrequenceSuivante(TypeFrequencePlace AFrequence) {
  switch (AFrequence) {
    case TypeFrequencePlace::H:
      return TypeFrequencePlace::QZ1;
    case TypeFrequencePlace::QZ1:
      return TypeFrequencePlace::QZ2;
    default:
      return TypeFrequencePlace::H;
  }
}

TypeFrequencePlace FrequencePrecedente(TypeFrequencePlace AFrequence) {
  switch (AFrequence) {
    case TypeFrequencePlace::QZ1:
      return TypeFrequencePlace::H;
    case TypeFrequencePlace::QZ2:
      return TypeFrequencePlace::QZ1;
    default:
      return TypeFrequencePlace::QZ2;
  }
}
