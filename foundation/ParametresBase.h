#pragma once
// TParametresBase: the base of the parameter blocks of a school base (grid,
// year, identity...). Every change of a setting is a numbered operation whose
// arguments are named parameters under short keys: the block's setter calls
// AvantModification, stores the value and, unless SansEnregistrement, builds
// the arguments with the CreerParametre... helpers and hands them to
// EnregistrerOperation, which passes them to the block's persistence; a peer
// replays the operation through ExecuterOperation with the arguments in a
// TDictionnaireParametres. Changes are notified through FPublisher.
//
// A block is owned by the base object that creates it (not freed when
// unreferenced). Its persistence (IPersistanceParametresBase, counted) is set
// by the block's storage mapping when it attaches and cleared when that
// mapping goes; FPublisher is set by the base object and not owned. Main
// thread only.
#include <cstdint>

#include "foundation/DictionnaireParametres.h"
#include "foundation/Parametre.h"
#include "foundation/PublisherParametresBase.h"
#include "platform/TableauDynamique.h"

// The persistence of a parameter block, implemented by its storage mapping.
class IPersistanceParametresBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3687E391-72A0-466A-B749-50A70439AAAD}"_guid;
  // Before each change: the storage keeps a copy of the block for the
  // rollback of the open transactions.
  virtual void AvantModification() = 0;
  // Records one numbered operation of the block with its arguments.
  virtual void EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres,
                                    bool AOption) = 0;
  // True while the changes of the block must not be recorded.
  virtual bool SansEnregistrement() = 0;

 protected:
  ~IPersistanceParametresBase() = default;
};

class TParametresBase : public TObjetInterfacable {
  MK_CLASSE(TParametresBase);

 public:
  // Not freed when unreferenced; declares the parameter classes under the
  // meta-information registry's lock.
  TParametresBase();

  // Declares TParametreBooleen, TParametreInteger, TParametreCardinal,
  // TParametreString, TParametreReal, TParametreDateTime, TParametreInt64 and
  // TParametreDomaine, in this order, so that their values can be read back.
  static void DeclarerClassesParametres();
  // Gives every setting its default value.
  virtual void Initialiser() = 0;
  // Replays the numbered operation AOperation from its arguments.
  virtual void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) = 0;

  // The persistence's, when there is one; nothing otherwise.
  void AvantModification();
  // True without persistence; otherwise the persistence's answer.
  bool SansEnregistrement();
  // Passed to the persistence unchanged, when there is one.
  void EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption);

  // Stores AParametre at ANombre (from 0) and increments ANombre; the array
  // first grows by 10 elements when it is too short. The caller trims it to
  // ANombre before recording.
  static void AjouterParametre(TTableauParametres& AListe, const IPtr<ICustomParametre>& AParametre,
                               int32_t& ANombre);

  // A new parameter of the matching class with that name and value, not
  // owning its value.
  static void CreerParametreBooleen(Boolean AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre);
  static void CreerParametreInteger(int32_t AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre);
  static void CreerParametreCardinal(uint32_t AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre);
  static void CreerParametreChaine(const Chaine& AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre);
  static void CreerParametreReal(double AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre);
  static void CreerParametreDateTime(TDateTime AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre);
  static void CreerParametreInt64(int64_t AValeur, const Chaine& ANom, IPtr<ICustomParametre>& AParametre);
  static void CreerParametreDomaine(const TypeDomaine& AValeur, const Chaine& ANom,
                                    IPtr<ICustomParametre>& AParametre);
  // The same, returned: the form a setter uses to build its arguments in place.
  static IPtr<ICustomParametre> CreerParametreBooleen(Boolean AValeur, const Chaine& ANom);
  static IPtr<ICustomParametre> CreerParametreInteger(int32_t AValeur, const Chaine& ANom);
  static IPtr<ICustomParametre> CreerParametreCardinal(uint32_t AValeur, const Chaine& ANom);
  static IPtr<ICustomParametre> CreerParametreChaine(const Chaine& AValeur, const Chaine& ANom);
  static IPtr<ICustomParametre> CreerParametreReal(double AValeur, const Chaine& ANom);
  static IPtr<ICustomParametre> CreerParametreDateTime(TDateTime AValeur, const Chaine& ANom);
  static IPtr<ICustomParametre> CreerParametreInt64(int64_t AValeur, const Chaine& ANom);
  static IPtr<ICustomParametre> CreerParametreDomaine(const TypeDomaine& AValeur, const Chaine& ANom);

  const IPtr<IPersistanceParametresBase>& Persistance() const { return FPersistance; }
  void SetPersistance(const IPtr<IPersistanceParametresBase>& APersistance) { FPersistance = APersistance; }
  TPublisherParametresBase* Publisher() const { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }

 protected:
  // The protocol of a setter of one value recorded under the empty name:
  // nothing when the value is unchanged (Booleans compare as truths);
  // otherwise AvantModification, store, and record AOperation unless
  // SansEnregistrement.
  void ChangerBooleen(Boolean& AChamp, Boolean AValeur, uint32_t AOperation);
  void ChangerCardinal(uint32_t& AChamp, uint32_t AValeur, uint32_t AOperation);
  void ChangerReal(double& AChamp, double AValeur, uint32_t AOperation);
  void ChangerChaine(Chaine& AChamp, const Chaine& AValeur, uint32_t AOperation);
  // Unless SansEnregistrement: trims AValeurs to its first ANombre arguments
  // (gathered with AjouterParametre) and records them as AOperation.
  void EnregistrerParametres(uint32_t AOperation, TTableauParametres& AValeurs, int32_t ANombre);

  IPtr<IPersistanceParametresBase> FPersistance;
  TPublisherParametresBase* FPublisher = nullptr;
};
