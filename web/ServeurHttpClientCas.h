#pragma once
// The listeners of the sign-on through CAS, both on the reservation prefix of
// the CAS parameters and both serving a TClientCas they do not own (it
// outlives them).
//
// TServeurHttpClientCas, the callback listener: "/blank" answers the echo
// page; any other path must carry a ticket, which is validated without
// blocking the loop: the exchange is left waiting and answered when the
// validation ends (200 with the client's page, 403 with its error page),
// connection closed after. A listener that stops on an error sets the
// client's server error and writes an event-journal line.
//
// TServeurHttpTestCas, the test listener of the CAS settings: "/accueil/"
// answers the test's home page, "/validationcas/" validates the ticket and
// answers the debug page, any other URL "Url inconnue"; status 200 always.
// A listener that stops on an error (its port taken) hands its message to
// SurErreurEcoute when set (the test window shows it), rather than raising
// it in the idle pass.
//
// Main thread only.
#include <exception>
#include <functional>
#include <memory>

#include "http/ServeurHttp.h"

class TClientCas;
class TCustomTraceur;

class TServeurHttpClientCas : public TServeurHttp {
  MK_CLASSE(TServeurHttpClientCas);

 public:
  TServeurHttpClientCas(TClientCas* AClientCas, TCustomTraceur* ATraceur);
  ~TServeurHttpClientCas() override;

  void TraiterRequete(TEchangeServeurHttp& AEchange) override;
  // The listener stopped on an error: the client's server error, an
  // event-journal line.
  void RedeclencherException(std::exception_ptr AException) override;

 private:
  TClientCas* FClientCas;
  // Expires with the listener: a validation ending later answers nothing.
  std::shared_ptr<bool> FVie;
};

class TServeurHttpTestCas : public TServeurHttp {
  MK_CLASSE(TServeurHttpTestCas);

 public:
  TServeurHttpTestCas(TClientCas* AClientCas, TCustomTraceur* ATraceur);
  ~TServeurHttpTestCas() override;

  void TraiterRequete(TEchangeServeurHttp& AEchange) override;
  void RedeclencherException(std::exception_ptr AException) override;

  std::function<void(const Chaine& AMessage)> SurErreurEcoute;

 private:
  TClientCas* FClientCas;
  std::shared_ptr<bool> FVie;
};
