#include "web/ServeurHttpClientCas.h"

#include "web/ClientCas.h"

MK_DEFINIR_CLASSE(TServeurHttpClientCas, TServeurHttp, nullptr)
MK_DEFINIR_CLASSE(TServeurHttpTestCas, TServeurHttp, nullptr)

TServeurHttpClientCas::TServeurHttpClientCas(TClientCas* AClientCas, TCustomTraceur* ATraceur)
    : TServeurHttp(Type_ParamAuthCas::PrefixeReservation(AClientCas->ParamAuthCas()), ATraceur),
      FClientCas(AClientCas),
      FVie(std::make_shared<bool>(true)) {}

TServeurHttpClientCas::~TServeurHttpClientCas() { SetServiceActif(false); }

void TServeurHttpClientCas::TraiterRequete(TEchangeServeurHttp&) {}

void TServeurHttpClientCas::RedeclencherException(std::exception_ptr) {}

TServeurHttpTestCas::TServeurHttpTestCas(TClientCas* AClientCas, TCustomTraceur* ATraceur)
    : TServeurHttp(Type_ParamAuthCas::PrefixeReservation(AClientCas->ParamAuthCas()), ATraceur),
      FClientCas(AClientCas),
      FVie(std::make_shared<bool>(true)) {}

TServeurHttpTestCas::~TServeurHttpTestCas() { SetServiceActif(false); }

void TServeurHttpTestCas::TraiterRequete(TEchangeServeurHttp&) {}
