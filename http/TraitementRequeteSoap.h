#pragma once
// TTraitementRequeteSoap: passes a SOAP request to the SOAP layer's invoker
// and answers what it wrote, or, when the call fails, a SOAP 1.1 fault
// envelope with status 200 (a SOAP client reads the fault; a 500 page would
// tell it nothing): the SOAP layer's fault envelope (EnveloppeFauteSoap,
// code "SOAP-ENV:Server"), whose faultstring is the failure's message
// escaped so that the envelope always parses.
//
// The action is the SOAPAction header; a request without one is a SOAP 1.2
// request, whose action is the "action" parameter of its Content-Type, run
// in the converter's SOAP 1.2 mode and answered as application/soap+xml.
// Main thread only.
#include "http/TraitementRequeteHttp.h"
#include "platform/Texte.h"

class IInvocateurSoap;

class TTraitementRequeteSoap : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteSoap);

 public:
  // AInvocateurSoap is not owned and must be given.
  explicit TTraitementRequeteSoap(IInvocateurSoap* AInvocateurSoap);

  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;

 private:
  IInvocateurSoap* FInvocateurSoap;
};
