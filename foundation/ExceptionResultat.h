#pragma once
// EResultat: the exception that carries a result (a refusal computed here or
// on the main server), raised by IResultat::Lever; EResultatAnnulation for a
// cancellation. Both are serialisable: their form is the message followed by
// the result written as an object (nil allowed); reading takes the result
// back, and its message becomes the exception's.
// The exception holds one reference to its result until it is freed.
#include "foundation/ExceptionSerialisable.h"
#include "foundation/I_Resultat.h"

class IExceptionAvecResultat : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C275F90D-68F5-418E-82DF-A3280560C496}"_guid;
  virtual IPtr<IResultat> GetResultat() = 0;

 protected:
  ~IExceptionAvecResultat() = default;
};

class EResultat : public EExceptionSerialisable, public IExceptionAvecResultat {
  MK_EXCEPTION_SERIALISABLE(EResultat, EExceptionSerialisable);

 public:
  // A nil result and an empty message (the form a reader creates).
  EResultat() = default;
  // The result is kept; when there is one its message is the exception's.
  explicit EResultat(const IPtr<IResultat>& AResultat);
  // A message and no result.
  explicit EResultat(const Chaine& AMessage);

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  IPtr<IResultat> GetResultat() override;
  // AParent receives the current result as a sub-result and becomes the
  // exception's result; its message becomes the exception's.
  void AjouterResultatParent(const IPtr<IResultat>& AParent);

  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

  // Attaches a TInstanciateurEResultat of AClasse to AMetaInfo.
  static void DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfo);

 protected:
  IPtr<IResultat> FResultat;
};

MK_DECLARER_EXCEPTION_SERIALISABLE(EResultatAnnulation, EResultat);

// Creates instances of EResultat's family through their class reference
// (nil result). Created free-when-unreferenced.
class TInstanciateurEResultat : public TCustomInstanciateur {
  MK_CLASSE(TInstanciateurEResultat);

 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override;
};

// The result AException carries; when it carries none, its message as an
// error.
IPtr<IResultat> ResultatOuErreur(EResultat& AException);
