#pragma once
// Results of base operations: the refusals of table operations as result
// objects (IResultat trees), so that they travel over the link and are shown
// or raised again by the receiver (missing article, creation, modification or
// deletion refused, article protected as a default one), and the grouping
// helpers AjouterErreur, by which a loop that may fail many times gathers its
// errors under one parent created on the first failure.
#include <initializer_list>

#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "platform/Format.h"

// By which a receiver recognises a missing-article result.
class IBaseArticleInexistant : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{9FB55C4A-5A37-429F-B84B-40BDEACD8CC8}"_guid;

 protected:
  ~IBaseArticleInexistant() = default;
};

class TResultatBase : public TErreur_ {
  MK_OBJET_SERIALISABLE(TResultatBase, TErreur_);

 public:
  TResultatBase() = default;
};

// A result about one stored table (its name is the delegate's name), or none.
class TResultatBaseOperationTable : public TResultatBase {
  MK_OBJET_SERIALISABLE(TResultatBaseOperationTable, TResultatBase);

 public:
  explicit TResultatBaseOperationTable(IPersistanceXi* ATable = nullptr) : FTable(ATable) {}

  // Not counted: the stored table lives as long as its base.
  IPersistanceXi* Table() const { return FTable; }
  void SetTable(IPersistanceXi* ATable) { FTable = ATable; }
  // The stored table's name, "???" without table.
  Chaine NomTable() const;

 protected:
  IPersistanceXi* FTable;
};

// "Article Inexistant".
class TResultatBaseArticleInexistant : public TResultatBaseOperationTable, public IBaseArticleInexistant {
  MK_OBJET_SERIALISABLE(TResultatBaseArticleInexistant, TResultatBaseOperationTable);

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  Chaine GetMessage() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

// A result that may say which index refused (empty by default).
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
  MK_OBJET_SERIALISABLE(TResultatBaseInfosIndex, TResultatBaseOperationTable);

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;

  bool AvecInfosIndex() const { return !FInfosIndex.empty(); }
  const Chaine& InfosIndex() const { return FInfosIndex; }
  void SetInfosIndex(const Chaine& AInfosIndex) { FInfosIndex = AInfosIndex; }

  // The inherited content, then the index information (WriteString).
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

 protected:
  // ": <index information> (<table name>)" when there is index information.
  Chaine SuffixeInfosIndex() const;

  Chaine FInfosIndex;
};

// "Cet article existe déjà" and the index suffix; a refusal by a unique
// index (with index information) is a cancellation.
class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
  MK_OBJET_SERIALISABLE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex);

 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  Chaine GetMessage() override;
  bool EstAnnulation() override { return AvecInfosIndex(); }
};

// "Modification impossible" and the index suffix; a cancellation as above.
class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
  MK_OBJET_SERIALISABLE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex);

 public:
  using TResultatBaseInfosIndex::TResultatBaseInfosIndex;
  Chaine GetMessage() override;
  bool EstAnnulation() override { return AvecInfosIndex(); }
};

// "Suppression impossible".
class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
  MK_OBJET_SERIALISABLE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable);

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  Chaine GetMessage() override;
};

// "Le traitement n'est pas autorisé sur un article par défaut".
class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
  MK_OBJET_SERIALISABLE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable);

 public:
  using TResultatBaseOperationTable::TResultatBaseOperationTable;
  Chaine GetMessage() override;
};

// Declares the five concrete result classes so that a receiver re-creates
// them by name; called once at start.
void DeclarerResultatsBase();

// AjouterErreur(sub-result, parent, text [, arguments]): nothing when the
// sub-result is nil (the text is not even formatted); otherwise a nil parent
// first becomes a new TErreur whose message is the text (formatted with the
// arguments), then the sub-result is added to the parent.
void AjouterErreur(IInterface* ASousResultat, IPtr<IErreur>& AParent, const Chaine& ATexte);
void AjouterErreur(const IPtr<IErreur>& ASousResultat, IPtr<IResultat>& AParent, const Chaine& ATexte);
void AjouterErreur(const IPtr<IResultat>& ASousResultat, IPtr<IErreur>& AParent, const Chaine& ATexte);
void AjouterErreur(const IPtr<IResultat>& ASousResultat, IPtr<IResultat>& AParent, const Chaine& ATexte);
void AjouterErreur(IInterface* ASousResultat, IPtr<IErreur>& AParent, const Chaine& ATexte,
                   std::initializer_list<TVarRec> AArguments);
void AjouterErreur(const IPtr<IErreur>& ASousResultat, IPtr<IResultat>& AParent, const Chaine& ATexte,
                   std::initializer_list<TVarRec> AArguments);
void AjouterErreur(const IPtr<IResultat>& ASousResultat, IPtr<IResultat>& AParent, const Chaine& ATexte,
                   std::initializer_list<TVarRec> AArguments);
void AjouterErreur(const IPtr<IResultat>& ASousResultat, IPtr<IErreur>& AParent, const Chaine& ATexte,
                   std::initializer_list<TVarRec> AArguments);
