#include "tables/timetable/TableTrv_JourFerie.h"

#include "tables/common/CleIndex.h"

MK_DEFINIR_CLASSE(TXiJourFerie_Base, TXiClientServeur<TypeJourFerie>, nullptr)
MK_DEFINIR_CLASSE(TXiJourFerie, TXiJourFerie_Base, nullptr)

TXiJourFerie_Base::TXiJourFerie_Base() {
  FIndexDateDebut = DeclarerIndex(true, {u"DateDebut"});
  FIndexDateFin = DeclarerIndex(true, {u"DateFin"});
}

TXiJourFerie::TXiJourFerie() = default;

uint32_t TXiJourFerie::NumeroJourFerieDeDate(TDateTime ADate) {
  // The first holiday ending on or after the date is the only one that can
  // contain it (holidays are ranges with unique ends).
  const TCleIndex cle(FIndexDateFin, {ADate});
  bool trouve = false;
  const int32_t rang = FIndexDateFin->TrouverRang(cle.Record(), cle.NbChamps(), trouve);
  const uint32_t numero = FIndexDateFin->NumeroDeRang(rang);
  if (numero == 0) return 0;
  const TypeJourFerie& jour = *static_cast<const TypeJourFerie*>(RecordDeNumero(numero));
  return ADate >= jour.DateDebut ? numero : 0;
}

bool TXiJourFerie::EstJourFerie(TDateTime ADate) { return NumeroJourFerieDeDate(ADate) != 0; }
