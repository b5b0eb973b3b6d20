#include "foundation/FactoryGUID.h"

MK_DEFINIR_CLASSE(TMKFactoryGUID, TClasseNonInstanciable, nullptr)

TGUID TMKFactoryGUID::CreateTGUID() { return NouveauGUID(); }

Chaine TMKFactoryGUID::CreateGUID() { return GUIDToString(CreateTGUID()); }

Chaine TMKFactoryGUID::CreateGUIDHexa() {
  static constexpr char16_t kChiffres[] = u"0123456789ABCDEF";
  uint8_t octets[16];
  GUIDVersOctets(CreateTGUID(), octets);
  Chaine resultat;
  resultat.reserve(32);
  for (uint8_t octet : octets) {
    resultat += kChiffres[octet >> 4];
    resultat += kChiffres[octet & 0xF];
  }
  return resultat;
}
