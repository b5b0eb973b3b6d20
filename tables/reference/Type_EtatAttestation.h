#pragma once
// The state of a pupil's certificate and its label.
#include <cstdint>

#include "platform/Texte.h"
#include "platform/TypeInfo.h"

// One byte.
enum TypeEtatAttestation : uint8_t { ATT_NonRempli, ATT_Delivree, ATT_NonDelivree };
MK_TYPEINFO_ENUMERATION(TypeEtatAttestation, u"ATT_NonRempli", u"ATT_Delivree", u"ATT_NonDelivree");
static_assert(sizeof(TypeEtatAttestation) == 1);

// "Délivrée", "Non délivrée"; "Non renseigné" for ATT_NonRempli and for any
// other byte.
Chaine StrEtatAttestation(TypeEtatAttestation AEtat);
