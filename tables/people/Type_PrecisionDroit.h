#pragma once
// The kinds of the precisions of rights: which right (weekly room booking,
// course deletion), who holds it (a user group, a user, a teacher profile, a
// teacher) and what it applies to (a course, a room). Each holder and target
// kind designates the table that the school base associates with it.
#include <cstdint>

#include "platform/TypeInfo.h"

enum TypeGenrePrecisionDroit : uint8_t { GPD_ReservationSalleHebdo, GPD_SuppressionCours };
MK_TYPEINFO_ENUMERATION(TypeGenrePrecisionDroit, u"GPD_ReservationSalleHebdo", u"GPD_SuppressionCours");

enum TypeGenrePrecisionDroitPour : uint8_t {
  GPDP_GroupeUtilisateur,  // TXiCopieGroupeUtilisateur
  GPDP_Utilisateur,        // TXiCopieUtilisateur
  GPDP_ProfilProfesseur,   // TXiAutorisationProfesseur
  GPDP_Professeur          // TXiProfesseur
};
MK_TYPEINFO_ENUMERATION(TypeGenrePrecisionDroitPour, u"GPDP_GroupeUtilisateur", u"GPDP_Utilisateur",
                        u"GPDP_ProfilProfesseur", u"GPDP_Professeur");

enum TypeGenrePrecisionDroitSur : uint8_t {
  GPDS_Cours,  // TXiCours
  GPDS_Salle   // TXiSalle
};
MK_TYPEINFO_ENUMERATION(TypeGenrePrecisionDroitSur, u"GPDS_Cours", u"GPDS_Salle");
