#pragma once
// Options wrappers: each binds the fields of one global options record to a
// property tree whose leaves are the options (dotted paths), so that the
// options can be listed and edited on a screen and saved to and loaded from
// "<program folder>/<options name>.xml" (root "Options", the tree in the
// property-tree XML form).
//
// TOptionsWrapperRTTI finds the options of its record through the record's
// type information: the record type carries DeclNomOptions (the options
// name), each option field's type carries DeclOption (its description), and
// inner records are walked with their field name as path prefix.
//
// An option file that cannot be read is put aside as "<name>.illisible" and
// reported (IncidentsConfiguration); the options keep their values. Before
// reading an option file the program may ask the user (SetConfirmerLecture):
// with no question installed (a service, or no screen), the file is read
// without asking and the reading is reported. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "foundation/Interface.h"
#include "foundation/TypeListe.h"
#include "platform/Classe.h"
#include "platform/TypeInfo.h"
#include "shell/Proprietes.h"

enum TypeModeLiaison : uint8_t { mlInitWrapper, mlValidWrapper };

// What the wrappers keep of an option besides its value.
class TAutreInfo : public TObject {
  MK_CLASSE(TAutreInfo);

 public:
  Chaine Description;
  Chaine StrDuType;           // the enumeration or set type's name, else empty
  TypeListeString ListeEnum;  // the names of the enumeration's values, in order
};

// The input service that the options editor offers to its wrappers.
class IOptionSaisiesDiverses : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{32DF87D5-B3FE-4235-A270-3162E2EDA608}"_guid;
  // True when the user validated a new value (stored into AValeur).
  virtual bool SaisirValeur(TypeValeurProp& AValeur, const Chaine& ACaption, const TypeListeString& ANoms,
                            void* AParent) = 0;

 protected:
  ~IOptionSaisiesDiverses() = default;
};

class TOptionsWrapper : public TObject {
  MK_CLASSE(TOptionsWrapper);

 public:
  // The question asked before an option file is read: true to read it.
  using TConfirmerLecture = bool (*)(const Chaine& AQuestion);
  // Null: no one to ask (the file is read and the reading reported).
  static void SetConfirmerLecture(TConfirmerLecture AConfirmer);

  TOptionsWrapper() = default;
  ~TOptionsWrapper() override;
  TOptionsWrapper(const TOptionsWrapper&) = delete;
  TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

  virtual void BindOptions(TypeModeLiaison AMode) = 0;

  void Bind(const Chaine& APath, int32_t& AVariable, TypeModeLiaison AMode, const Chaine& ADescription,
            const int32_t& ADefaut);
  void Bind(const Chaine& APath, uint32_t& AVariable, TypeModeLiaison AMode, const Chaine& ADescription,
            const uint32_t& ADefaut);
  void Bind(const Chaine& APath, int64_t& AVariable, TypeModeLiaison AMode, const Chaine& ADescription,
            const int64_t& ADefaut);
  void Bind(const Chaine& APath, Extended& AVariable, TypeModeLiaison AMode, const Chaine& ADescription,
            const Extended& ADefaut);
  void BindDateTime(const Chaine& APath, TDateTime& AVariable, TypeModeLiaison AMode, const Chaine& ADescription,
                    const TDateTime& ADefaut);
  void Bind(const Chaine& APath, Chaine& AVariable, TypeModeLiaison AMode, const Chaine& ADescription,
            const Chaine& ADefaut);
  void Bind(const Chaine& APath, Boolean& AVariable, TypeModeLiaison AMode, const Chaine& ADescription,
            const Boolean& ADefaut);
  // A sub-tree, copied into the trees and back.
  void Bind(const Chaine& APath, TProprietes& AVariable, TypeModeLiaison AMode, const Chaine& ADescription,
            const TProprietes& ADefaut);
  // A one-byte enumeration, stored as an integer.
  void BindEnum(const Chaine& APath, uint8_t& AVariable, TypeModeLiaison AMode, const TTypeInfo& ATypeEnum,
                const Chaine& ADescription, const uint8_t& ADefaut);
  // A set of ATaille bytes (ATypeSet may be null).
  void BindSet(const Chaine& APath, void* AVariable, TypeModeLiaison AMode, const TTypeInfo* ATypeSet, int32_t ATaille,
               const Chaine& ADescription, const void* ADefaut);
  void BindSet(const Chaine& APath, void* AVariable, TypeModeLiaison AMode, int32_t ATaille, const Chaine& ADescription,
               const void* ADefaut);
  void AddSubTree(const Chaine& APath);

  void Vider();
  // Vider, then the trees filled from the record.
  void Initialiser();
  // The tree's values copied back into the record.
  virtual void Valider();

  Chaine FichierSauvegarde() const;
  void FromFile();
  void ToFile();
  void DeleteFile();
  template <class TWrapper>
  static void ChargerDepuisFichier() {
    TWrapper wrapper;
    wrapper.FromFile();
  }

  int32_t GetNbOptions() const;
  TypeCoupleEnumere GetOptionNumero(int32_t ANumero) const;
  Chaine GetNomOptionNumero(int32_t ANumero) const;
  Chaine GetDescriptionOptionNumero(int32_t ANumero) const;
  Chaine GetTypeOptionNumero(int32_t ANumero) const;
  Chaine GetValeurOptionNumero(int32_t ANumero) const;
  bool EstValeurParDefautOptionNumero(int32_t ANumero) const;
  bool EditerOptionNumero(int32_t ANumero, void* AParent);
  bool AffecterValeurParDefautAOptionNumero(int32_t ANumero);

  const Chaine& NomOptions() const { return FNomOptions; }
  TProprietes& ValeurOptions() { return FValeurOptions; }
  const IPtr<IOptionSaisiesDiverses>& OptionSaisiesDiverses() const { return FOptionSaisiesDiverses; }
  void SetOptionSaisiesDiverses(const IPtr<IOptionSaisiesDiverses>& AService) { FOptionSaisiesDiverses = AService; }

 protected:
  TAutreInfo& Info(const Chaine& APath, const Chaine& ADescription);
  const TAutreInfo* ChercherInfo(const Chaine& APath) const;

  Chaine FNomOptions;
  TProprietes FValeurOptions;
  TProprietes FValeursParDefaut;
  std::map<Chaine, std::unique_ptr<TAutreInfo>> FAutresInfos;
  IPtr<IOptionSaisiesDiverses> FOptionSaisiesDiverses;
};

// One declared option of a record.
struct TypeInfoOpt {
  Chaine Name;   // dotted path
  Chaine Descr;  // description
  int32_t Offset = 0;
  int32_t Taille = 0;
  const TTypeInfo* TypeInf = nullptr;
};

// A wrapper over a record described by its type information.
class TOptionsWrapperRTTI : public TOptionsWrapper {
  MK_CLASSE(TOptionsWrapperRTTI);

 public:
  ~TOptionsWrapperRTTI() override;
  void BindOptions(TypeModeLiaison AMode) override;
  // All or nothing: a value of the wrong kind leaves the record as it was.
  void Valider() override;
  const std::vector<TypeInfoOpt>& Options() const { return FOpts; }

 protected:
  // ATypeRecord: the record's type information (with DeclNomOptions).
  explicit TOptionsWrapperRTTI(const TTypeInfo& ATypeRecord);
  void Attacher(void* AAddrGlobale, const void* ADefaut);

 private:
  void Parcourir(const TTypeInfo& AType, const Chaine& APrefixe, int32_t AOffset);

  const TTypeInfo& FTypeRecord;
  void* FAddrGlobale = nullptr;
  std::unique_ptr<std::max_align_t[]> FOptionsDef;
  std::vector<TypeInfoOpt> FOpts;
};
