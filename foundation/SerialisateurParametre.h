#pragma once
// The serialisers of service-call values: one kind per family of types (raw
// bytes, interface, object, string, wide string here; record and arrays in
// SerialisateurParametreRecord.h and SerialisateurParametreTableau.h). A
// serialiser creates a container for a value of its type, copies and empties
// values with the type's ownership rules, writes and reads them through a
// formatter and gives their size in a frame. Serialisers are serialisable
// objects (their class and settings travel with the proxies that the main
// server announces) and have a trace form of named sections.
//
// The values are the C++ values of their types: a raw value is its bytes, an
// interface value an IPtr<I> of the serialiser's interface, an object value a
// TObject* (not owned by the slot: ALiberer says when an object is freed), a
// string value a Chaine. Serialisers are created free-when-unreferenced.
//
// An interface value can only be handled once its C++ interface type is
// declared with DeclarerAccesInterface<I>() (IInterface is declared from the
// start): a reference of an unknown type cannot be copied or released.
#include <cstdint>
#include <vector>

#include "foundation/ConteneurParametre.h"
#include "foundation/InfoParametreServiceInvocable.h"
#include "foundation/ObjetSerialisable.h"

class TSerialisateurParametre : public TObjetSerialisable,
                                public ISerialisateurParametre,
                                public IFSTraceInfoInvocation {
  MK_CLASSE(TSerialisateurParametre);

 public:
  TInfoParametreServiceInvocable* GetSousParametre(const Chaine& AChemin) override;
  void EnregistrerSousParametres(TInfosParametresParNomComplet* ADictionnaire) override;
  void ResoudreSousParametres(TInfosParametresParNomComplet* ADictionnaire) override;
  // InitialiserValeur of the container's value.
  void InitialiserConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void AvantEnvoi(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) override;
  void ApresReception(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) override;
  // A section "Classe" holding the class name.
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

 protected:
  TSerialisateurParametre();
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// The container of the values whose storage is bytes built and ended by a
// serialiser (raw, interface, record, arrays): FValeur holds one value of the
// serialiser's type for the container's life.
class TConteneurParametreValeur : public TConteneurParametre {
  MK_CLASSE(TConteneurParametreValeur);

 public:
  TConteneurParametreValeur(const Chaine& ANom, ISerialisateurParametre* ASerialisateur, int32_t ATaille);
  ~TConteneurParametreValeur() override;

  std::vector<uint8_t> FValeur;

 private:
  IPtr<ISerialisateurParametre> FSerialisateur;
};

class TSerialisateurParametreRaw : public TSerialisateurParametre {
  MK_OBJET_SERIALISABLE(TSerialisateurParametreRaw, TSerialisateurParametre);

 public:
  explicit TSerialisateurParametreRaw(int32_t ATaille = 0);

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  // FTaille bytes (WriteBuffer / ReadBuffer); the in-place flag is ignored.
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  int32_t GetTaille() override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  // FTaille (WriteInteger); a negative size read is an EReadError.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // "Classe", "Taille".
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

  int32_t FTaille;
};
class TConteneurParametreRaw : public TConteneurParametreValeur {
  MK_CLASSE(TConteneurParametreRaw);

 public:
  using TConteneurParametreValeur::TConteneurParametreValeur;
};

// How the values of one C++ interface type are held: an IPtr<I>.
struct TAccesInterface {
  void (*Construire)(void* AValeur);
  void (*Detruire)(void* AValeur);
  void (*Copier)(const void* ASource, void* ADestination);
  void (*Liberer)(void* AValeur);
  // The object held, as its IInterface (not counted); nil for nil.
  IInterface* (*Objet)(const void* AValeur);
  // Stores AObjet as I when it supports I; false (value unchanged) otherwise.
  bool (*Affecter)(void* AValeur, IInterface* AObjet);
};

template <class I>
inline constexpr TAccesInterface AccesInterfaceDe{
    [](void* AValeur) { ::new (AValeur) IPtr<I>(); },
    [](void* AValeur) { static_cast<IPtr<I>*>(AValeur)->~IPtr<I>(); },
    [](const void* ASource, void* ADestination) {
      *static_cast<IPtr<I>*>(ADestination) = *static_cast<const IPtr<I>*>(ASource);
    },
    [](void* AValeur) { static_cast<IPtr<I>*>(AValeur)->reset(); },
    [](const void* AValeur) -> IInterface* { return static_cast<const IPtr<I>*>(AValeur)->get(); },
    [](void* AValeur, IInterface* AObjet) -> bool {
      IPtr<I> i = Supports<I>(AObjet);
      if (!i) return false;
      *static_cast<IPtr<I>*>(AValeur) = std::move(i);
      return true;
    }};

// Declares how the references of the interface AGuid are held (normally
// through DeclarerAccesInterface<I>()). Main thread, at start.
void DeclarerAccesInterface(const TGUID& AGuid, const TAccesInterface* AAcces);
template <class I>
void DeclarerAccesInterface() {
  static_assert(sizeof(IPtr<I>) == sizeof(void*));
  DeclarerAccesInterface(I::IID, &AccesInterfaceDe<I>);
}
// Nil when AGuid was never declared.
const TAccesInterface* ChercherAccesInterface(const TGUID& AGuid);

class TSerialisateurParametreInterface : public TSerialisateurParametre {
  MK_OBJET_SERIALISABLE(TSerialisateurParametreInterface, TSerialisateurParametre);

 public:
  explicit TSerialisateurParametreInterface(const TGUID& AGuid = TGUID{});

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  // Counted assignment.
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  // Releases, nil.
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  // Not in place: the object in the complete form (class, then body; "NIL"
  // for nil); in place: its body alone, nothing for nil.
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  // Not in place: the object read is stored as FGuid's interface, nil stays
  // nil, an object without that interface leaves the value unchanged. In
  // place: the body read into the object held, nothing without one.
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  int32_t GetTaille() override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  // FGuid (WriteGUID).
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // "Classe", "Guid".
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

  TGUID FGuid;

 private:
  // EInvalidOperation when FGuid's references were never declared.
  const TAccesInterface& Acces();
};
class TConteneurParametreInterface : public TConteneurParametreValeur {
  MK_CLASSE(TConteneurParametreInterface);

 public:
  using TConteneurParametreValeur::TConteneurParametreValeur;
};

class TConteneurParametreObjet : public TConteneurParametre {
  MK_CLASSE(TConteneurParametreObjet);

 public:
  explicit TConteneurParametreObjet(const Chaine& ANom);
  TObject* FValeur = nullptr;
};

class TSerialisateurParametreObject : public TSerialisateurParametre {
  MK_OBJET_SERIALISABLE(TSerialisateurParametreObject, TSerialisateurParametre);

 public:
  TSerialisateurParametreObject();

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  // Nothing over the same object; otherwise the overwritten object is freed
  // with ALiberer, then the reference is stored (the object is not copied).
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  // Not in place: a new object (its class's instanciator) stored over the
  // previous reference without freeing it. In place: the body read into the
  // object held, nothing without one.
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  int32_t GetTaille() override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
};

class TConteneurParametreString : public TConteneurParametre {
  MK_CLASSE(TConteneurParametreString);

 public:
  explicit TConteneurParametreString(const Chaine& ANom);
  Chaine FValeur;
};

class TSerialisateurParametreString : public TSerialisateurParametre {
  MK_OBJET_SERIALISABLE(TSerialisateurParametreString, TSerialisateurParametre);

 public:
  TSerialisateurParametreString();

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  // WriteString / ReadString; the in-place flag is ignored.
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  int32_t GetTaille() override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
};

// Wide strings are held as Chaine too: the conversions to and from the
// formatter's string are the identity.
class TConteneurParametreWideString : public TConteneurParametre {
  MK_CLASSE(TConteneurParametreWideString);

 public:
  explicit TConteneurParametreWideString(const Chaine& ANom);
  Chaine FValeur;
};

class TSerialisateurParametreWideString : public TSerialisateurParametre {
  MK_OBJET_SERIALISABLE(TSerialisateurParametreWideString, TSerialisateurParametre);

 public:
  TSerialisateurParametreWideString();

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  int32_t GetTaille() override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
};

// Declares every serialiser class in the meta-information registry, so that
// the serialisers of announced proxies are created again by class name, and
// the references of IInterface. Called once at start.
void DeclarerSerialisateursParametre();
