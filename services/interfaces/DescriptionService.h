#pragma once
// The constant description of an invocable service interface: its GUID, its
// name and its methods in slot order, each with its parameters (name, type,
// declaration flag), its result type, its options and the translations of
// its row numbers. The remote proxies build their method tables from it (the
// descriptions and the wire positions of the methods), the dispatcher runs a
// received call on an implementation, and the stub turns each C++ call of
// the interface into one call of an IAppelService.
//
// Argument tables: a call travels between a stub, the call machinery and a
// dispatcher as one address per parameter description, in the order of the
// method table: the result first when the method has one, then each declared
// parameter. Each address points at a live value of the parameter's C++
// type; an open array is a TypeTableauOuvert.
//
// Descriptions are constants that live as long as the program; the registry
// is filled at start, on the main thread.
#include <cstdint>

#include "foundation/ObjetInterfacable.h"
#include "platform/TypeInfo.h"

// How a parameter is declared.
enum class DrapeauParametre : uint8_t { Aucun, Const, Var, Out };

// How a row number travels: translated into the ident of its table's row
// (Numero), a whole row in its stored form (Article), or a number whose
// table depends on the value of another parameter, its genre (NumeroGenre).
enum class GenreTraduction : uint8_t { Numero, Article, NumeroGenre };

using TFonctionClasse = TClass (*)();

struct TDescriptionTraduction {
  GenreTraduction Genre;
  // The parameter's name, or a path below it ("A.Champ", "A.Elements"), or
  // "Result".
  const char16_t* Chemin;
  // One table class; for a number-and-genre, one per genre value (nil: not
  // translated) and the genre parameter's name.
  const TFonctionClasse* Tables;
  int32_t NombreTables;
  const char16_t* ParametreGenre = nullptr;
};

struct TDescriptionParametre {
  const char16_t* Nom;
  // For an open array, the type of its elements.
  const TTypeInfo* Type;
  DrapeauParametre Drapeau = DrapeauParametre::Aucun;
  bool TableauOuvert = false;
};

struct TDescriptionMethode {
  const char16_t* Nom;
  const TDescriptionParametre* Parametres;
  int32_t NombreParametres;
  // Nil for a procedure.
  const TTypeInfo* Resultat = nullptr;
  // OR-ed into the special authorisations of each remote call.
  int32_t Options = 0;
  const TDescriptionTraduction* Traductions = nullptr;
  int32_t NombreTraductions = 0;
};

// The way a stub hands its calls on: ASlot is the method's rank in the
// interface (0 for the first after those of IInterface).
class IAppelService : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{E51A7C0B-2D94-4F63-9A8E-0C7B34F1D25E}"_guid;
  virtual void Appeler(int32_t ASlot, void* const* AArguments) = 0;

 protected:
  ~IAppelService() = default;
};

// The object behind a service interface that is served by an IAppelService:
// aggregated into its container, whose counting and interfaces it shares.
class TStubService : public TObjetInterfacable {
  MK_CLASSE(TStubService);

 public:
  TStubService(IAppelService* AAppel, IInterface* AConteneur);
  // The service interface's pointer, as QueryInterface hands it out (the
  // interface's own subobject), one reference taken (on the container).
  virtual void* InterfaceService() = 0;

 protected:
  void Appeler(int32_t ASlot, void* const* AArguments) { FAppel->Appeler(ASlot, AArguments); }

 private:
  IAppelService* FAppel;  // the container's, not counted
};

// Runs the method of rank ASlot of AImplementation's service interface with
// the values at AArguments (a result returned goes to its address).
using TFonctionDispatcher = void (*)(IInterface* AImplementation, int32_t ASlot, void* const* AArguments);
using TFonctionCreerStub = TStubService* (*)(IAppelService* AAppel, IInterface* AConteneur);

struct TDescriptionService {
  const char16_t* Nom;
  TGUID Guid;
  const TDescriptionMethode* Methodes;
  int32_t NombreMethodes;
  TFonctionDispatcher Dispatcher = nullptr;
  TFonctionCreerStub CreerStub = nullptr;
};

// The registry of descriptions by GUID. A second description under one GUID
// is refused with EListError "Doublons non autorisés" unless it is the same.
void DeclarerDescriptionService(const TDescriptionService& ADescription);
// Nil when the GUID was never declared.
const TDescriptionService* ChercherDescriptionService(const TGUID& AGuid);
// How many descriptions were declared, and each in the order of declaration
// (AIndice from 0).
int32_t NombreDescriptionsServices();
const TDescriptionService& DescriptionServiceNumero(int32_t AIndice);

// Reads the value of the argument at AArguments[AIndice] as a T.
template <class T>
T& ArgumentService(void* const* AArguments, int32_t AIndice) {
  return *static_cast<T*>(AArguments[AIndice]);
}
