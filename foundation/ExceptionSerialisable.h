#pragma once
// EExceptionSerialisable: an exception that can cross the link to the main
// server. It is written as an object (its class name, then its message) and
// rebuilt on the receiving side by the instanciator of the class named, then
// raised again with its own class, so that `catch (EResultat&)` works there
// as it would have where it was raised.
//
// Its interfaces count no references: the exception's lifetime is that of
// the language's exception handling (or of whoever owns an instance read
// from a stream).
//
// A descendant puts MK_EXCEPTION_SERIALISABLE(T, Base) in its body (or
// declares a whole class with MK_DECLARER_EXCEPTION_SERIALISABLE(T, Base))
// and MK_DEFINIR_EXCEPTION_SERIALISABLE(T, Base) in its .cpp; it needs a
// default constructor (the virtual constructor with an empty message, or a
// nil result for EResultat's family). A class that can cross the link is
// declared at start with T::DeclarerMetaInfoClasse().
#include "foundation/FormatsSerialisation.h"
#include "foundation/Instanciateur.h"
#include "foundation/MetaInfo.h"
#include "platform/Exceptions.h"

class EExceptionSerialisable : public Exception, public IFSComplet, public IAvecMetaInfoClasse {
  MK_CLASSE(EExceptionSerialisable);

 public:
  EExceptionSerialisable() = default;
  explicit EExceptionSerialisable(const Chaine& AMessage);

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  // Both answer 1: nothing is counted.
  int32_t _AddRef() override;
  int32_t _Release() noexcept override;

  // The message (WriteString).
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void GetMetaInfoClasse(IPtr<IMetaInfoClasse>& AMetaInfo) override;

  // Raises a copy of this exception with its own class.
  [[noreturn]] virtual void Relancer() const;
  // A copy of this exception with its own class, owned by the caller (an
  // exception kept beyond the handler that caught it).
  virtual EExceptionSerialisable* Cloner() const;

  // Attaches a TInstanciateurExceptionSerialisable of AClasse to AMetaInfo.
  static void DeclarerInstanciateurs(TClass AClasse, IMetaInfoClasse* AMetaInfo);
  // The class's entry, given its instanciator when it has none yet.
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse();

 protected:
  // The entry of AClasse; when it has no instanciator yet, ADeclarer attaches
  // it.
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseAvec(TClass AClasse,
                                                          void (*ADeclarer)(TClass, IMetaInfoClasse*));
};

// Creates instances of a serialisable exception class through its class
// reference (empty message). Created free-when-unreferenced.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
  MK_CLASSE(TInstanciateurExceptionSerialisable);

 public:
  using TCustomInstanciateur::TCustomInstanciateur;
  TObject* Instancier() override;
};

// In the body of a descendant T of Base.
#define MK_EXCEPTION_SERIALISABLE(T, Base)                          \
  MK_CLASSE(T);                                                     \
                                                                    \
 public:                                                            \
  [[noreturn]] void Relancer() const override;                      \
  EExceptionSerialisable* Cloner() const override;                  \
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse()

// A whole class T derived from Base, with Base's constructors.
#define MK_DECLARER_EXCEPTION_SERIALISABLE(T, Base) \
  class T : public Base {                           \
    MK_EXCEPTION_SERIALISABLE(T, Base);             \
    using Base::Base;                               \
  }

// In the .cpp.
#define MK_DEFINIR_EXCEPTION_SERIALISABLE(T, Base)                                            \
  MK_DEFINIR_CLASSE(T, Base, []() -> TObject* { return new T; })                              \
  void T::Relancer() const { throw *this; }                                                   \
  EExceptionSerialisable* T::Cloner() const { return new T(*this); }                          \
  IPtr<IMetaInfoClasse> T::DeclarerMetaInfoClasse() {                                         \
    return EExceptionSerialisable::DeclarerMetaInfoClasseAvec(StaticClass(), &T::DeclarerInstanciateurs); \
  }

// Declares the serialisable exceptions of this layer (EExceptionSerialisable,
// EResultat, EResultatAnnulation, EExceptionArretServeurNecessaire); called
// once at start.
void DeclarerExceptionsSerialisables();
