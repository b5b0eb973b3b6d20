#pragma once
// The verification of a whole base. TCustomVerifiable is a verifiable that
// can be switched on and off and carries default options; TVerificateurBase
// runs, over the tables in the base's own order, first the reference
// verification of every table, then its business verification, each
// through the table verifier registered under the table's class name; any
// fault found switches it off. A run nobody asked for (no correction, not
// manual) does nothing while no base has changed since the last pass that
// went through every table and found nothing (CompteurModificationsBases):
// the application invokes its verifiers whenever its queue is empty, and a
// clean base would otherwise be verified again without end. Three layers fill it from the program's
// declarations: the common layer (TVerificateurBaseCP), the school layer
// (TVerificateurBaseTrv, a school base required) and the product layer
// (TVerificateurBaseVlm, the product's base required). A base verifier is
// made by Creer and freed by its owner (the net base); it owns its table
// verifiers. Main thread only.
#include <map>
#include <memory>
#include <optional>

#include "datacore/Verifiable.h"
#include "foundation/ObjetInterfacable.h"
#include "foundation/Trace.h"
#include "verification/DeclarationsVerification.h"

class TBaseXi;
class TVerificateurTable;
class TXiClientServeur_;

class TCustomVerifiable : public TObjetInterfacable, public virtual IVerifiable {
  MK_CLASSE(TCustomVerifiable);

 public:
  TCustomVerifiable(TypeOptionsVerification AOptions, bool ALiberationAuto);
  ~TCustomVerifiable() override;

  // Switches the verification off.
  void ErreurDetectee(IOptionsVerification* AOptions, IErreur* AErreur) override;
  bool GetVerificationActive() override { return FVerificationActive; }
  void SetVerificationActive(bool AValue) override { FVerificationActive = AValue; }
  // Nil here.
  void Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // Empty unless tracing is on: a "classe" paragraph named after the class
  // with the attributes "VerificationActive" and "Options ".
  Chaine Tracer(TCustomTraceur* ATraceur);
  TypeOptionsVerification OptionsParDefaut() const { return FOptionsParDefaut; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  std::unique_ptr<TCustomTracable> FTracable;  // created on first use
  bool FVerificationActive = true;
  TypeOptionsVerification FOptionsParDefaut;
};

class TVerificateurBase : public TCustomVerifiable {
  MK_CLASSE(TVerificateurBase);

 public:
  // A constructor cannot reach its descendants' overrides: a base verifier
  // is made by Creer, which declares and completes its table verifiers.
  template <class T>
  static T* Creer(TBaseXi* ABaseXi, TypeOptionsVerification AOptions, const TDeclarationsVerification* ADeclarations) {
    std::unique_ptr<T> verificateur(new T(ABaseXi, AOptions, ADeclarations));
    verificateur->AjouterVerificateursTables();
    verificateur->CompleterVerificateursTables();
    return verificateur.release();
  }
  ~TVerificateurBase() override;

  // A second verifier for the same table class raises EListError.
  void AjouterVerificateurTable(TVerificateurTable* AVerificateur);
  // The verifier of the table's class; EListError when none.
  TVerificateurTable* GetVerificateurTable(TXiClientServeur_* ATable) const;
  // Nil when none.
  TVerificateurTable* TrouverVerificateurTable(const Chaine& AClasseTable) const;
  int32_t NombreVerificateursTables() const { return static_cast<int32_t>(FVerificateursTables.size()); }

  void ErreurDetectee(IOptionsVerification* AOptions, IErreur* AErreur) override;
  void Verifier(IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  TBaseXi* BaseXi() const { return FBaseXi; }

 protected:
  TVerificateurBase(TBaseXi* ABaseXi, TypeOptionsVerification AOptions, const TDeclarationsVerification* ADeclarations);

  virtual void AjouterVerificateursTables() = 0;
  // Nothing here.
  virtual void CompleterVerificateursTables();

  // The verifiers declared for the layer, in their rank's order; a table the
  // base lacks gets none.
  void AjouterVerificateursDeLaCouche(TypeCoucheVerification ACouche);
  // The checks and correctors the layer adds to verifiers already registered.
  void CompleterVerificateursDeLaCouche(TypeCoucheVerification ACouche);

 private:
  void ClasserCouts(uint32_t ADuree);

  std::map<Chaine, std::unique_ptr<TVerificateurTable>> FVerificateursTables;
  // The count of the bases' changes at the end of the last complete pass
  // that found nothing; empty before one.
  std::optional<uint64_t> FModificationsVerifiees;
  TBaseXi* FBaseXi;                                   // not owned
  const TDeclarationsVerification* FDeclarations;     // not owned
};

class TVerificateurBaseCP : public TVerificateurBase {
  MK_CLASSE(TVerificateurBaseCP);

 protected:
  using TVerificateurBase::TVerificateurBase;
  friend class TVerificateurBase;
  void AjouterVerificateursTables() override;
  void CompleterVerificateursTables() override;
};

class TVerificateurBaseTrv : public TVerificateurBaseCP {
  MK_CLASSE(TVerificateurBaseTrv);

 protected:
  using TVerificateurBaseCP::TVerificateurBaseCP;
  friend class TVerificateurBase;
  // EInvalidCast, after the common layer's, when the base is no school base.
  void AjouterVerificateursTables() override;
  void CompleterVerificateursTables() override;
};

class TVerificateurBaseVlm : public TVerificateurBaseTrv {
  MK_CLASSE(TVerificateurBaseVlm);

 protected:
  using TVerificateurBaseTrv::TVerificateurBaseTrv;
  friend class TVerificateurBase;
  // EInvalidCast, after every registration, when the base is not the product's.
  void AjouterVerificateursTables() override;
  void CompleterVerificateursTables() override;
};
