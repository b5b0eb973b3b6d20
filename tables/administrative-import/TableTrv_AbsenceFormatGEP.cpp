#include "tables/administrative-import/TableTrv_AbsenceFormatGEP.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"

MK_DEFINIR_CLASSE(TXiAbsenceFormatGEP_Base, TXiClientServeur<TypeAbsenceFormatGEP>, nullptr)
MK_DEFINIR_CLASSE(TXiAbsenceFormatGEP, TXiAbsenceFormatGEP_Base, nullptr)

TXiAbsenceFormatGEP_Base::TXiAbsenceFormatGEP_Base(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifsAbsence,
                                                   TXiMotifRetard* AMotifsRetard)
    : FEleves(AEleves), FMotifsAbsence(AMotifsAbsence), FMotifsRetard(AMotifsRetard) {
  FIndexGenreEleveDebut = DeclarerIndex(false, {u"Genre", u"NumeroEleve", u"DateHeureDebut"});
  FIndexGenreEleveFin = DeclarerIndex(false, {u"Genre", u"NumeroEleve", u"DateHeureFin"});
  FIndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
  FIndexEleve = DeclarerIndex(false, {u"NumeroEleve"});
  FIndexGenreMotif = DeclarerIndex(false, {u"Genre", u"NumeroMotif"});
}

void TXiAbsenceFormatGEP_Base::DeclarerReferences() {
  TXiClientServeur<TypeAbsenceFormatGEP>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreAbsence, false, true, u"Genre", u"NumeroMotif");
}

TXiAbsenceFormatGEP::TXiAbsenceFormatGEP(TXiEleve* AEleves, TXiMotifAbsenceEleve* AMotifsAbsence,
                                         TXiMotifRetard* AMotifsRetard)
    : TXiAbsenceFormatGEP_Base(AEleves, AMotifsAbsence, AMotifsRetard) {}

TypeListeCardinal TXiAbsenceFormatGEP::NumerosAbsencesDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleve, {ANumeroEleve});
}

TypeListeCardinal TXiAbsenceFormatGEP::NumerosAbsencesDeMotif(uint32_t ANumeroMotif, TypeGenreAbsence AGenre) {
  TypeListeCardinal resultat;
  for (const uint32_t numero : TableauNumerosDeCle(FIndexMotif, {ANumeroMotif}))
    if (static_cast<const TypeAbsenceFormatGEP*>(RecordDeNumero(numero))->Genre == AGenre) resultat.Ajouter(numero);
  return resultat;
}

uint32_t TXiAbsenceFormatGEP::NbAbsences() const {
  // Every row of the kind is in the first index, which leads with the kind.
  return static_cast<uint32_t>(NbArticlesDeCle(FIndexGenreEleveDebut, {T_Absence}));
}
