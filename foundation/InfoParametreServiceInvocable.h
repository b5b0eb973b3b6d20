#pragma once
// The descriptions of the parameters of a service-call method: one
// description per parameter (or field of a record parameter, or element of an
// array parameter) saying where its value lies in the call frame, whether it
// travels with the call, with the reply or both, and which serialiser copies,
// empties, writes and reads it (SerialisateurParametre.h). The link builds the
// ordered lists once per service proxy and drives every call through them;
// the main server announces its proxies in their complete form, and the
// trace form lists them as named sections.
//
// How a call travels (the link follows this with these descriptions; the
// frame is one block of bytes, request and reply are written and read with a
// binary formatter):
//  1. calling side: containers built (ConteneurParametre.h); for each
//     description in list order whose mode has the flag 1: AvantEnvoi, the
//     value copied from GetAdresseDansCadre into its container (free flag
//     clear), SerialiserValeur (in-place flag clear);
//  2. dispatching side: for each description in list order: with the flag 1,
//     DeserialiserValeur into its container (in-place flag clear); then, with
//     the flag 4, SetAdresseDansCadre with the address of the container's
//     value, otherwise the container's value copied into the frame at
//     FPosition; after the implementation returns, a result returned directly
//     goes into the container of the first description; the reply is each
//     description with the flag 2 in reverse list order, SerialiserValeur with
//     the in-place flag EstEnPlace; finally the top-level containers are
//     emptied with the free flag set (what was received or produced for the
//     call is freed there);
//  3. calling side, reply: for each description with the flag 2 in reverse
//     list order: DeserialiserValeur (in-place flag EstEnPlace), the value
//     copied to GetAdresseDansCadre (free flag clear), ApresReception; finally
//     the top-level containers are emptied in reverse order with the free flag
//     clear (the caller keeps what it received).
// Values held in the frame are live C++ values: a slot that holds a value
// rather than its address is constructed with the serialiser's
// ConstruireValeur before a value is copied into it with CopierValeur, and
// ended with DetruireValeur once the call is over (for the values that are
// plain bytes this is the byte copy of the description).
//
// Descriptions and lists live as long as the proxy that owns them; one thread
// at a time (the main thread in practice).
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/FormatsSerialisation.h"
#include "foundation/ObjetInterfacable.h"

class TConteneurParametre;
class TGestionnaireConteneurs;
class TInfoParametreServiceInvocable;
class TInfosParametresParNomComplet;

// The mode flags of a description.
constexpr uint8_t kModeEnvoye = 1;        // sent with the call
constexpr uint8_t kModeRetourne = 2;      // comes back with the reply
constexpr uint8_t kModeParAdresse = 4;    // the frame holds the value's address

// The serialiser of the values of one type (operations 1 to 12 in their
// order; the two last ones give C++ values their lifetime).
class ISerialisateurParametre : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{BAC53061-D6D5-4963-857D-48129418906F}"_guid;
  // The description reached by the dotted path below this value (record
  // fields, array element); nil for the simple kinds.
  virtual TInfoParametreServiceInvocable* GetSousParametre(const Chaine& AChemin) = 0;
  // Registers the descriptions below this value.
  virtual void EnregistrerSousParametres(TInfosParametresParNomComplet* ADictionnaire) = 0;
  // Re-links, by full name, the references a serialiser keeps to other
  // descriptions after a tree of descriptions has been read back.
  virtual void ResoudreSousParametres(TInfosParametresParNomComplet* ADictionnaire) = 0;
  // A new container (owned by the caller, normally the manager) for a value
  // of this type, with the containers of its parts taken from the manager.
  virtual TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) = 0;
  // Empties the container's value and those of its parts.
  virtual void InitialiserConteneur(TConteneurParametre* AConteneur, bool ALiberer) = 0;
  virtual void AvantEnvoi(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) = 0;
  virtual void ApresReception(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) = 0;
  // Copies a value between two live values with the type's ownership rules;
  // ALiberer: an overwritten owned object is freed.
  virtual void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) = 0;
  // Empties a live value in place, freeing owned objects when ALiberer is set.
  virtual void InitialiserValeur(void* AAdresse, bool ALiberer) = 0;
  virtual void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) = 0;
  virtual void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) = 0;
  // Bytes of a value of this type in a frame or record slot.
  virtual int32_t GetTaille() = 0;
  // Builds the empty value in raw storage of GetTaille bytes.
  virtual void ConstruireValeur(void* AAdresse) = 0;
  // Ends the life of a value (strings, interfaces and arrays released);
  // frees no object.
  virtual void DetruireValeur(void* AAdresse) = 0;

 protected:
  ~ISerialisateurParametre() = default;
};

// One parameter, field or element. Owned by its list (or by its array
// serialiser); never freed when unreferenced.
class TInfoParametreServiceInvocable : public TObjetInterfacable, public IFSComplet, public IFSTraceInfoInvocation {
  MK_CLASSE(TInfoParametreServiceInvocable);

 public:
  // Empty names, position 0, mode 0, no serialiser.
  TInfoParametreServiceInvocable();

  void SetSerialisateur(ISerialisateurParametre* ASerialisateur);
  ISerialisateurParametre* GetSerialisateur() const { return FSerialisateur.get(); }

  // Forwarders to the serialiser. Every one but GetSousParametre raises
  // EInvalidOperation naming FNomComplet when there is no serialiser (a type
  // whose kind has none).
  TInfoParametreServiceInvocable* GetSousParametre(const Chaine& AChemin);
  // The container is named after FNom.
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire);
  void AvantEnvoi(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur);
  void ApresReception(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur);
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer);
  void InitialiserValeur(void* AAdresse, bool ALiberer);
  void InitialiserConteneur(TConteneurParametre* AConteneur, bool ALiberer);
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace);
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace);
  int32_t GetTaille();
  void ConstruireValeur(void* AAdresse);
  void DetruireValeur(void* AAdresse);

  // GetTaille rounded up to a multiple of 4.
  int32_t GetTailleDansCadre();
  // Frame + FPosition, or, with the flag 4, the pointer stored there.
  void* GetAdresseDansCadre(void* ACadre) const;
  // Stores AAdresse at frame + FPosition.
  void SetAdresseDansCadre(void* ACadre, void* AAdresse) const;
  // The mode is exactly 3: an object passed by value whose reply updates it.
  bool EstEnPlace() const { return FMode == 3; }

  // This description, then those below it.
  void EnregistrerParNomComplet(TInfosParametresParNomComplet* ADictionnaire);

  // The complete form: FNom, FNomComplet, FPosition, FMode, then the
  // serialiser as an object (class, then its own complete form). The object
  // read must support ISerialisateurParametre (EIntfCastError otherwise).
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // Sections "Classe", "Nom", "Mode" (not for the modes 1 and 3: "OUT" when
  // not sent, "VAR" when sent and returned, "CONST" otherwise), then
  // "Serialisateur" holding the serialiser's trace form.
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

  Chaine FNom;
  Chaine FNomComplet;
  int32_t FPosition = 0;
  uint8_t FMode = 0;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  ISerialisateurParametre& Serialisateur();

  IPtr<ISerialisateurParametre> FSerialisateur;
};

// The ordered descriptions of one method (or of a record's fields), owned.
// Never freed when unreferenced.
class TListeInfoParametresServiceInvocable : public TObjetInterfacable,
                                             public IFSComplet,
                                             public IFSTraceInfoInvocation {
  MK_CLASSE(TListeInfoParametresServiceInvocable);

 public:
  TListeInfoParametresServiceInvocable();
  ~TListeInfoParametresServiceInvocable() override;

  int32_t GetNombre() const { return static_cast<int32_t>(FParametres.size()); }
  // Frees the descriptions beyond ANombre, appends empty ones up to it.
  void SetNombre(int32_t ANombre);
  TInfoParametreServiceInvocable* GetParametre(int32_t AIndex) const;
  // Unchecked: 0 <= AIndex < GetNombre() (loops over every field).
  TInfoParametreServiceInvocable* Parametre(int32_t AIndex) const { return FParametres[static_cast<size_t>(AIndex)].get(); }

  // The description of a dotted path: its head names a description (any
  // case, in the user's locale; the whole name), the rest is looked up below
  // it. Nil when the head names none.
  TInfoParametreServiceInvocable* Trouver(const Chaine& AChemin) const;
  void EnregistrerParNomComplet(TInfosParametresParNomComplet* ADictionnaire);

  // The count, then each description's complete form. Reading sets the count
  // read (a negative one, or one that the bytes left cannot hold, is an
  // EReadError) and reads each description into place.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // One section "Parametre" per description, holding its trace form.
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  std::vector<std::unique_ptr<TInfoParametreServiceInvocable>> FParametres;
};

// Every description of a method tree under its full name (case-sensitive),
// not owned. A second description under the same name is refused with
// EListError "Doublons non autorisés".
class TInfosParametresParNomComplet : public TObject {
  MK_CLASSE(TInfosParametresParNomComplet);

 public:
  void EnregistrerParametre(TInfoParametreServiceInvocable* AParametre);
  // Nil when absent.
  TInfoParametreServiceInvocable* Chercher(const Chaine& ANomComplet) const;
  int32_t Nombre() const { return static_cast<int32_t>(FParametres.size()); }
  // In the order of registration.
  const std::vector<TInfoParametreServiceInvocable*>& Parametres() const { return FOrdre; }

 private:
  std::map<Chaine, TInfoParametreServiceInvocable*> FParametres;
  std::vector<TInfoParametreServiceInvocable*> FOrdre;
};
