#pragma once
// The permissions of a teacher in the sibling grade book, and those of a
// main teacher that they share with the teacher mode. Packed records
// (Booleans on one byte, numbers on four, nothing between fields): they are
// laid so inside the stored forms.
#include <cstddef>
#include <cstdint>

#include "platform/Boolean.h"
#include "platform/TypeInfo.h"

#pragma pack(push, 1)

// A main teacher's permissions.
struct TypeAutorisationProfPrincipal {
  Boolean SaisieAppGenerale;
  Boolean ModifAppAutresProfs;
  Boolean ModifPhotoEleve;
  Boolean ImpressionBulletin;
  Boolean SaisieOrientation;
  Boolean ModifierMaquetteReleve;
  Boolean AccesModeConseilDeClasse;
};
MK_TYPEINFO_RECORD(TypeAutorisationProfPrincipal,
                   MK_CHAMP(TypeAutorisationProfPrincipal, SaisieAppGenerale, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationProfPrincipal, ModifAppAutresProfs, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationProfPrincipal, ModifPhotoEleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationProfPrincipal, ImpressionBulletin, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationProfPrincipal, SaisieOrientation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationProfPrincipal, ModifierMaquetteReleve, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationProfPrincipal, AccesModeConseilDeClasse, &TypeInfo_Boolean));
static_assert(sizeof(TypeAutorisationProfPrincipal) == 7);

// Permissions in the sibling grade book.
struct TypeAutorisationTessarin {
  Boolean SaisieNotes;
  Boolean CreationSousService;
  Boolean AccesOrientation;
  Boolean AccesHistorique;
  Boolean AccesAssistantSaisie;
  Boolean AccesCorrecteurOrthographique;
  Boolean SaisirNiveauA2;
  Boolean SaisirB2i;
  TypeAutorisationProfPrincipal AutProfPrincipal;
};
MK_TYPEINFO_RECORD(TypeAutorisationTessarin, MK_CHAMP(TypeAutorisationTessarin, SaisieNotes, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationTessarin, CreationSousService, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationTessarin, AccesOrientation, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationTessarin, AccesHistorique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationTessarin, AccesAssistantSaisie, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationTessarin, AccesCorrecteurOrthographique, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationTessarin, SaisirNiveauA2, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationTessarin, SaisirB2i, &TypeInfo_Boolean),
                   MK_CHAMP(TypeAutorisationTessarin, AutProfPrincipal, &TypeInfo_TypeAutorisationProfPrincipal));
static_assert(sizeof(TypeAutorisationTessarin) == 15);
static_assert(offsetof(TypeAutorisationTessarin, AutProfPrincipal) == 8);

#pragma pack(pop)
