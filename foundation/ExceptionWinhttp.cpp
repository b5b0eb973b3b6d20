#include "foundation/ExceptionWinhttp.h"

#include "foundation/RessourcesFondation.h"
#include "platform/Format.h"
#include "platform/RequetesHttp.h"

MK_DEFINIR_CLASSE(EExceptionWinhttp, Exception, nullptr)

namespace {

Chaine TexteErreur(uint32_t ACode) {
  Chaine texte;
  if (MessageErreurHttp(ACode, texte)) return texte;
  switch (ACode) {
    case 12153: return LoadResString(rsEnteteHttpInvalide);
    case 12178: return LoadResString(rsAucunProxyLocalise);
    case 12185: return LoadResString(rsCertificatClientSansCle);
    case 12186: return LoadResString(rsCertificatClientSansPrivilege);
    default: return LoadResString(rsErreurNonPrecisee);
  }
}

Chaine MessageWinhttp(uint32_t ACode) {
  if (ACode == 0) return LoadResString(rsEchecRequeteHttp);
  return Format(LoadResString(rsEchecRequeteHttpCode), {ACode, TexteErreur(ACode)});
}

}  // namespace

EExceptionWinhttp::EExceptionWinhttp(uint32_t ACode) : Exception(MessageWinhttp(ACode)), FCode(ACode) {}
