#pragma once
// The program-wide registry of verifiables: an application service holding
// the verifiables of the open bases. It is created on first use, registered
// with the application services (default kind, switched off) and withdrawn
// at the end of the program. Only an interface that supports IVerifiable
// is added or removed. When invoked, it runs every registered verifiable
// whose verification is on, and reports the first fault found. Main thread
// only.
#include "datacore/Verifiable.h"
#include "shell/SingletonService.h"

class TSingletonVerifiables : public TSingletonServiceInterfaces<TSingletonVerifiables> {
 public:
  static void GetService(bool ACreer, IPtr<IServiceMorvane>& AService);
  static void Finaliser();
  // False (and nothing changes) for an interface without IVerifiable.
  static bool Ajouter(const IPtr<IInterface>& AInterface);
  static bool Enlever(const IPtr<IInterface>& AInterface);
};
