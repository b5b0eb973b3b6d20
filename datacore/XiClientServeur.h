#pragma once
// TXiClientServeur_: the table of a base whose rows carry an ident shared
// with the main server and whose fields refer to rows of other tables. It
// gives idents (through a sorted index on the "ident" field), checks the
// table's references before each creation and modification, refuses to
// delete an article that other articles still refer to, routes changes
// through a modification delegate when one is set (the stored table of the
// persistent base), and turns refusals into exceptions (ExceptionsXi.h).
// References themselves are in Referencement.h; the typed form is
// TXiClientServeur<T> (XiClientServeurType.h).
// Main thread only.
#include <cstdint>
#include <vector>

#include "datacore/IndexXi.h"
#include "datacore/XiCourant.h"
#include "foundation/TypeListe.h"
#include "foundation/XiClientServeurBase.h"

class TAssocParGenreValeurEtTable;
class TImplReferencement;
class TReferencement;
class TXiClientServeur_;

// The modification delegate of a table: creations, modifications and
// deletions go through it while it is set.
class IPersistanceXi : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{6B1F3A52-93C4-4E0D-A8B7-2D5E91C47F06}"_guid;
  // Creates the article from the record (completed in place, its ident
  // included) and answers its number.
  virtual uint32_t CreerArticle(void* AArticle) = 0;
  virtual void ModifierArticle(uint32_t ANumero, void* AArticle) = 0;
  virtual void SupprimerArticle(uint32_t ANumero) = 0;
  virtual void GetNom(Chaine& ANom) = 0;

 protected:
  ~IPersistanceXi() = default;
};

// Offered by the client/server tables (without reference counting).
class IXiClientServeur : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{C83E0D71-5A2F-4B96-9E14-7F60B2A9D3C5}"_guid;
  virtual void GetGestionnaireModifications(IPtr<IPersistanceXi>& ADelegue) = 0;
  virtual void SetGestionnaireModifications(IPersistanceXi* ADelegue) = 0;

 protected:
  ~IXiClientServeur() = default;
};

// The client/server part of a table's transaction state: the last ident given.
class TEtatTransactionXiClientServeur : public TEtatTransactionXi {
 public:
  uint32_t FDernierIdent = 0;
};

// Rewrites a reference value: receives the article number referred to (an
// ident already translated), the destination table and whether the field
// holds idents; the field receives the answer as it is.
using TFonctionTraductionReference = uint32_t (*)(uint32_t AValeur, TXiClientServeur_* ADestination, bool AParIdent,
                                                  void* AData);

class TXiClientServeur_ : public TXiCourant, public IXiClientServeur, public IXiClientServeurBase {
  MK_CLASSE(TXiClientServeur_);

 public:
  // A constructor cannot reach a derived override: a table whose idents are
  // not unique, or not indexed, gives its mode here, and ModeIndexationIdent
  // answers it.
  explicit TXiClientServeur_(TClasseArticle AClasseArticle, TypeModeIndexation AModeIdent = modeUnique);
  // Frees the outgoing references (after taking them off their destinations'
  // incoming lists) and tells the references coming to this table that it goes.
  ~TXiClientServeur_() override;

  // ---- IXiClientServeur
  void GetGestionnaireModifications(IPtr<IPersistanceXi>& ADelegue) override;
  void SetGestionnaireModifications(IPersistanceXi* ADelegue) override;

  // ---- IXiClientServeurBase: how a result that names rows of this table
  // writes them as idents and reads them back (the stored table is the
  // modification delegate; nil without one).
  IPtr<INetXiBase> GetNetXi() override;
  uint32_t GetIdentDeNumero(uint32_t ANumero) override;
  uint32_t GetIdentDeNumeroAvecException(uint32_t ANumero) override;

  // ---- Transaction state: the last ident follows rollbacks.
  TEtatTransactionXi* CreerEtat() const override;
  void CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) override;

  // ---- Changes
  // Checks the references, gives the record a new ident and creates the
  // article (or hands the record to the delegate). A refusal takes the ident
  // back and raises EExceptionCreationImpossible.
  uint32_t Creer(void* ARecord) override;
  // EExceptionArticleInexistant, EExceptionReferencementInvalide (changed
  // references only), EExceptionModificationIdent, or
  // EExceptionModificationImpossible when a hook refuses; True otherwise.
  bool Modifier(uint32_t ANumero, void* ARecord) override;
  // EExceptionReferencementArticleSurSuppression while other articles refer
  // to it; EExceptionArticleInexistant when it does not exist.
  bool Supprimer(uint32_t ANumero) override;

  // Declares the table's references (after every table of the base exists).
  virtual void DeclarerReferences();
  // Declares the values that reference fields may not take.
  virtual void DeclarerValeursInterdites();
  // A unique or non-unique index on the ident field; nil when the record has
  // no ident field.
  virtual TIndexComparaison_* CreerIndexIdent(bool AUnique);
  virtual TypeModeIndexation ModeIndexationIdent() const { return FModeIdent; }

  // ---- Idents (0 or nil when the table has no ident index)
  uint32_t NouvelIdent();
  void SetDernierIdent(uint32_t AValeur) {
    VerifierEcriture();
    FDernierIdent = AValeur;
  }
  uint32_t DernierIdent() const { return FDernierIdent; }
  uint32_t GetIdentDeNumero(uint32_t ANumero) const;
  // 0 for number 0; EExceptionArticleInexistant when the article is missing.
  uint32_t GetIdentDeNumeroAvecException(uint32_t ANumero) const;
  // The first article of that ident in the ident index, 0 when none. A
  // plainly unique ident index answers from its direct array (ident to
  // number, see TIndexComparaison_::ActiverAccesDirect): rows put in the
  // index other than through the table's creations (a bulk load) come into
  // it through IndexIdent()->ReconstruireAccesDirect().
  uint32_t GetNumeroDIdent(uint32_t AIdent);
  // 0 for ident 0; EExceptionArticleInexistant when no article has it.
  uint32_t GetNumeroDIdentAvecException(uint32_t AIdent) override;
  // Every number, in ident order.
  void GetNumerosParIdent(TDynArray<uint32_t>& ANumeros);
  uint32_t IdentDe(const void* ARecord) const;
  void EcrireIdent(void* ARecord, uint32_t AIdent) const;
  TIndexComparaison_* IndexIdent() const { return FIndexIdent; }
  const TInfoChamp* ChampIdent() const { return FChampIdent; }

  // ---- References
  // The base's association of genre values with tables, given before the
  // references are declared (not owned).
  void SetAssocParGenreValeurEtTable(TAssocParGenreValeurEtTable* AAssoc) { FAssocGenres = AAssoc; }
  TAssocParGenreValeurEtTable* AssocParGenreValeurEtTable() const { return FAssocGenres; }
  // One reference per field the name matches ("X[*]" matches every element
  // of an array field); a name the record does not have raises "Reference
  // champ invalide : " and the name.
  void DeclarerReference(const Chaine& AChamp, TXiClientServeur_* ADestination, bool ANullAutorise);
  void DeclarerReferenceParIdent(const Chaine& AChamp, TXiClientServeur_* ADestination, bool ANullAutorise);
  // The destination is the table that the base associates with the value of
  // the genre field: an enumeration of type AGenre, or its ordinal in an
  // unsigned 16-bit or signed 32-bit field (any other size raises
  // "Reference champ invalide : " and the genre field's name).
  void DeclarerReferenceParGenre(const TTypeInfo* AGenre, bool AParIdent, bool ANullAutorise,
                                 const Chaine& AChampGenre, const Chaine& AChampReference);
  void AjouterValeurInterdite(const Chaine& AChamp, uint32_t AValeur);
  void AjouterValeurInterditeParGenre(const Chaine& AChamp, int64_t AGenre, uint32_t AValeur);
  // Raises EExceptionReferencementInvalide with the invalid references.
  void VerifierReferences(const void* ARecord);
  void ReferencesInvalides(const void* ARecord, std::vector<TReferencement*>& AListe);
  // While on, a null value passes every reference check. Switching it off
  // checks every article: at the first invalid one it is switched back on
  // and EExceptionReferencementInvalide is raised.
  void SetToleranceReferencesNulles(bool ATolerance);
  bool ToleranceReferencesNulles() const { return FToleranceReferencesNulles; }
  // Some article of any table refers to the article (an article referring to
  // itself left out).
  bool EstReference(uint32_t ANumero);
  // How many articles refer to it (itself left out).
  uint32_t NbReferencements(uint32_t ANumero);
  // The same, restricted to the references declared by ATable.
  bool EstReferencePar(uint32_t ANumero, TXiClientServeur_* ATable);
  void NumerosReferencantDepuis(uint32_t ANumero, TXiClientServeur_* ATable, TypeListeCardinal& AListe);
  // The destination of the reference declared on the field; False when the
  // field has no reference or the record's value designates no table.
  bool TableReferenceeParChamp(const TInfoChamp* AChamp, const void* ARecord, TXiClientServeur_*& ATable);
  // Optionally checks the references, then rewrites every reference field.
  void TraduireReferences(void* ARecord, bool AVerifier, TFonctionTraductionReference AFonction, void* AData);
  // The referring fields of the table's references to itself.
  void ChampsAutoReferences(TTableauInfosChamps& AChamps) const;
  // The first plainly unique sorted index (ident index excepted, at least one
  // field) none of whose fields refers to the table itself; nil when none.
  TIndexComparaison_* IndexSansAutoReference() const;
  const std::vector<TReferencement*>& Referencements() const { return FReferencements; }
  const std::vector<TImplReferencement*>& ReferencementsEntrants() const { return FReferencementsEntrants; }

  // ---- Other
  // An empty table of the same record type with the generic construction
  // only (ident index and cursor, none of the table's own indexes or
  // references).
  virtual TXiClientServeur_* CreerTableSimilaire() const;
  static TXiClientServeur_* CreerTableSimilaire(const TXiClientServeur_* ATable) {
    return ATable != nullptr ? ATable->CreerTableSimilaire() : nullptr;
  }
  // The class under which the base registers the table.
  TClass GetClasseTable() const { return ClassType(); }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  friend class TReferencementSimple;
  friend class TReferencementParGenre;

  TReferencement* ReferenceSurChamp(const TInfoChamp* AChamp) const;
  TTableauInfosChamps ChampsDeNom(const Chaine& ANom) const;

  int32_t FOffsetIdent = -1;
  uint32_t FDernierIdent = 0;
  TIndexComparaison_* FIndexIdent = nullptr;
  TAssocParGenreValeurEtTable* FAssocGenres = nullptr;
  bool FToleranceReferencesNulles = false;
  std::vector<TReferencement*> FReferencements;
  std::vector<TImplReferencement*> FReferencementsEntrants;
  IPtr<IPersistanceXi> FGestionnaireModifications;
  const TInfoChamp* FChampIdent = nullptr;
  TypeModeIndexation FModeIdent;
};

// A deletion the table declined (its Supprimer answered False): a
// TResultatBaseSuppressionImpossible (EResultat) when the row is still there
// (a hook refused it), EExceptionArticleInexistant otherwise. Never returns.
[[noreturn]] void RefuserSuppression(TXiClientServeur_* ATable, uint32_t ANumero);
