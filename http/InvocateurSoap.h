#pragma once
// IInvocateurSoap: what the SOAP request handler asks of the SOAP layer: run
// one SOAP request on the registered invokable classes and write its answer.
// The SOAP layer implements it; the server that registers the handler owns
// the invoker and outlives the handler. Main thread only.
#include "platform/Flux.h"
#include "platform/Texte.h"

class IInvocateurSoap {
 public:
  virtual ~IInvocateurSoap() = default;

  // Reads the request from ARequete (from its start) and writes the answer
  // (UTF-8) into AReponse, for the path AChemin and the action AAction.
  // With ASoap12 this request runs in the converter's SOAP 1.2 mode (the
  // options exactly soTryAllSchema, soUTF8InHeader, soSOAP12,
  // soLiteralArray, soChampsStructAvecNS); without, in the invoker's own
  // options. The mode holds for this call only: nothing of it is left for
  // the next request. Raises when the call fails.
  virtual void DispatchSOAP(const Chaine& AChemin, const Chaine& AAction, TStream& ARequete, TStream& AReponse,
                            bool ASoap12) = 0;
};
