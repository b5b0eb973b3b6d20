#pragma once
// The list of the open bases of the process. Each open base has a small
// number (0 for the published base) under which the list keeps its couple
// (base object, persistent base). The couple of a number is created on first
// request by a base instanciator, freed on demand, and every creation and
// removal is published. One list exists per process (TSingletonListeNetBases);
// the routines of the namespace ListeNetBases reach it in one call.
//
// The list owns every couple it holds. It takes no lock: it is used from the
// thread that opens and closes bases (the main thread).
#include <cstdint>
#include <vector>

#include "foundation/ClasseFinalisable.h"
#include "foundation/Interface.h"
#include "foundation/Publisher.h"
#include "platform/Guid.h"
#include "platform/TableauDynamique.h"
#include "platform/Texte.h"

class TBaseXi;
class TListeProxiesServicesInvocables;
class TNetBase;
class IInstanciateurBase;
class IMajGlobalesTablesXi;

// The two halves of an open base. A couple whose NetBase is nil is a free
// slot of the list.
struct TypeCoupleBaseXiNetBase {
  TNetBase* NetBase = nullptr;
  TBaseXi* BaseXi = nullptr;
};

enum TypeEvenementListeBase : uint8_t {
  ELB_AjoutCreation,
  ELB_AjoutManuel,
  ELB_Suppression,
};

// Publishes the changes of the list. A topic is one element, the event's name
// as the enumeration writes it ("ELB_AjoutCreation"...); the data of a
// notification is the TypeCoupleBaseXiNetBase* concerned, valid during the
// call only.
class TPublisherListeBases : public TPublisher {
  MK_CLASSE(TPublisherListeBases);

 public:
  static TDynArray<Chaine> EvenementListeBases(TypeEvenementListeBase AEvenement);
  void NotifierEvenementListeBases(TypeEvenementListeBase AEvenement, TypeCoupleBaseXiNetBase* ACouple);
  // The ordinal of the event named exactly ANom; -1 for any other name.
  static int32_t QuelEvenementListeBases(ChaineVue ANom);
};

class TListeNetBases : public TObject {
  MK_CLASSE(TListeNetBases);

 public:
  TListeNetBases();
  // Frees every base still held (Vider), without events.
  ~TListeNetBases() override;
  TListeNetBases(const TListeNetBases&) = delete;
  TListeNetBases& operator=(const TListeNetBases&) = delete;

  // The base of ANumero, created by the default instanciator when its slot is
  // free. ANumero must not be negative (ERangeError).
  TNetBase* GetNetBase(int32_t ANumero);
  // The base of ANumero; a free slot is filled by AInstanciateurBase when one
  // is given, and answers nil otherwise. The array grows to ANumero + 1 slots.
  // Exceptions of the creation pass, the slot left as the instanciator left it.
  TNetBase* GetNetBase(int32_t ANumero, const IPtr<IInstanciateurBase>& AInstanciateurBase);
  // Nil beyond the array; never creates a base.
  TBaseXi* GetBaseXi(int32_t ANumero) const;
  // Tells the globals updater, publishes ELB_Suppression, then frees the
  // persistent base and the base object; the slot becomes free. Nothing for a
  // number that holds no base.
  void FreeNetBase(int32_t ANumero);
  // The slot holding ANetBase; -1 for nil or a base not in the list.
  int32_t RangNetBase(const TNetBase* ANetBase) const;
  // Puts a couple made outside the list (a base read by its caller) into the
  // slot ANumero, the array grown to hold it; the list holds it from then on
  // as one it created: the net base is given its base object, the globals
  // updater told, and ELB_AjoutManuel published. ERangeError for a negative
  // number; Exception for a couple without net base or a slot that holds
  // anything (a base, or a base object left by a failed creation).
  void AjouterNetBase(int32_t ANumero, const TypeCoupleBaseXiNetBase& ACouple);
  // Hands the couple of ANumero back to the caller without freeing it: the
  // globals updater told, ELB_Suppression published, the slot free, the net
  // base keeping its base object. An empty couple for a number that holds no
  // base. The way back for AjouterNetBase: the caller owns the couple again.
  TypeCoupleBaseXiNetBase RetirerNetBase(int32_t ANumero);

  // These answer False or an empty text for a number beyond the array or a
  // free slot, and never create a base.
  bool NetBaseAssignee(int32_t ANumero) const;
  bool NetBaseChargee(int32_t ANumero) const;
  bool NetBaseModifiee(int32_t ANumero) const;
  // The file name of the base path of a loaded base: what follows the last
  // separator ("\", "/" or ":").
  Chaine NomFichierNetBase(int32_t ANumero) const;
  Chaine NomAffichageNetBase(int32_t ANumero) const;
  // The folder of the base path of a loaded base, up to and including the
  // last separator.
  Chaine RepertoireNetBase(int32_t ANumero) const;

  // The first free slot; the array's length when every slot holds a base.
  int32_t RangLibre() const;
  // Frees the persistent base, then the base object, of every slot in slot
  // order and empties the array. Nothing is published.
  void Vider();
  // The base published by the default instanciator; raises "Aucune base
  // n'est publiée" when there is none (or no instanciator).
  TNetBase* GetNetBasePubliee() const;

  // Set by the application at start (the default instanciator) and, for the
  // globals updater, cleared again before it ends. Both may be nil.
  void SetInstanciateurBase(const IPtr<IInstanciateurBase>& AInstanciateurBase);
  IPtr<IInstanciateurBase> GetInstanciateurBase() const;
  void SetMajGlobalesTablesXi(const IPtr<IMajGlobalesTablesXi>& AMajGlobalesTablesXi);
  IPtr<IMajGlobalesTablesXi> GetMajGlobalesTablesXi() const;

  TPublisherListeBases* Publisher() const { return FPublisher; }

 private:
  const TNetBase* NetBaseChargeeOuNil(int32_t ANumero) const;
  // What follows a couple's arrival in slot ANumero: the net base given its
  // base object, the globals updater told, AEvenement published.
  void Raccorder(int32_t ANumero, TypeCoupleBaseXiNetBase ACouple, TypeEvenementListeBase AEvenement);
  // What precedes the departure of the base of ANumero (assigned): the
  // globals updater told, ELB_Suppression published.
  void AnnoncerRetrait(int32_t ANumero);

  std::vector<TypeCoupleBaseXiNetBase> FCouplesBases;  // one slot per base number
  IPtr<IInstanciateurBase> FInstanciateurBase;
  TPublisherListeBases* FPublisher;  // owned
  IPtr<IMajGlobalesTablesXi> FMajGlobalesTablesXi;
};

// Holds the process's one list, created on first request and freed by the
// exit finalisers (which free every base still open, without events).
class TSingletonListeNetBases : public TClasseFinalisable {
  MK_CLASSE(TSingletonListeNetBases);

 public:
  static TListeNetBases* GetListeNetBases();
  static void Finaliser();
};

// Short access to the process's list.
namespace ListeNetBases {

TListeNetBases* ListeNetBases();
// Created on first use by the default instanciator.
TNetBase* NetBase(int32_t ANumero);
// The base of the current base number (Stockage::BaseCourante).
TNetBase* NetBaseCourante();
TBaseXi* BaseXi(int32_t ANumero);
void LibererNetBase(int32_t ANumero);
bool NetBaseAssignee(int32_t ANumero);
bool NetBaseChargee(int32_t ANumero);
Chaine NomAffichageNetBase(int32_t ANumero);
Chaine RepertoireNetBase(int32_t ANumero);
int32_t RangLibre();

// The services of the users base, served by the main server: this system
// mostly hands them to their callers, so they are answered untyped.
inline constexpr TGUID cGUIDServiceGroupesUtilisateurs = "{CB0D3342-BFD7-4E40-BF10-0431D89D0CD8}"_guid;
inline constexpr TGUID cGUIDServiceUtilisateurs = "{962FC43B-DBEB-4C81-901F-C9CC16B65FCD}"_guid;
// The proxy of the service in AProxies; nil when AProxies is nil or holds
// none for it.
IPtr<IInterface> ServiceGroupesUtilisateurs(const TListeProxiesServicesInvocables* AProxies);
IPtr<IInterface> ServiceUtilisateurs(const TListeProxiesServicesInvocables* AProxies);

// The change of a user's password (ModifierMotDePasseUtilisateur,
// ForcerMotDePasseUtilisateur) reads the users base's tables: it lives with
// them, in tables/users/ListeNetBasesUtilisateurs.h.

}  // namespace ListeNetBases

// What this program calls of the users service (ListeNetBases::
// cGUIDServiceUtilisateurs): the password of a user of the users base,
// given by its number. Fails by exception. The password travels in the
// clear to the main server: an implementation never journals or traces it.
class IServiceUtilisateurs : public virtual IInterface {
 public:
  static constexpr TGUID IID = ListeNetBases::cGUIDServiceUtilisateurs;
  virtual void ModifierMotDePasse(uint32_t ANumeroUtilisateur, const Chaine& ANouveauMotDePasse) = 0;

 protected:
  ~IServiceUtilisateurs() = default;
};
