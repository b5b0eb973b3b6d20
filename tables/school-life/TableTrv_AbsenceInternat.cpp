#include "tables/school-life/TableTrv_AbsenceInternat.h"

#include <vector>

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiAbsenceInternat_Base, TXiClientServeur<TypeAbsenceInternat>, nullptr)
MK_DEFINIR_CLASSE(TXiAbsenceInternat, TXiAbsenceInternat_Base, nullptr)

TXiAbsenceInternat_Base::TXiAbsenceInternat_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes,
                                                 TXiMotifAbsenceEleve* AMotifs, TXiSMSType* ASMSTypes)
    : FEleves(AEleves), FLettresTypes(ALettresTypes), FMotifs(AMotifs), FSMSTypes(ASMSTypes) {
  FIndexEleveDebut = DeclarerIndex(true, {u"NumeroEleve", u"DateDebut"});
  FIndexEleveFin = DeclarerIndex(false, {u"NumeroEleve", u"DateFin"});
  FIndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexMotif = DeclarerIndex(false, {u"NumeroMotif"});
  FIndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceInternat_Base::DeclarerReferences() {
  TXiClientServeur<TypeAbsenceInternat>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroMotif", FMotifs, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiAbsenceInternat::TXiAbsenceInternat(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                                       TXiSMSType* ASMSTypes)
    : TXiAbsenceInternat_Base(AEleves, ALettresTypes, AMotifs, ASMSTypes) {}

TCardinalDynArray TXiAbsenceInternat::NumerosAbsencesInternatDEleve(uint32_t ANumeroEleve) {
  return TableauNumerosDeCle(FIndexEleveFin, {ANumeroEleve});
}

TCardinalDynArray TXiAbsenceInternat::NumerosAbsencesInternatDeLettreType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexLettreType, {ANumero});
}

TCardinalDynArray TXiAbsenceInternat::NumerosAbsencesInternatDeMotif(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexMotif, {ANumero});
}

TCardinalDynArray TXiAbsenceInternat::NumerosAbsencesInternatDeSMSType(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexSMSType, {ANumero});
}

TCardinalDynArray TXiAbsenceInternat::NumerosAbsencesInternatDEleveEntreDates(uint32_t ANumeroEleve,
                                                                              TDateTime ADateDebut,
                                                                              TDateTime ADateFin) {
  std::vector<uint32_t> numeros;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexEleveDebut, {ANumeroEleve});
  TypeAbsenceInternat absence;
  // Index 1 holds the pupil's absences by start: the walk ends at the first
  // one starting after the period.
  while (ParcoursSuivantEtLire(parcours, absence) && absence.NumeroEleve == ANumeroEleve &&
         absence.DateDebut <= ADateFin)
    if (absence.DateFin >= ADateDebut) numeros.push_back(parcours.NumeroCourant);
  return TCardinalDynArray(numeros.data(), static_cast<int32_t>(numeros.size()));
}
