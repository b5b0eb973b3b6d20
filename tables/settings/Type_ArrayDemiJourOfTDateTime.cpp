#include "tables/settings/Type_ArrayDemiJourOfTDateTime.h"

#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_OBJET_SERIALISABLE(TArrayDemiJourOfTDateTime, TObjetSerialisable)

namespace {

size_t IndiceDemiJournee(TypeDemiJournee ADemiJournee) {
  if (ADemiJournee > TypeDemiJournee::ApresMidi)
    throw ERangeError(
        Format(LoadResString(rsDEPDemiJourneeIncorrecte), {static_cast<long long>(ADemiJournee)}));
  return static_cast<size_t>(ADemiJournee);
}

}  // namespace

bool TArrayDemiJourOfTDateTime::Modifier(TypeDemiJournee ADemiJournee, bool AAjouter, TDateTime ADate) {
  TypeEnsembleDateTime& jours = FJours[IndiceDemiJournee(ADemiJournee)];
  return AAjouter ? jours.Ajouter(ADate) : jours.Enlever(ADate);
}

void TArrayDemiJourOfTDateTime::Assigner(const TArrayDemiJourOfTDateTime& ASource) {
  if (&ASource == this) return;
  FJours = ASource.FJours;
}

const TypeEnsembleDateTime& TArrayDemiJourOfTDateTime::Jours(TypeDemiJournee ADemiJournee) const {
  return FJours[IndiceDemiJournee(ADemiJournee)];
}

void TArrayDemiJourOfTDateTime::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  for (const TypeEnsembleDateTime& jours : FJours) {
    AFormatter->WriteLongInt(jours.Count());
    for (int32_t i = 0; i < jours.Count(); ++i) AFormatter->WriteDouble(jours.Element(i));
  }
}

void TArrayDemiJourOfTDateTime::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  try {
    for (TypeEnsembleDateTime& jours : FJours) {
      jours.Vider();
      int32_t nombre = 0;
      ExigerLecture(AFormatter->ReadLongInt(nombre));
      // A date takes eight bytes.
      VerifierNombreElementsLu(AFormatter, nombre, 8);
      for (int32_t i = 0; i < nombre; ++i) {
        double date = 0;
        ExigerLecture(AFormatter->ReadDouble(date));
        jours.Ajouter(date);
      }
    }
  } catch (...) {
    // Never half a set of closure days: the survey would count them.
    for (TypeEnsembleDateTime& jours : FJours) jours.Vider();
    throw;
  }
}

void DeclarerArrayDemiJourOfTDateTime() { TArrayDemiJourOfTDateTime::GetMetaInfoClasse(); }
