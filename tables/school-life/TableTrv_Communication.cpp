#include "tables/school-life/TableTrv_Communication.h"

#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_DEFINIR_CLASSE(TXiCommunication_Base, TXiClientServeur<TypeCommunication>, nullptr)
MK_DEFINIR_CLASSE(TXiCommunication, TXiCommunication_Base, nullptr)

TXiCommunication_Base::TXiCommunication_Base(TXiEleve* AEleves, TXiLettreEnvoyee* ALettresEnvoyees, TXiMedia* AMedias,
                                             TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes)
    : FEleves(AEleves),
      FLettresEnvoyees(ALettresEnvoyees),
      FMedias(AMedias),
      FPersonnels(APersonnels),
      FSMSTypes(ASMSTypes) {
  FIndexDate = DeclarerIndex(false, {u"Date"});
  FIndexEleveDate = DeclarerIndex(false, {u"NumeroEleve", u"Date"});
  FIndexEleveLettreEnvoyeeDate = DeclarerIndex(false, {u"NumeroEleve", u"NumeroLettreEnvoyee", u"Date"});
  FIndexLettreEnvoyee = DeclarerIndex(false, {u"NumeroLettreEnvoyee"});
  FIndexMedia = DeclarerIndex(false, {u"NumeroMedia"});
  FIndexPersonnel = DeclarerIndex(false, {u"NumeroPersonnel"});
  FIndexSMSType = DeclarerIndex(false, {u"NumeroSMSType"});
}

void TXiCommunication_Base::DeclarerReferences() {
  TXiClientServeur<TypeCommunication>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroLettreEnvoyee", FLettresEnvoyees, true);
  DeclarerReference(u"NumeroMedia", FMedias, true);
  DeclarerReference(u"NumeroPersonnel", FPersonnels, true);
  DeclarerReference(u"NumeroSMSType", FSMSTypes, true);
}

TXiCommunication::TXiCommunication(TXiEleve* AEleves, TXiLettreEnvoyee* ALettresEnvoyees, TXiMedia* AMedias,
                                   TXiPersonnel* APersonnels, TXiSMSType* ASMSTypes)
    : TXiCommunication_Base(AEleves, ALettresEnvoyees, AMedias, APersonnels, ASMSTypes) {}

TCardinalDynArray TXiCommunication::NumerosCommunicationsDEleve(uint32_t ANumeroEleve) {
  return TableauNumerosDeCle(FIndexEleveLettreEnvoyeeDate, {ANumeroEleve});
}

TCardinalDynArray TXiCommunication::NumerosCommunicationsDeLettreEnvoyee(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexLettreEnvoyee, {ANumero});
}

TCardinalDynArray TXiCommunication::NumerosCommunicationsDeMedia(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexMedia, {ANumero});
}

TCardinalDynArray TXiCommunication::NumerosCommunicationsDePersonnel(uint32_t ANumero) {
  return TableauNumerosDeCle(FIndexPersonnel, {ANumero});
}

bool TXiCommunication::EstMediaHorsEnvoi(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return false;
  TypeMedia media;
  if (!FMedias->TryLireArticle(static_cast<const TypeCommunication*>(RecordDeNumero(ANumero))->NumeroMedia, media))
    return false;
  return !media.Envoi;
}
