#include "tables/school-life/TableTrv_AbsenceEleve.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifAbsenceEleve.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiAbsenceEleve_Base, TXiClientServeur<TypeAbsenceEleve>, nullptr)
MK_DEFINIR_CLASSE(TXiAbsenceEleve, TXiAbsenceEleve_Base, nullptr)

TXiAbsenceEleve_Base::TXiAbsenceEleve_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes,
                                           TXiMotifAbsenceEleve* AMotifs, TXiProfesseur* AProfesseurs,
                                           TXiSMSType* ASMSTypes)
    : FEleves(AEleves),
      FLettresTypes(ALettresTypes),
      FMotifs(AMotifs),
      FProfesseurs(AProfesseurs),
      FSMSTypes(ASMSTypes) {
  FIndexElevePlaceDebut = DeclarerIndex(true, {u"NumeroEleve", u"PlaceDebut"});
  FIndexPlaceFin = DeclarerIndex(false, {u"PlaceFin"});
  FIndexNumeroLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexNumeroLettreTypeEntreprise = DeclarerIndex(false, {u"NumeroLettreTypeEntreprise"});
  FIndexNumeroMotif = DeclarerIndex(false, {u"NumeroMotif"});
  FIndexNumeroProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
  FIndexNumeroSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiAbsenceEleve_Base::DeclarerReferences() {
  TXiClientServeur<TypeAbsenceEleve>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroLettreTypeEntreprise", FLettresTypes, true);
  DeclarerReference(u"NumeroMotif", FMotifs, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiAbsenceEleve::TXiAbsenceEleve(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifAbsenceEleve* AMotifs,
                                 TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes)
    : TXiAbsenceEleve_Base(AEleves, ALettresTypes, AMotifs, AProfesseurs, ASMSTypes) {}

void TXiAbsenceEleve::InitialiserArticle(TypeAbsenceEleve& AArticle) {
  TXiAbsenceEleve_Base::InitialiserArticle(AArticle);
  AArticle.HorsEtablissement = true;
}

TypeListeCardinal TXiAbsenceEleve::NumerosAbsencesDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexElevePlaceDebut, {ANumeroEleve});
}

TypeListeCardinal TXiAbsenceEleve::NumerosAbsencesDEleveEntrePlaces(uint32_t ANumeroEleve, uint32_t APlaceDebut,
                                                                     uint32_t APlaceFin) {
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, FIndexElevePlaceDebut, {ANumeroEleve});
  TypeAbsenceEleve absence;
  // The pupil's absences come by increasing PlaceDebut: the first one that
  // begins after the range ends the walk.
  while (ParcoursSuivantEtLire(parcours, absence) && absence.NumeroEleve == ANumeroEleve &&
         absence.PlaceDebut <= APlaceFin)
    if (absence.PlaceFin >= APlaceDebut) liste.Ajouter(parcours.NumeroCourant);
  return liste;
}

TypeListeCardinal TXiAbsenceEleve::NumerosAbsencesDeLettreType(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNumeroLettreType, {ANumero});
}

TypeListeCardinal TXiAbsenceEleve::NumerosAbsencesDeLettreTypeEntreprise(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNumeroLettreTypeEntreprise, {ANumero});
}

TypeListeCardinal TXiAbsenceEleve::NumerosAbsencesDeMotif(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNumeroMotif, {ANumero});
}

TypeListeCardinal TXiAbsenceEleve::NumerosAbsencesDeProfesseur(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNumeroProfesseur, {ANumero});
}

TypeListeCardinal TXiAbsenceEleve::NumerosAbsencesDeSMSType(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNumeroSMSType, {ANumero});
}

bool TXiAbsenceEleve::EstAbsenceOuverte(uint32_t ANumero) {
  TypeAbsenceEleve absence;
  LireArticle(ANumero, absence);
  return absence.PlaceFin == cPlaceFinAbsenceOuverte;
}
