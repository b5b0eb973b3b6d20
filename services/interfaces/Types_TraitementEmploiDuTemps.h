#pragma once
// The refusals that the timetable operations of the course services return:
// a refusal set holds one bit per code, a multiple refusal a list of (code,
// count) entries. The codes keep their order: their rank travels. The
// helpers that merge them are the domain's (domain/Types_TraitementEmploiDuTemps.h).
#include <cstdint>

#include "platform/Ensemble.h"
#include "platform/TableauDynamique.h"
#include "platform/TypeInfo.h"

enum TypeCodeRefus : uint8_t {
  CODE_REFUS_OK,
  CODE_REFUS_COURS_INEXISTANT,
  CODE_REFUS_COURS_CLOTURE,
  CODE_REFUS_COURS_VERROUILLE,
  CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE,
  CODE_REFUS_COURS_FILS,
  CODE_REFUS_COURS_NON_PERE,
  CODE_REFUS_COURS_NON_PLACE,
  CODE_REFUS_COURS_PLACE,
  CODE_REFUS_REFERENCE_INVALIDE,
  CODE_REFUS_COURS_NON_SIMPLE,
  CODE_REFUS_CORRECTION_REFERENCEMENT,
  CODE_REFUS_SUPERPOSITION,
  CODE_REFUS_CONDITIONS_SPECIFIQUES,
  CODE_REFUS_PLACEMENT_INVALIDE,
  CODE_REFUS_COENSEIGNEMENT,
  CODE_REFUS_MULTIPLICITE,
  CODE_REFUS_DOMAINE_INVALIDE,
  CODE_REFUS_CALENDRIER_INCOMPATIBLE,
  CODE_REFUS_SUPERPOSITION_MEME_COURS,
  CODE_REFUS_GROUPE_INVALIDE,
  CODE_REFUS_TRANSACTION,
  CODE_REFUS_CORRECTION_FILS,
  CODE_REFUS_GROUPE_INDIVISIBLE,
  CODE_REFUS_PARTIEL,
  CODE_REFUS_OPERATION_COMPOSANTE,
  CODE_REFUS_STATUS_COURS,
  CODE_REFUS_FRACTIONNEMENT,
  CODE_REFUS_TROP_AGENCEMENTS,
  CODE_REFUS_FAIRE_PLACE_SUBSTITUT,
  CODE_REFUS_GAEV_INCOMPATIBLE,
  CODE_REFUS_ANORMAL,
  CODE_REFUS_EXCEPTION,
  CODE_REFUS_NON_IMPLEMENTE
};
inline constexpr int cNombreCodesRefus = 34;
static_assert(CODE_REFUS_NON_IMPLEMENTE + 1 == cNombreCodesRefus);

// The highest code a refusal set or a multiple refusal may carry: the sets
// keep room for codes the peer may know beyond ours.
inline constexpr int cCodeRefusMax = 39;
using TypeRefus = TEnsemble<uint8_t, 0, cCodeRefusMax>;
// Its bytes travel as they are; the elements are codes, not all named here.
MK_TYPEINFO_ENSEMBLE(TypeRefus, nullptr);

struct TypeEntreeRefus {
  uint8_t Code;  // a TypeCodeRefus
  int32_t Nombre;
};
MK_TYPEINFO_RECORD(TypeEntreeRefus, MK_CHAMP(TypeEntreeRefus, Code, &TypeInfo_Byte),
                   MK_CHAMP(TypeEntreeRefus, Nombre, &TypeInfo_Integer));
using TypeRefusMultiple = TDynArray<TypeEntreeRefus>;
MK_TYPEINFO_TABLEAU_DYNAMIQUE(TypeRefusMultiple, &TypeInfo_TypeEntreeRefus);

// The courses and conditions that keep a placement from succeeding.
struct TypeResultatPlacement {
  TDynArray<uint32_t> CousinsGenants;
  TDynArray<uint32_t> ConditionsBloquantes;
  TypeRefus Refus;
};
