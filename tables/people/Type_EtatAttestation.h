#pragma once
// The state of a pupil's certificate and its label, and the one-byte summary
// of his two road-safety certificates.
#include <cstdint>

#include "platform/Texte.h"
#include "platform/TypeInfo.h"

// One byte.
enum TypeEtatAttestation : uint8_t { ATT_NonRempli, ATT_Delivree, ATT_NonDelivree };
MK_TYPEINFO_ENUMERATION(TypeEtatAttestation, u"ATT_NonRempli", u"ATT_Delivree", u"ATT_NonDelivree");
static_assert(sizeof(TypeEtatAttestation) == 1);

// The one-byte summary of the two ASSR attestations.
enum class TypeNiveauASSR : uint8_t { ASSR_Aucun, ASSR_Niveau1, ASSR_Niveau2, ASSR_Tous };
MK_TYPEINFO_ENUMERATION(TypeNiveauASSR, u"ASSR_Aucun", u"ASSR_Niveau1", u"ASSR_Niveau2", u"ASSR_Tous");

// "Délivrée", "Non délivrée"; "Non renseigné" for ATT_NonRempli and for any
// other byte.
Chaine StrEtatAttestation(TypeEtatAttestation AEtat);
