#include "tables/school-life/TableTrv_Retard.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_MotifRetard.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiRetard_Base, TXiClientServeur<TypeRetard>, nullptr)
MK_DEFINIR_CLASSE(TXiRetard, TXiRetard_Base, nullptr)

TXiRetard_Base::TXiRetard_Base(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifRetard* AMotifs,
                               TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes)
    : FEleves(AEleves),
      FLettresTypes(ALettresTypes),
      FMotifs(AMotifs),
      FProfesseurs(AProfesseurs),
      FSMSTypes(ASMSTypes) {
  FIndexElevePlace = DeclarerIndex(true, {u"NumeroEleve", u"Place"});
  FIndexPlace = DeclarerIndex(false, {u"Place"});
  FIndexNumeroLettreType = DeclarerIndex(false, {u"NumeroLettreType"});
  FIndexNumeroLettreTypeEntreprise = DeclarerIndex(false, {u"NumeroLettreTypeEntreprise"});
  FIndexNumeroMotif = DeclarerIndex(false, {u"NumeroMotif"});
  FIndexNumeroProfesseur = DeclarerIndex(false, {u"NumeroProfesseur"});
  FIndexNumeroSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiRetard_Base::DeclarerReferences() {
  TXiClientServeur<TypeRetard>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLettreType", FLettresTypes, true);
  DeclarerReference(u"NumeroLettreTypeEntreprise", FLettresTypes, true);
  DeclarerReference(u"NumeroMotif", FMotifs, true);
  DeclarerReference(u"NumeroProfesseur", FProfesseurs, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiRetard::TXiRetard(TXiEleve* AEleves, TXiLettreType* ALettresTypes, TXiMotifRetard* AMotifs,
                     TXiProfesseur* AProfesseurs, TXiSMSType* ASMSTypes)
    : TXiRetard_Base(AEleves, ALettresTypes, AMotifs, AProfesseurs, ASMSTypes) {}

TypeListeCardinal TXiRetard::NumerosRetardsDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexElevePlace, {ANumeroEleve});
}

TypeListeCardinal TXiRetard::NumerosRetardsDeLettreType(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNumeroLettreType, {ANumero});
}

TypeListeCardinal TXiRetard::NumerosRetardsDeLettreTypeEntreprise(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNumeroLettreTypeEntreprise, {ANumero});
}

TypeListeCardinal TXiRetard::NumerosRetardsDeMotif(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNumeroMotif, {ANumero});
}

TypeListeCardinal TXiRetard::NumerosRetardsDeProfesseur(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNumeroProfesseur, {ANumero});
}

TypeListeCardinal TXiRetard::NumerosRetardsDeSMSType(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNumeroSMSType, {ANumero});
}

bool TXiRetard::EstMotifDispense(uint32_t ANumero) {
  TypeRetard retard;
  if (!TryLireArticle(ANumero, retard) || retard.NumeroMotif == 0) return false;
  TypeMotifRetard motif;
  return FMotifs->TryLireArticle(retard.NumeroMotif, motif) && static_cast<bool>(motif.Dispense);
}
