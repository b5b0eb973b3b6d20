#include "tables/school-life/TableTrv_AbsenceRepas.h"

#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiAbsenceRepas_Base, TXiClientServeur<TypeAbsenceRepas>, nullptr)
MK_DEFINIR_CLASSE(TXiAbsenceRepas, TXiAbsenceRepas_Base, nullptr)

namespace {

bool EstPrevuAuRepas(const TypeAbsenceRepas& AAbsence, TypeGenreRepasEleve AGenreRepas) {
  return AGenreRepas <= RepasSoir && AAbsence.GenreAbsenceRepas[AGenreRepas].Contient(EAR_Prevue);
}

bool EstAbsenceRepasDans(const TXiAbsenceRepas& ATable, uint32_t ANumero, TypeGenreRepasEleve AGenreRepas,
                         TypeEtatAbsenceRepas AEtat) {
  const TypeAbsenceRepas* absence = RecordSiExiste(ATable, ANumero);
  return absence != nullptr && absence->GenreAbsenceRepas[AGenreRepas].Contient(AEtat);
}

}  // namespace

TXiAbsenceRepas_Base::TXiAbsenceRepas_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FLettresTypes(ALettresTypes), FSMSTypes(ASMSTypes) {
  FIndexEleveDate = DeclarerIndex(true, {u"NumeroEleve", u"DateRepas"});
  FIndexDate = DeclarerIndex(false, {u"DateRepas"});
  FIndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceRepas_Base::DeclarerReferences() {
  TXiClientServeur<TypeAbsenceRepas>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiAbsenceRepas::TXiAbsenceRepas(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiSMSType* ASMSTypes)
    : TXiAbsenceRepas_Base(AEleves, ALettresTypes, ASMSTypes) {}

uint32_t TXiAbsenceRepas::NumeroAbsenceRepasDEleveALaDate(uint32_t ANumeroEleve, TDateTime ADate) {
  return NumeroDeCle(FIndexEleveDate, {ANumeroEleve, ADate});
}

TCardinalDynArray TXiAbsenceRepas::NumerosAbsencesRepasDEleve(uint32_t ANumeroEleve) {
  return TableauNumerosDeCle(FIndexEleveDate, {ANumeroEleve});
}

TCardinalDynArray TXiAbsenceRepas::NumerosAbsencesRepasDeLettreType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexLettreType, {ANumero});
}

TCardinalDynArray TXiAbsenceRepas::NumerosAbsencesRepasDeSMSType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexSMSType, {ANumero});
}

bool TXiAbsenceRepas::EstAbsencePrevueAuRepas(uint32_t ANumeroEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate) {
  const uint32_t numero = NumeroAbsenceRepasDEleveALaDate(ANumeroEleve, ADate);
  if (numero == 0) return false;
  return EstPrevuAuRepas(*static_cast<const TypeAbsenceRepas*>(RecordDeNumero(numero)), AGenreRepas);
}

bool TXiAbsenceRepas::EstPrevueMidi(uint32_t ANumero) {
  return EstAbsenceRepasDans(*this, ANumero, RepasMidi, EAR_Prevue);
}

bool TXiAbsenceRepas::EstPrevueSoir(uint32_t ANumero) {
  return EstAbsenceRepasDans(*this, ANumero, RepasSoir, EAR_Prevue);
}

bool TXiAbsenceRepas::EstAbsenceValidee(uint32_t ANumero) {
  return EstAbsenceRepasDans(*this, ANumero, RepasMidi, EAR_Validee) ||
         EstAbsenceRepasDans(*this, ANumero, RepasSoir, EAR_Validee);
}

TCardinalDynArray TXiAbsenceRepas::NumerosAbsencesPrevuesDEleveDepuis(uint32_t ANumeroEleve, TDateTime ADate) {
  std::vector<uint32_t> numeros;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexEleveDate, {ANumeroEleve, ADate});
  TypeAbsenceRepas absence;
  while (ParcoursSuivantEtLire(parcours, absence) && absence.NumeroEleve == ANumeroEleve)
    if (EstPrevuAuRepas(absence, RepasMidi) || EstPrevuAuRepas(absence, RepasSoir))
      numeros.push_back(parcours.NumeroCourant);
  return TCardinalDynArray(numeros.data(), static_cast<int32_t>(numeros.size()));
}

TCardinalDynArray TXiAbsenceRepas::NumerosAbsencesPrevuesDEleveDepuisPourRepas(uint32_t ANumeroEleve,
                                                                               TypeGenreRepasEleve AGenreRepas,
                                                                               TDateTime ADate) {
  std::vector<uint32_t> numeros;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexEleveDate, {ANumeroEleve, ADate});
  TypeAbsenceRepas absence;
  while (ParcoursSuivantEtLire(parcours, absence) && absence.NumeroEleve == ANumeroEleve)
    if (EstPrevuAuRepas(absence, AGenreRepas)) numeros.push_back(parcours.NumeroCourant);
  return TCardinalDynArray(numeros.data(), static_cast<int32_t>(numeros.size()));
}
