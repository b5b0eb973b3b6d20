#pragma once
// IJvSvcWPageImpl: the operations of the first-page web service (see
// JvSvcWPage.h). Each one reads the partner's identifier with the
// web-service password of the ENT settings, checks the interleaved random
// text, creates a connection token for the user when his kind of space is
// published for the ENT, and answers the first page interleaved with the
// partner's random text and enciphered. A wrong identifier or password
// never raises: it gives an error page, enciphered like a success. Main
// thread only.
#include <cstdint>

#include "foundation/Soap.h"
#include "platform/Texte.h"

struct TParametresMarquageXITI;

class IJvSvcWPageImpl : public TInvocableSoap {
 public:
  Chaine GetPremierePageProfesseur(const Chaine& AIdentifiant, const TParametresMarquageXITI& AMarquageXITI);
  Chaine GetPremierePageParent(const Chaine& AIdentifiant, const TParametresMarquageXITI& AMarquageXITI);
  Chaine GetPremierePageEleve(const Chaine& AIdentifiant, const TParametresMarquageXITI& AMarquageXITI);

  void Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) override;
};
