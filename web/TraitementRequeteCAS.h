#pragma once
// The two entries of the CAS connector of a regional digital workspace on the
// space server: POST "appelInitCAS" (initialisation) and POST "appelProxyCAS"
// (identity federation and token requests), the message in the form field
// "ParametresProxyCAS". Both answer what the CAS manager (GestionnaireCAS.h)
// answers: the inactive-service answer while CAS is off in the ENT settings,
// the refusal for a client that is not an authorised proxy-CAS address, else
// the manager's answer to the message. Main thread only.
#include "web/TraitementRequeteRurovEra.h"

class IGestionnaireCAS;

class TTraitementRequeteCAS : public TTraitementRequeteRurovEra {
  MK_CLASSE(TTraitementRequeteCAS);

 public:
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 protected:
  // The manager's answer to the message of an authorised client.
  virtual void Traiter(IGestionnaireCAS& AGestionnaire, TMkConnexionHttp& AConnexion, const Chaine& AMessage,
                       const Chaine& AAdresseClient, Chaine& AReponse) = 0;
};

class TTraitementRequeteInitCAS : public TTraitementRequeteCAS {
  MK_CLASSE(TTraitementRequeteInitCAS);

 protected:
  void Traiter(IGestionnaireCAS& AGestionnaire, TMkConnexionHttp& AConnexion, const Chaine& AMessage,
               const Chaine& AAdresseClient, Chaine& AReponse) override;
};

class TTraitementRequeteProxyCAS : public TTraitementRequeteCAS {
  MK_CLASSE(TTraitementRequeteProxyCAS);

 protected:
  void Traiter(IGestionnaireCAS& AGestionnaire, TMkConnexionHttp& AConnexion, const Chaine& AMessage,
               const Chaine& AAdresseClient, Chaine& AReponse) override;
};
