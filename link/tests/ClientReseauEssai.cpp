#include "link/tests/ClientReseauEssai.h"

#include "link/CommunicationTcpClient.h"
#include "link/CommunicationUdpClient.h"
#include "link/Interlocuteur.h"

namespace ClientReseauEssai {

TClientReseauEssai::TClientReseauEssai(TMulticastEventsManager& AEvenements) : FEvenements(AEvenements) {
  SetCommunicationUdp(new TCommunicationUdpClient());
  SetCommunicationTcp(new TCommunicationTcpClient());
  CommunicationTcp()->SurReceptionOrdreReseau = TSurReceptionOrdreReseau(this, &TClientReseauEssai::OrdreRecu);
  CommunicationTcp()->SurReceptionReponseOrdreReseau =
      TSurReceptionReponseOrdreReseau(this, &TClientReseauEssai::ReponseRecue);
  SurCommunicationPrete = TSurCommunicationPreteCS(this, &TClientReseauEssai::CommunicationPrete);
}

void TClientReseauEssai::OrdreRecu(TObject* ASender, const TSockAddrIn& AAdresse, const TypeInfosEchange& AInfos,
                                   const Chaine& ANom, int32_t AAutorisations, int32_t AInterlocuteur,
                                   const uint8_t* ADonnees, uint32_t ATaille) {
  ExecuterOrdreTcp(ASender, AAdresse, AInfos, ANom, AAutorisations, AInterlocuteur, ADonnees, ATaille, true);
}

void TClientReseauEssai::ReponseRecue(const TypeInfosEchange& AInfos, const TypeReponseOrdreReseau& AReponse,
                                      const uint8_t* ADonnees, uint32_t ATaille) {
  TraiterReponseOrdre(AInfos, AReponse, ADonnees, ATaille);
}

void TClientReseauEssai::CommunicationPrete(TObject*, int32_t AIdent) {
  FEvenements.Event<TEvenementCommunicationClient>().Invoke()(this, 1, 0, AIdent);
}

}  // namespace ClientReseauEssai
