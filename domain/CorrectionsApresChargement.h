#pragma once
// The fixed sequence of corrections that brings a school base just read up
// to what the program expects, and its entry, which the product's
// client-server base calls after reading (storage/
// CorrectionsApresChargementBase.h). Some corrections convert the data of
// an older version, others run only while the base is being converted; the
// program-wide extraction criteria are recomputed at the end. Every change
// goes through the services of the current base; a refused change is
// traced with its text ("DebugME") and the corrections go on. Main thread
// only, during the reading of a base.
#include <cstdint>

#include "platform/TableauDynamique.h"

class IProgression;
class TNetBase;
struct TypeVersion;

namespace CorrectionsApresChargement {

// What a correction of the sequence receives besides the current base.
enum class TypeArgumentsCorrection : uint8_t { Aucun, Version, VersionEtNetBase };

struct TCorrectionApresChargement {
  const char16_t* Nom;
  TypeArgumentsCorrection Arguments;
  void (*Executer)(const TypeVersion& AVersion, TNetBase* ANetBase);
};

// The corrections of the sequence, in their order.
TOpenArray<TCorrectionApresChargement> Corrections();

// The program-wide criteria the sequence recomputes after the corrections.
struct TRecalculCriteres {
  const char16_t* Nom;
  void (*Executer)();
};

// In their order: pupils and letters, sanctions, the selection criteria,
// the criteria of the base, homework.
TOpenArray<TRecalculCriteres> RecalculsCriteres();

// With a progress object, the wait screen "Contrôle des fichiers" (closed
// at the end whatever happens); the sequence; the punishments' extraction
// criteria reset; then the placeholder teacher's grade-book password made
// that of the users base's current user when it differs (nothing without a
// current user).
void Executer(const TypeVersion& AVersion, TNetBase* ANetBase, IProgression* AProgression);
// The corrections in their order, then the criteria recomputed in theirs.
void Sequence(const TypeVersion& AVersion, TNetBase* ANetBase);
// Below version 12: every credential, then every contact-details row, that
// no article refers to, deleted.
void SupprimerFichesOrphelines(const TypeVersion& AVersion);
// The password step of Executer alone.
void CorrigerMotDePasseProfesseurBidon();

// Registers the entry for the product's client-server base.
void Declarer();

}  // namespace CorrectionsApresChargement

// The corrections of five tables, each over the table in its main order
// with its cursor saved and restored (but the meal-food walk, which leaves
// the cursor where it ends), each deletion a client operation on the
// article under the cursor.
namespace TraitementsTrv_CahierDeTexte {
// While converting: the entries of no course, in one array deletion with
// their external files.
void CorrigerApresChargement();
}  // namespace TraitementsTrv_CahierDeTexte

namespace TraitementsTrv_InternetRelationRepasAliment {
// Below 10.0.0.8: the relations without meal or without food.
void CorrigerApresChargement(const TypeVersion& AVersion);
}  // namespace TraitementsTrv_InternetRelationRepasAliment

namespace TraitementsTrv_RelationEtablissementLV1 {
// While converting: the relations without first language.
void CorrigerApresChargement();
}  // namespace TraitementsTrv_RelationEtablissementLV1

namespace TraitementsTrv_RelationOrientationEtablissement {
// While converting: the relations without establishment.
void CorrigerApresChargement();
}  // namespace TraitementsTrv_RelationOrientationEtablissement

namespace TraitementsTrv_RelationSpecialiteOption {
// While converting: the relations without speciality or without option.
void CorrigerApresChargement();
}  // namespace TraitementsTrv_RelationSpecialiteOption
