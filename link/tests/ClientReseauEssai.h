#pragma once
// The data client's binding of the client/server component, for the tests
// that talk to the simulated main server: orders for this connection run
// here, replies go to the waiting orders, and the connection's readiness is
// announced on the given events (as the data client announces it to the
// server's interlocutors).
#include "foundation/MulticastEvent.h"
#include "link/MkClientServeur.h"

namespace ClientReseauEssai {

class TClientReseauEssai final : public TMkClientServeur {
 public:
  // AEvenements must outlive the client.
  explicit TClientReseauEssai(TMulticastEventsManager& AEvenements);

 protected:
  bool AvecListeAttente() override { return true; }

 private:
  void OrdreRecu(TObject* ASender, const TSockAddrIn& AAdresse, const TypeInfosEchange& AInfos, const Chaine& ANom,
                 int32_t AAutorisations, int32_t AInterlocuteur, const uint8_t* ADonnees, uint32_t ATaille);
  void ReponseRecue(const TypeInfosEchange& AInfos, const TypeReponseOrdreReseau& AReponse, const uint8_t* ADonnees,
                    uint32_t ATaille);
  void CommunicationPrete(TObject*, int32_t AIdent);

  TMulticastEventsManager& FEvenements;
};

}  // namespace ClientReseauEssai
