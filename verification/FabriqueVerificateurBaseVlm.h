#pragma once
// The program's factory of base verifiers, which the server's base asks
// for a verifier when the data of a base have been read. It holds the
// declarations of the table verifiers, read once at start from the text
// the program carries (VerificateursBase.decl) and checked against a model
// of the product's base: a bad declaration stops the start with its line.
// Main thread only.
#include <memory>

#include "http/ServicesApplicationServeurHttp.h"
#include "verification/DeclarationsVerification.h"

class TFabriqueVerificateurBaseVlm : public TObjetInterfacable, public IFabriqueVerificateurBaseVlm {
  MK_CLASSE(TFabriqueVerificateurBaseVlm);

 public:
  explicit TFabriqueVerificateurBaseVlm(std::unique_ptr<TDeclarationsVerification> ADeclarations);

  // A TVerificateurBaseVlm over the base, owned by the caller.
  TObjetInterfacable* CreerVerificateur(TBaseXi* ABaseXi, TypeOptionsVerification AOptions) override;
  const TDeclarationsVerification& Declarations() const { return *FDeclarations; }

  // Reads and checks ATexte (the program's own declarations when empty)
  // and registers the factory in the program-wide registry, with the
  // corrections after a load (TVerificationsApresChargementTrv) and the
  // repair of the violations (TCorrecteurViolationsDeLaBase);
  // EExceptionDeclarationVerification on a bad declaration, nothing
  // registered then.
  static void Enregistrer(const Chaine& ATexte = Chaine());
  // Withdraws all three.
  static void Retirer();

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::unique_ptr<TDeclarationsVerification> FDeclarations;
};

// The declarations the program carries, as written.
Chaine TexteDeclarationsVerificateursBase();
