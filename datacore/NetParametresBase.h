#pragma once
// The stored side of the parameter blocks of a persistent base.
// - TNetParametresBase, one per block: writes and reads the block inside the
//   base file (each block's storage class calls Ecrire or Lire first, then
//   its values, with canaries between the parts), backs the block up in the
//   open transactions before its first change in each, and answers the
//   block's questions about its base (it is the block's persistence).
// - TNetDonneeParametresBase: the datum "PARAMBASE" that holds every
//   companion of a base and applies the parameter command "MP".
// - TInfosRollbackParametresBase: what a base transaction keeps of the blocks
//   to restore them on rollback.
// - TCommandeModificationParametreBase ("MP"): one numbered operation of one
//   block, as the main server sends it and as base files keep it.
// Byte forms: datacore/format-commandes-modification.md. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "datacore/CommandeModification.h"
#include "datacore/InfosTransactionSupplementaire.h"
#include "datacore/NetDonnee.h"
#include "foundation/ParametresBase.h"

class TAssociationStringObject;
class TDictionnaireConvertisseurs;
class TNetBase;

// Separates the parts of a stored block.
inline constexpr uint32_t cCanaryParametresBase = 0xFFEFCDAB;
// The name of the datum that holds the blocks of a base.
inline constexpr char16_t cNomNetDonneeParametresBase[] = u"PARAMBASE";
// The name under which a transaction keeps the backups of the blocks.
inline constexpr char16_t cNomInfosTransParametresBase[] = u"INFOSTRANSPARAMBASE";

// The base's recorder of the numbered operations of its blocks.
class IGestionNetModifParametreBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{8E4933A8-3FFA-415A-9B9E-A39F8168F411}"_guid;
  // One operation of the block ANomParametres, with its values and flag.
  virtual void EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                                       TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) = 0;

 protected:
  ~IGestionNetModifParametreBase() = default;
};

// Created not counted and owned by the dictionary of its base's "PARAMBASE"
// datum; the block holds it as its persistence but does not own it.
class TNetParametresBase : public TObjetInterfacable, public IPersistanceParametresBase {
  MK_CLASSE(TNetParametresBase);

 public:
  // Keeps the base (may be nil), the block (may be nil) and the base's
  // converters; unless the base is a copy (operation 9), becomes the block's
  // persistence.
  TNetParametresBase(TNetBase* ANetBase, TParametresBase* AParametres, const Chaine& ANom);
  // Clears the block's persistence when it is still this companion.
  ~TNetParametresBase() override;

  // Reads the stored name and compares it with the companion's (ignoring
  // case): a different name raises EExceptionLectureFichier "Nom de
  // paramètres de base incorrect (décalage ?)".
  virtual void Lire(IFormatter* AFormatter);
  // Writes the name as a string.
  virtual void Ecrire(IFormatter* AFormatter);

  // The 32-bit canary 0xFFEFCDAB; a different value read raises
  // EExceptionLectureFichier "Canary non vérifié (décalage ?)".
  static void EcrireCanary(IFormatter* AFormatter);
  static void VerifierCanary(IFormatter* AFormatter);

  // ---- IPersistanceParametresBase (the block's questions)
  // In a transaction: backs the block up in every open transaction, from the
  // current one outwards, that has not backed it up yet.
  void AvantModification() override;
  // EnregistrerModification.
  void EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres,
                            bool AOption) override;
  // ModificationLocale: a change that stays local is not recorded.
  bool SansEnregistrement() override;

  // Hands the block name and the operation to the base's
  // IGestionNetModifParametreBase (nothing without a base or recorder).
  void EnregistrerModification(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption);
  // True without a base; true outside client/server mode, the work session of
  // a loaded base being told that the base changed; false in client/server
  // mode.
  bool ModificationLocale();
  // 0, empty and false without a base.
  uint32_t GetNumeroBase();
  Chaine GetNomBase();
  bool EstBaseChargee();

  const Chaine& GetNom() const { return FNom; }
  TNetBase* GetNetBase() const { return FNetBase; }
  TParametresBase* GetParametres() const { return FParametres; }
  TDictionnaireConvertisseurs* GetDictionnaireConvertisseurs() const { return FConvertisseurs; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  Chaine FNom;
  TNetBase* FNetBase;                      // not owned
  TParametresBase* FParametres;            // not owned
  TDictionnaireConvertisseurs* FConvertisseurs;  // not owned
};

// The companions of one base by name, in the order they were added (the
// order in which the product's datum writes them). Owns them.
class TDictionnaireNetParametresBase : public TObject {
  MK_CLASSE(TDictionnaireNetParametresBase);

 public:
  TDictionnaireNetParametresBase() = default;
  TDictionnaireNetParametresBase(const TDictionnaireNetParametresBase&) = delete;
  TDictionnaireNetParametresBase& operator=(const TDictionnaireNetParametresBase&) = delete;
  ~TDictionnaireNetParametresBase() override;

  // Takes the companion under its name; a name already present raises
  // EListError "Doublons non autorisés" (the companion is freed).
  void AjouterNetParametresBase(TNetParametresBase* ANetParametres);
  // Nil when none has that name (exact).
  TNetParametresBase* GetParametre(const Chaine& ANom) const;
  int32_t Nombre() const { return static_cast<int32_t>(FNetParametres.size()); }
  // 0-based, in the order added.
  TNetParametresBase* GetParametreParRang(int32_t AIndice) const;

 private:
  std::vector<TNetParametresBase*> FNetParametres;  // owned
};

class TNetDonneeParametresBase : public TCustomNetDonnee {
  MK_CLASSE(TNetDonneeParametresBase);

 public:
  // The datum "PARAMBASE" with an empty dictionary.
  explicit TNetDonneeParametresBase(TNetBase* ANetBase);
  ~TNetDonneeParametresBase() override;

  // Adds a companion (nil is ignored).
  void AjouterNetParametresBase(TNetParametresBase* ANetParametres);
  TDictionnaireNetParametresBase* GetDictionnaire() const { return FDictionnaire.get(); }

  // The command is a TCommandeModificationParametreBase: the block of its
  // companion replays its operation. A block name without companion (or a
  // companion without block) does nothing and reports nothing.
  void AppliquerModification(TCommandeModification* ACommande, IPtr<IResultat>& AErreur) override;

  // Nothing here: the product's parameter datum writes and reads every
  // companion.
  void LireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void LireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void EcrireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  void EcrireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;

 private:
  std::unique_ptr<TDictionnaireNetParametresBase> FDictionnaire;
};

// One per transaction of a transactional base: the state of each block as it
// was when the transaction first changed it, written by the block's own
// storage into a memory stream.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
  MK_CLASSE(TInfosRollbackParametresBase);

 public:
  // ADictParametres: the "PARAMBASE" dictionary (not owned).
  explicit TInfosRollbackParametresBase(TDictionnaireNetParametresBase* ADictParametres);
  // Frees the backups.
  ~TInfosRollbackParametresBase() override;

  // Backs the companion's block up unless it already is. A failure while
  // writing leaves no backup and is not passed on.
  void AddBackupSiNecessaire(TNetParametresBase* ANetParametres);
  // Each backed-up block, in name order, is read back by its companion (when
  // the companion still exists).
  void Rollback(IInterface* ATransaction, TObject* AContexte) override;

  bool EstSauvegarde(const Chaine& ANom) const;

 private:
  TDictionnaireNetParametresBase* FDictParametres;  // not owned
  // Block name -> TBinaryFormatter over its own memory stream; owned.
  std::unique_ptr<TAssociationStringObject> FAssociationNomParametreStreamBackup;
};

// "MP": one numbered operation of one block.
class TCommandeModificationParametreBase : public TCommandeModification {
  MK_SERIALIZABLE(TCommandeModificationParametreBase, TCommandeModification);

 public:
  static constexpr TGUID cGuidMetaInfoAlias = "{D3580BD0-AD6B-4EFC-9406-D80C72135C16}"_guid;
  static constexpr char16_t cAlias[] = u"MP";

  explicit TCommandeModificationParametreBase(bool ALiberationAuto = false);
  // The values are kept in the order given (the order in which they are
  // written).
  TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee, const Chaine& ANomParametres,
                                     uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres);
  ~TCommandeModificationParametreBase() override;

  const Chaine& GetNomParametres() const { return FNomParametres; }
  uint32_t GetOperation() const { return FOperation; }
  TDictionnaireParametres& GetValeurs() { return *FValeurs; }
  // The values in written (or read) order.
  const std::vector<IPtr<ICustomParametre>>& GetValeursOrdonnees() const { return FOrdre; }

 protected:
  // Every form, after the target's name: block name, operation, count, each
  // name and value.
  void EcrireDonneesCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireDonneesCommande(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  Chaine FNomParametres;
  uint32_t FOperation = 0;
  std::unique_ptr<TDictionnaireParametres> FValeurs;
  std::vector<IPtr<ICustomParametre>> FOrdre;
};
