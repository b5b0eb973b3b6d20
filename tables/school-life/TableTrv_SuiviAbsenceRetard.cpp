#include "tables/school-life/TableTrv_SuiviAbsenceRetard.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiSuiviAbsenceRetard_Base, TXiClientServeur<TypeSuiviAbsenceRetard>, nullptr)
MK_DEFINIR_CLASSE(TXiSuiviAbsenceRetard, TXiSuiviAbsenceRetard_Base, nullptr)

TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base(TXiAbsenceEleve* AAbsencesEleve,
                                                       TXiAbsenceInternat* AAbsencesInternat,
                                                       TXiAbsenceRepas* AAbsencesRepas, TXiLettreType* ALettresTypes,
                                                       TXiMedia* AMedias, TXiPersonnel* APersonnels,
                                                       TXiRetard* ARetards, TXiSMSType* ASMSTypes)
    : FAbsencesEleve(AAbsencesEleve),
      FAbsencesInternat(AAbsencesInternat),
      FAbsencesRepas(AAbsencesRepas),
      FLettresTypes(ALettresTypes),
      FMedias(AMedias),
      FPersonnels(APersonnels),
      FRetards(ARetards),
      FSMSTypes(ASMSTypes) {
  FIndexElement = DeclarerIndex(
      true, {u"GenreAbsenceRetard", u"NumeroElement", u"Envoi.NumeroMedia", u"Reponse.NumeroMedia", u"NumeroLettreType",
             u"NumeroSMSType", u"Envoi.NumeroPersonnel", u"Envoi.Date", u"Envoi.Interlocuteur", u"Commentaire",
             u"Reponse.NumeroPersonnel", u"Reponse.Date", u"Reponse.Interlocuteur"});
  FIndexDateEnvoi = DeclarerIndex(false, {u"Envoi.Date"});
  FIndexLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexMediaEnvoi = DeclarerIndex(false, {u"Envoi.NumeroMedia"});
  FIndexMediaReponse = DeclarerIndex(false, {u"Reponse.NumeroMedia"});
  FIndexPersonnelEnvoi = DeclarerIndex(false, {u"Envoi.NumeroPersonnel"});
  FIndexPersonnelReponse = DeclarerIndex(false, {u"Reponse.NumeroPersonnel"});
  FIndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiSuiviAbsenceRetard_Base::DeclarerReferences() {
  TXiClientServeur<TypeSuiviAbsenceRetard>::DeclarerReferences();
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"Envoi.NumeroMedia", FMedias, true);
  DeclarerReference(u"Reponse.NumeroMedia", FMedias, true);
  DeclarerReference(u"Envoi.NumeroPersonnel", FPersonnels, true);
  DeclarerReference(u"Reponse.NumeroPersonnel", FPersonnels, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
  DeclarerReferenceParGenre(&TypeInfo_TypeGenreAbsenceRetard, false, false, u"GenreAbsenceRetard", u"NumeroElement");
}

void TXiSuiviAbsenceRetard_Base::NumerosSuivisDElement(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre,
                                                       TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexElement, {AGenre, ANumeroElement}, ANumeros);
}

void TXiSuiviAbsenceRetard_Base::NumerosSuivisDeLettreType(uint32_t ANumeroLettreType, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexLettreType, {ANumeroLettreType}, ANumeros);
}

void TXiSuiviAbsenceRetard_Base::NumerosSuivisDePersonnelEnvoi(uint32_t ANumeroPersonnel, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexPersonnelEnvoi, {ANumeroPersonnel}, ANumeros);
}

void TXiSuiviAbsenceRetard_Base::NumerosSuivisDePersonnelReponse(uint32_t ANumeroPersonnel,
                                                                 TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexPersonnelReponse, {ANumeroPersonnel}, ANumeros);
}

void TXiSuiviAbsenceRetard_Base::NumerosSuivisDeSMSType(uint32_t ANumeroSMSType, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexSMSType, {ANumeroSMSType}, ANumeros);
}

// Equal keys of a non-unique index follow ascending article numbers: the
// walk of the medium's key gives the rows in number order.
void TXiSuiviAbsenceRetard_Base::NumerosSuivisDeMediaEnvoi(uint32_t ANumeroMedia, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMediaEnvoi, {ANumeroMedia}, ANumeros);
}

void TXiSuiviAbsenceRetard_Base::NumerosSuivisDeMediaReponse(uint32_t ANumeroMedia, TCardinalDynArray& ANumeros) {
  GetNumerosDeCle(FIndexMediaReponse, {ANumeroMedia}, ANumeros);
}

bool TXiSuiviAbsenceRetard_Base::ExisteSuiviPere(uint32_t ANumeroElement, TypeGenreAbsenceRetard AGenre) {
  // The defaults of a new row make the fields after the medium the smallest
  // values: the walk starts at the element's first row without medium, if any.
  TypeSuiviAbsenceRetard sonde;
  InitialiserArticle(sonde);
  sonde.GenreAbsenceRetard = AGenre;
  sonde.NumeroElement = ANumeroElement;
  sonde.Envoi.NumeroMedia = 0;
  TParcoursIndex parcours;
  InitParcoursIndexCle(FIndexElement, sonde, 0, parcours);
  TypeSuiviAbsenceRetard suivi;
  if (!ParcoursSuivantEtLire(parcours, suivi)) return false;
  return suivi.GenreAbsenceRetard == AGenre && suivi.NumeroElement == ANumeroElement && suivi.Envoi.NumeroMedia == 0;
}

TXiSuiviAbsenceRetard::TXiSuiviAbsenceRetard(TXiAbsenceEleve* AAbsencesEleve, TXiAbsenceInternat* AAbsencesInternat,
                                             TXiAbsenceRepas* AAbsencesRepas, TXiLettreType* ALettresTypes,
                                             TXiMedia* AMedias, TXiPersonnel* APersonnels, TXiRetard* ARetards,
                                             TXiSMSType* ASMSTypes)
    : TXiSuiviAbsenceRetard_Base(AAbsencesEleve, AAbsencesInternat, AAbsencesRepas, ALettresTypes, AMedias, APersonnels,
                                 ARetards, ASMSTypes) {}

void TXiSuiviAbsenceRetard::InitialiserArticle(TypeSuiviAbsenceRetard& AArticle) {
  TXiSuiviAbsenceRetard_Base::InitialiserArticle(AArticle);
  AArticle.NumeroLettreType = 0;
  AArticle.NumeroSMSType = 0;
}
