// Stored record declarations that disagree with themselves, one per case:
// the build compiles this file once per case and expects the compiler to
// refuse it with the case's message (CMakeLists.txt, "ChampsStockes.refus").
// Without a case the file holds the sound declaration, and must compile: the
// refusals are then the cases' own, not a missing include.
#include <cstdint>

#include "storage/common/ChampsStockes.h"

#if defined(CAS_TYPEINFO_AUTRE_TAILLE)
// The field is declared on 2 bytes, its type information says 4.
#define MK_CHAMPS_TypeNetRefus(CHAMP)               \
  CHAMP(uint16_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRefus, 8);
#elif defined(CAS_CHAMP_OUBLIE)
// The documented layout has a third field of 4 bytes that the list forgot.
#define MK_CHAMPS_TypeNetRefus(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRefus, 12);
#elif defined(CAS_CHAMP_OUBLIE_COMPACT)
#define MK_CHAMPS_TypeNetRefus(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRefus, 9);
#elif defined(CAS_NON_DECRIT_PAR_CHAMP)
// A record written field by field would never store a field left out of its
// type information.
#define MK_CHAMPS_TypeNetRefus(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint8_t[4], Alignement, nullptr, NonDecrit) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRefus, 8);
#elif defined(CAS_DEUX_APLATIS)
// Each held record's fields would need their own offset: one at most.
#define MK_CHAMPS_TypeNetRefusLien(CHAMP)       \
  CHAMP(uint16_t, Nature, &TypeInfo_Word, Main) \
  CHAMP(Chaine, Adresse, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRefusLien, 6);
#define MK_CHAMPS_TypeNetRefus(CHAMP)            \
  CHAMP(TypeNetRefusLien, Lien, nullptr, Aplati) \
  CHAMP(TypeNetRefusLien, Autre, nullptr, Aplati)
MK_ENREGISTREMENT_STOCKE(TypeNetRefus, 12);
#elif defined(CAS_CONVERSION_INCONNUE)
#define MK_CHAMPS_TypeNetRefus(CHAMP)              \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copy) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRefus, 8);
struct TypeArticleRefus {
  uint32_t Ident;
  Chaine Nom;
};
MK_COPIES_STOCKEES_LECTURE(TypeNetRefus, TypeArticleRefus);
inline void ConvertirRefus(const TypeNetRefus& ANet, TypeArticleRefus& AArticle) {
  CopierChampsDepuisNet(ANet, AArticle);
}
#else
#define MK_CHAMPS_TypeNetRefus(CHAMP)               \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(Chaine, Nom, &TypeInfo_String, Copie)
MK_ENREGISTREMENT_STOCKE(TypeNetRefus, 8);
#define MK_CHAMPS_TypeNetRefusCompact(CHAMP)        \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRefusCompact, 5);
#define MK_CHAMPS_TypeNetRefusBrut(CHAMP)           \
  CHAMP(uint8_t, Genre, &TypeInfo_Byte, Copie)      \
  CHAMP(uint8_t[3], Alignement, nullptr, NonDecrit) \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie)
MK_ENREGISTREMENT_STOCKE_COMPACT(TypeNetRefusBrut, 8);
#define MK_CHAMPS_TypeNetRefusLien(CHAMP)       \
  CHAMP(uint16_t, Nature, &TypeInfo_Word, Main) \
  CHAMP(Chaine, Adresse, &TypeInfo_String, Main)
MK_ENREGISTREMENT_STOCKE(TypeNetRefusLien, 6);
#define MK_CHAMPS_TypeNetRefusAvecLien(CHAMP)       \
  CHAMP(uint32_t, Ident, &TypeInfo_Cardinal, Copie) \
  CHAMP(TypeNetRefusLien, Lien, nullptr, Aplati)
MK_ENREGISTREMENT_STOCKE(TypeNetRefusAvecLien, 10);
struct TypeArticleRefus {
  uint32_t Ident;
  Chaine Nom;
};
MK_COPIES_STOCKEES_LECTURE(TypeNetRefus, TypeArticleRefus);
inline void ConvertirRefus(const TypeNetRefus& ANet, TypeArticleRefus& AArticle) {
  CopierChampsDepuisNet(ANet, AArticle);
}
#endif
