#include "tables/marks/TableTrv_NoteDEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/marks/TableTrv_Devoir.h"

MK_DEFINIR_CLASSE(TXiNoteDEleve_Base, TXiClientServeur<TypeNoteDEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiNoteDEleve, TXiNoteDEleve_Base, nullptr)

TXiNoteDEleve_Base::TXiNoteDEleve_Base(TXiDevoir* ADevoirs, TXiEleve* AEleves) : FDevoirs(ADevoirs), FEleves(AEleves) {
  FIndexDevoirEleve = DeclarerIndex(true, {u"NumeroDevoir", u"NumeroEleve"});
  FIndexEleveDevoir = DeclarerIndex(false, {u"NumeroEleve", u"NumeroDevoir"});
}

void TXiNoteDEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeNoteDEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroDevoir", FDevoirs, false);
  DeclarerReference(u"NumeroEleve", FEleves, false);
}

TXiNoteDEleve::TXiNoteDEleve(TXiDevoir* ADevoirs, TXiEleve* AEleves) : TXiNoteDEleve_Base(ADevoirs, AEleves) {}

uint32_t TXiNoteDEleve::NumeroNote(uint32_t ANumeroDevoir, uint32_t ANumeroEleve) {
  return NumeroDeCle(FIndexDevoirEleve, {ANumeroDevoir, ANumeroEleve});
}

TypeListeCardinal TXiNoteDEleve::NumerosNotesDeDevoir(uint32_t ANumeroDevoir) {
  return ListeNumerosDeCle(FIndexDevoirEleve, {ANumeroDevoir});
}

TypeListeCardinal TXiNoteDEleve::NumerosNotesDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleveDevoir, {ANumeroEleve});
}

TypeListeCardinal TXiNoteDEleve::NumerosElevesDeDevoir(uint32_t ANumeroDevoir) {
  const TypeListeCardinal notes = NumerosNotesDeDevoir(ANumeroDevoir);
  TypeListeCardinal eleves;
  for (int32_t i = 0; i < notes.Count(); ++i)
    eleves.Ajouter(static_cast<const TypeNoteDEleve*>(RecordDeNumero(notes.Element(i)))->NumeroEleve);
  return eleves;
}

TDateTime TXiNoteDEleve::DateDernierDevoirNonAbsentApres(uint32_t ANumeroEleve, TDateTime ADate) {
  TDateTime resultat = 0;
  if (FDevoirs == nullptr) return resultat;
  const TypeListeCardinal notes = NumerosNotesDEleve(ANumeroEleve);
  for (int32_t i = 0; i < notes.Count(); ++i) {
    const auto* note = static_cast<const TypeNoteDEleve*>(RecordDeNumero(notes.Element(i)));
    if (note->Note == cNoteAbsent) continue;
    const TypeDevoir* devoir = RecordSiExiste(*FDevoirs, note->NumeroDevoir);
    if (devoir == nullptr) continue;
    if (devoir->DateDevoir > ADate && devoir->DateDevoir > resultat) resultat = devoir->DateDevoir;
  }
  return resultat;
}

TDateTime TXiNoteDEleve::DateDernierDevoirDansIntervalle(uint32_t ANumeroEleve, TDateTime ADateDebut,
                                                          TDateTime ADateFin) {
  TDateTime resultat = 0;
  if (FDevoirs == nullptr) return resultat;
  const TypeListeCardinal notes = NumerosNotesDEleve(ANumeroEleve);
  for (int32_t i = 0; i < notes.Count(); ++i) {
    const auto* note = static_cast<const TypeNoteDEleve*>(RecordDeNumero(notes.Element(i)));
    // The finders never raise: a mark whose assessment is gone is skipped.
    const TypeDevoir* devoir = RecordSiExiste(*FDevoirs, note->NumeroDevoir);
    if (devoir == nullptr) continue;
    const TDateTime date = devoir->DateDevoir;
    if (date >= ADateDebut && date <= ADateFin && date >= resultat) resultat = date;
  }
  return resultat;
}
