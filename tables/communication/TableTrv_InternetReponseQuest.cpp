#include "tables/communication/TableTrv_InternetReponseQuest.h"

#include "foundation/Domaine.h"
#include "tables/common/CleIndex.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_InternetInfosDiverses.h"

TypeEnsembleReponsesInternet ReponsesInternetDeDomaine(const TypeDomaineHebdomadaire& ADomaine) {
  TypeEnsembleReponsesInternet reponses;
  for (int i = 0; i < 7; ++i) reponses.FOctets[i] = ADomaine.Octets[i];
  return reponses;
}

MK_DEFINIR_CLASSE(TXiInternetReponseQuest_Base, TXiClientServeur<TypeInternetReponseQuest>, nullptr)
MK_DEFINIR_CLASSE(TXiInternetReponseQuest, TXiInternetReponseQuest_Base, nullptr)

TXiInternetReponseQuest_Base::TXiInternetReponseQuest_Base(TXiEleve* AEleves, TXiInternetInfosDiverses* AInfos)
    : FEleves(AEleves), FInfos(AInfos) {
  FIndexInfoEleve = DeclarerIndex(true, {u"NumeroInternetInfosDiverses", u"NumeroEleve"});
  FIndexEleveInfo = DeclarerIndex(false, {u"NumeroEleve", u"NumeroInternetInfosDiverses"});
}

void TXiInternetReponseQuest_Base::DeclarerReferences() {
  TXiClientServeur<TypeInternetReponseQuest>::DeclarerReferences();
  DeclarerReference(u"NumeroEleve", FEleves, false);
  DeclarerReference(u"NumeroInternetInfosDiverses", FInfos, false);
}

TXiInternetReponseQuest::TXiInternetReponseQuest(TXiEleve* AEleves, TXiInternetInfosDiverses* AInfos)
    : TXiInternetReponseQuest_Base(AEleves, AInfos) {}

uint32_t TXiInternetReponseQuest::NumeroReponse(uint32_t ANumeroInfo, uint32_t ANumeroEleve) {
  return NumeroDeCle(FIndexInfoEleve, {ANumeroInfo, ANumeroEleve});
}

TypeListeCardinal TXiInternetReponseQuest::NumerosReponsesDEleve(uint32_t ANumeroEleve) {
  return ListeNumerosDeCle(FIndexEleveInfo, {ANumeroEleve});
}

TypeListeCardinal TXiInternetReponseQuest::NumerosReponsesDInfo(uint32_t ANumeroInfo) {
  return ListeNumerosDeCle(FIndexInfoEleve, {ANumeroInfo});
}

bool TXiInternetReponseQuest::TryGetNumeroReponse(uint32_t ANumeroInfo, uint32_t ANumeroEleve, uint32_t& ANumero) {
  ANumero = NumeroReponse(ANumeroInfo, ANumeroEleve);
  return ArticleExiste(ANumero);
}

bool TXiInternetReponseQuest::LireReponse(uint32_t ANumeroInfo, uint32_t ANumeroEleve,
                                          TypeInternetReponseQuest& ARecord) {
  uint32_t numero = 0;
  const bool trouvee = TryGetNumeroReponse(ANumeroInfo, ANumeroEleve, numero);
  if (trouvee)
    LireArticle(numero, ARecord);
  else
    InitialiserArticle(ARecord);
  return trouvee;
}

bool TXiInternetReponseQuest::EstRepondu(uint32_t ANumeroInfo, uint32_t ANumeroEleve) {
  TypeInternetReponseQuest reponse;
  return LireReponse(ANumeroInfo, ANumeroEleve, reponse);
}
