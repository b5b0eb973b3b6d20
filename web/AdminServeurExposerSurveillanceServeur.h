#pragma once
// The surveillance port of the administration console: one operation that
// gives monitoring tools a small XML summary of the server's state (version,
// private memory, link, base, exclusive use, publication, queued inputs,
// connected users, the CAS client's error while publication holds one, and
// the incidents of the settings files when there are any).
// Registered under "urn:JvSvcAdminServeurHttp-PortSurveillanceServeur".
//
// One instance per call, made by the SOAP registry. Main thread only.
#include <cstdint>

#include "foundation/Soap.h"
#include "platform/Texte.h"

class IJvAdminServeurHttpSurveillanceServeur {
 public:
  static const TInterfaceSoap Description;
  virtual ~IJvAdminServeurHttpSurveillanceServeur() = default;
  // The summary's text: declaration version "1.0", encoding "UTF-8", root
  // "ROOT" with one element per item, in a fixed order; a step that fails
  // ends the list with "EXCEPTION" holding its message.
  virtual Chaine GetInformations() = 0;
};

class TAdminServeurExposerSurveillanceServeur : public IJvAdminServeurHttpSurveillanceServeur, public TInvocableSoap {
 public:
  Chaine GetInformations() override;
  void Invoquer(int32_t AOperation, void* const* AArguments, void* AResultat) override;
};

void EnregistrerPortSurveillanceServeur(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions);
