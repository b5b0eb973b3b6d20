#pragma once
// TInvocateurSoapHttp: the SOAP layer's invoker for the HTTP handlers: each
// request runs on a registry of invokable interfaces (foundation/Soap.h) and
// its answer envelope, or fault, is written back. The registry is not owned
// and outlives the invoker. Main thread only.
//
// The registry speaks SOAP 1.1 only: a request in the SOAP 1.2 mode is
// answered with a SOAP 1.1 fault ("SOAP-ENV:Client") saying so.
#include "http/InvocateurSoap.h"

class TRegistreSoap;

class TInvocateurSoapHttp : public IInvocateurSoap {
 public:
  explicit TInvocateurSoapHttp(const TRegistreSoap& ARegistre);

  void DispatchSOAP(const Chaine& AChemin, const Chaine& AAction, TStream& ARequete, TStream& AReponse,
                    bool ASoap12) override;

 private:
  const TRegistreSoap& FRegistre;
};
