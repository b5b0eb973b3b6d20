#pragma once
// TNetXi: the stored form of one in-memory client/server table inside a
// persistent base. It writes every article of the table as one stored
// record, preceded by a 32-bit canary word, into the table's section of the
// base file and reads them back, creating the articles in the table. It is
// also the table's modification delegate: every create, modify and delete of
// the table goes through it, so that it runs its hooks, tells the base's
// work session and, in its transactional form, publishes the change.
// Concrete stored tables add the conversion between one stored record type
// and the in-memory record.
//
// Byte form of the articles of a section (after the section header, which
// the single-file stored table writes): for each article a canary, then the
// stored record when the canary is "ArTi":
//   41 72 54 69  "ArTi" (0x69547241)  a stored record follows
//   41 6E 45 63  "AnEc" (0x63456E41)  the article failed its conversion when
//                                     written; nothing follows
// A reader that meets any other word stops the whole file: every following
// article would be misaligned.
//
// TPersistanceBidonPourIdentsAuto takes the place of a stored table when the
// loaded base is too old to hold that table: it only gives idents.
// Main thread only.
#include <cstdint>

#include "datacore/NetDonnee.h"
#include "datacore/SessionDeTravail.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "foundation/TypeEnsemble.h"

class TBaseXi;
class TCreationsEnBloc;
class TDictionnaireConvertisseurs;

// The kinds of change of an article.
inline constexpr uint8_t GMA_Creation = 0;
inline constexpr uint8_t GMA_Modification = 1;
inline constexpr uint8_t GMA_Suppression = 2;

// The canary words in front of each article.
inline constexpr uint32_t kCanaryArticleEcrit = 0x69547241;     // "ArTi"
inline constexpr uint32_t kCanaryArticleNonEcrit = 0x63456E41;  // "AnEc"

// An error by which a conversion says that the article is to be dropped
// silently.
class IAbandonLectureArticle : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{D8B395A6-EB12-490C-8136-DCB996BF9E4A}"_guid;

 protected:
  ~IAbandonLectureArticle() = default;
};

class TErreurAbandonLectureArticle : public TErreur, public IAbandonLectureArticle {
  MK_OBJET_SERIALISABLE(TErreurAbandonLectureArticle, TErreur);

 public:
  TErreurAbandonLectureArticle() = default;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
};

class TNetXi : public TCustomNetTable, public IPersistanceXi, public INetXiBase {
  MK_CLASSE(TNetXi);

 public:
  // Becomes the table's modification delegate when a table is given and the
  // base is not a copy (operation 9); takes the base's work session.
  TNetXi(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom, TXiClientServeur_* ATable,
         TBaseXi* ABaseXi);
  // Under the same condition, clears the table's modification delegate.
  ~TNetXi() override;

  using TCustomNetDonnee::GetNom;
  using TCustomNetDonnee::Serialiser;

  // ---- INetXiBase: the name under which a result that names rows of the
  // table finds it in the base's serialisation context, and the table.
  Chaine GetNom() override { return TCustomNetDonnee::GetNom(); }
  IPtr<IXiClientServeurBase> GetXiClientServeur() override;

  // True when the empty-record option is set and every byte of the stored
  // record is 0xFF.
  virtual bool EstStockeVide(const void* AAdresseStocke);
  // A blank article whose insertion was refused: nothing here.
  virtual void AbandonnerArticle(void* AArticle);
  // Hooks around a change made through the delegate (the transactional
  // stored table publishes the change): nothing here. AArticle may be nil.
  virtual void AvantModificationArticle(uint8_t AGenre, uint32_t ANumero, void* AArticle);
  virtual void ApresModificationArticle(uint8_t AGenre, uint32_t ANumero);
  // Run after a change received from the main server was applied (AGenre:
  // creation, modification or deletion; AArticle: the record as applied).
  // Here: ApresModificationArticle (a deletion with number 0). A mapping
  // that reacts to the main server's changes overrides it; what it raises
  // becomes the error of the command.
  virtual void SignalerChangementArticle(uint8_t AGenre, uint32_t ANumero, const void* AArticle);
  // One stored record from the formatter into the container (per field with
  // the element option, else by the serialiser); any exception becomes
  // EExceptionLectureFichier.
  virtual void LireStocke(IFormatter* AFormatter, TConteneurParametre* AConteneur);
  // The stored record of the container; any exception becomes
  // EExceptionEcritureFichier.
  virtual void EcrireStocke(IFormatter* AFormatter, TConteneurParametre* AConteneur);
  // The per-field forms used with the element option: nothing here.
  virtual void LireStockeParElement(IFormatter* AFormatter, void* AAdresseStocke);
  virtual void EcrireStockeParElement(IFormatter* AFormatter, void* AAdresseStocke);
  // Records a change for the persistent base.
  virtual void EnregistrerModification(uint8_t AGenre, uint32_t ANumero) = 0;
  // "Article inexistant %s (%s)": the name and the class name.
  virtual void TexteArticleInexistant(Chaine& ATexte);
  // The numbers of every existing article, ascending.
  virtual void GetNumerosArticles(TDynArray<uint32_t>& ANumeros);

  // One article from the formatter (canary, stored record, conversion,
  // creation). A missing or wrong canary raises EExceptionLectureFichier.
  void LireArticle(IFormatter* AFormatter, IPtr<IResultat>& AErreur);
  // The article of ANumero: canary, then its stored record.
  void EcrireArticle(IFormatter* AFormatter, uint32_t ANumero, IPtr<IResultat>& AErreur);
  // Applies a received change of the article AIdent (the stored record is
  // in AConteneur); never through EnregistrerModification.
  void AppliquerModificationArticle(TConteneurParametre* AConteneur, uint8_t AGenre, IPtr<IResultat>& AErreur,
                                    uint32_t AIdent);
  // The stored record of the article ANumero into AConteneur, and its ident;
  // a missing article gives ident 0 and leaves the container alone.
  void EcrireArticleDansConteneur(uint32_t ANumero, uint32_t& AIdent, TConteneurParametre* AConteneur);
  // One in-memory article (a record of the table's type) as a stored record
  // through any formatter; a conversion error is raised.
  void LireArticleDepuisFormateur(void* AArticle, IFormatter* AFormatter);
  void EcrireArticleDansFormateur(const void* AArticle, IFormatter* AFormatter);
  // Used by storage mappings: ATexte as a child error under a parent made on
  // first use ("Erreur conversion déserialisation %s (%s)", "Erreur
  // conversion sérialisation %s").
  void AjouterErreurConversionLecture(IPtr<IResultat>& AErreur, const Chaine& ATexte);
  void AjouterErreurConversionEcriture(IPtr<IResultat>& AErreur, const Chaine& ATexte);

  // ---- TCustomNetDonnee
  // Announces the size of the partial-send set (partial send) or the
  // table's article count, then writes.
  void Serialiser(IFormatter* AFormatter) override;
  void LireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  // Every article in ascending article number; in partial-send mode the
  // articles of the set's idents, in ascending ident order.
  void EcrireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) override;
  // Then the initial-articles manager of the table's class.
  void ApresLecture(IPtr<IResultat>& AErreur) override;
  void DebuterEnvoiPartiel() override;
  void TerminerEnvoiPartiel() override;
  void GetNomClasseTable(Chaine& ANomClasse) override;
  uint32_t NbArticles() override;

  // ---- IPersistanceXi
  uint32_t CreerArticle(void* AArticle) override;
  void ModifierArticle(uint32_t ANumero, void* AArticle) override;
  void SupprimerArticle(uint32_t ANumero) override;
  void GetNom(Chaine& ANom) override;

  TXiClientServeur_* GetXi() const { return FXi; }
  TBaseXi* GetBaseXi() const { return FBaseXi; }
  TypeEnsembleCardinal& EnsembleEnvoiPartiel() { return FEnsembleEnvoiPartiel; }
  uint32_t GetNbArticlesAnnonces() const { return FNbArticles; }
  void SetNbArticlesAnnonces(uint32_t ANbArticles) { FNbArticles = ANbArticles; }
  void SetDictionnaireConvertisseurs(TDictionnaireConvertisseurs* ADictionnaire) { FConvertisseurs = ADictionnaire; }
  TDictionnaireConvertisseurs* GetDictionnaireConvertisseurs() const { return FConvertisseurs; }

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;
  // The base is reading (operation 0).
  bool EnChargement();
  // The rows announced, bounded by what the bytes left in the formatter's
  // stream can hold (0 when that cannot be told).
  uint32_t NombreArticlesPossibles(IFormatter* AFormatter);
  // The base is not a copy (operation 9): the stored table is the table's
  // delegate.
  bool EstDelegue();

  TypeEnsembleCardinal FEnsembleEnvoiPartiel;
  uint32_t FNbArticles = 0;
  TXiClientServeur_* FXi;
  TBaseXi* FBaseXi;
  IPtr<ISessionDeTravail> FSessionDeTravail;
  TDictionnaireConvertisseurs* FConvertisseurs = nullptr;

 private:
  bool FDelegue = false;
  // The bulk load of the rows being read (LireDonnee), if any.
  TCreationsEnBloc* FCreationsEnBloc = nullptr;
};

// The class reference of a stored-table class: its virtual constructor.
using TNetXiClass = TNetXi* (*)(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom,
                                TXiClientServeur_* ATable, TBaseXi* ABaseXi);

template <class T>
TNetXiClass ClasseNetXi() {
  return [](TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom, TXiClientServeur_* ATable,
            TBaseXi* ABaseXi) -> TNetXi* { return new T(ANetBase, ANumerosVersion, ANom, ATable, ABaseXi); };
}

// The modification delegate of a table that the loaded base does not store:
// it gives idents from the table's own counter. Reference-counted.
class TPersistanceBidonPourIdentsAuto : public TObjetInterfacable, public IPersistanceXi {
  MK_CLASSE(TPersistanceBidonPourIdentsAuto);

 public:
  explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* ATable);

  // The next ident, then the table's own creation; a refusal takes the
  // ident back and raises EExceptionCreationImpossible.
  uint32_t CreerArticle(void* AArticle) override;
  // EExceptionModificationImpossible on refusal.
  void ModifierArticle(uint32_t ANumero, void* AArticle) override;
  // EExceptionArticleInexistant on failure.
  void SupprimerArticle(uint32_t ANumero) override;
  // The table's class name followed by "_tmp".
  void GetNom(Chaine& ANom) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  TXiClientServeur_* FXi;
};
