#include "reports/ExceptionImpression.h"

#include "link/MessagesAvecDelai.h"

MK_DEFINIR_CLASSE(EInterruptionImpression, Exception, nullptr)
MK_DEFINIR_CLASSE(EAucuneDonneeImpression, Exception, nullptr)
MK_DEFINIR_CLASSE(EErreurAnnonceeImpression, Exception, nullptr)
MK_DEFINIR_CLASSE(EEspaceTropRestreintImpression, Exception, nullptr)
MK_DEFINIR_CLASSE(EErreurImpression, Exception, nullptr)

namespace TExceptionImpression {

bool Traiter(const std::exception& AException) {
  namespace M = MKMessagesAvecDelai;
  if (dynamic_cast<const EInterruptionImpression*>(&AException) != nullptr) return true;
  if (dynamic_cast<const EAucuneDonneeImpression*>(&AException) != nullptr ||
      dynamic_cast<const EErreurAnnonceeImpression*>(&AException) != nullptr) {
    M::AfficherMessageNCheckBox(true, MessageException(AException), Chaine(), GBM_Information, BM_Fermer);
    return true;
  }
  if (dynamic_cast<const EEspaceTropRestreintImpression*>(&AException) != nullptr) {
    M::AfficherMessageNCheckBox(true, u"Espace trop restreint sur la page.\r\n" + MessageException(AException),
                                u"Impression impossible !", GBM_Alerte, BM_Fermer);
    return true;
  }
  return dynamic_cast<const EErreurImpression*>(&AException) != nullptr;
}

}  // namespace TExceptionImpression
