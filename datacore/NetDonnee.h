#pragma once
// The persistent data of a base file: TCustomNetDonnee is one named piece of
// a base (the parameter block, one stored table per in-memory table), with
// the owning persistent base, the version from which the piece exists, and
// the fixed four-step protocol by which it writes itself to a formatter
// (before, header, data, after) and reads itself back; the errors of the
// steps are gathered under one parent and raised once at the end.
// TCustomNetTable adds what every stored table needs: its four storage
// options, the serialiser of its stored record type and one reusable buffer
// holding one stored record while articles are converted either way.
//
// Data are created by their base, not counted (the base frees them); the
// base file that lists a datum hears of its destruction through the
// on-delete event. Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/I_Resultat.h"
#include "foundation/InfoParametreServiceInvocable.h"
#include "foundation/MulticastEvent.h"
#include "foundation/ObjetSerialisable.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"

class TCommandeModification;
class TConteneurParametre;
class TCustomNetDonnee;
class TGestionnaireConteneurs;
class TNetBase;

// The operations in progress of a persistent base, bit n standing for
// operation n (0 reading, 9 copy base, 11 agglomerated stream, ...).
using TypeOperationsNetBase = uint32_t;

// What a persistent base tells its data and files about itself.
class IInfosNetBase : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{3B298AA4-80E8-4B99-8CAE-1CAC96B99B5E}"_guid;
  // The version of the file read, the version of the data held, the version
  // of the program.
  virtual TypeVersion GetVersionFichierLu() = 0;
  virtual TypeVersion GetVersionDonnees() = 0;
  virtual TypeVersion GetVersionProgramme() = 0;
  virtual TypeOperationsNetBase GetOperationsEnCours() = 0;
  // The base's number in the list of open bases (0: the published base).
  virtual uint32_t GetNumeroBase() = 0;

 protected:
  ~IInfosNetBase() = default;
};

// Partial send: while on, a datum (or a file, for every datum it holds)
// writes only the part chosen for the send in progress.
class INetEnvoiPartiel : public virtual IInterface {
 public:
  static constexpr TGUID IID = "{64D3B6C7-E710-4A7A-9EEC-A2EB0E584371}"_guid;
  // Runs the start hook.
  virtual void CommencerEnvoiPartiel() = 0;
  // Runs the end hook.
  virtual void FinirEnvoiPartiel() = 0;
  virtual bool GetEnvoiPartiel() = 0;
  // A change of value runs the start hook (true) or the end hook (false);
  // the same value does nothing.
  virtual void SetEnvoiPartiel(bool AEnvoiPartiel) = 0;

 protected:
  ~INetEnvoiPartiel() = default;
};

struct EtiquetteOnDeleteCustomNetDonnee;
// Told, with the datum, when a datum is being destroyed.
using TOnDeleteCustomNetDonnee = TMethode<void(TCustomNetDonnee*), EtiquetteOnDeleteCustomNetDonnee>;

class TCustomNetDonnee : public TObjetSerialisable, public INetEnvoiPartiel {
  MK_CLASSE(TCustomNetDonnee);

 public:
  // Keeps the base (not owned) and its IInfosNetBase; the existence version
  // is empty until set.
  TCustomNetDonnee(TNetBase* ANetBase, const Chaine& ANom);
  // Fires the on-delete event with the datum first.
  ~TCustomNetDonnee() override;

  // The complete format of a datum is its four-step protocol.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;

  // Before, header, data, after: all four steps always run; every step
  // error goes under one parent "Erreur de sérialisation NetDonnee %s", and
  // EExceptionSerializationNetDonnee carrying it is raised after the fourth.
  virtual void Serialiser(IFormatter* AFormatter);
  // The same for reading ("Erreur de désérialisation NetDonnee %s",
  // EExceptionDeserializationNetDonnee). A step that raises ends the
  // protocol at once.
  virtual void Deserialiser(IFormatter* AFormatter);
  virtual void DebuterEnvoiPartiel();
  virtual void TerminerEnvoiPartiel();
  virtual void LireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) = 0;
  virtual void LireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) = 0;
  virtual void AvantLecture(IPtr<IResultat>& AErreur);
  virtual void ApresLecture(IPtr<IResultat>& AErreur);
  virtual void EcrireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) = 0;
  virtual void EcrireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) = 0;
  virtual void AvantEcriture(IPtr<IResultat>& AErreur);
  virtual void ApresEcriture(IPtr<IResultat>& AErreur);
  // Empty; a stored table answers the class name of its in-memory table.
  virtual void GetNomClasseTable(Chaine& ANomClasse);
  // Applies a received change to the datum: nothing here.
  virtual void AppliquerModification(TCommandeModification* ACommande, IPtr<IResultat>& AErreur);

  // From version numbers with an empty application name.
  void SetVersionExistence(TOpenArray<uint8_t> ANumeros);
  const TypeVersion& GetVersionExistence() const { return FVersionExistence; }
  const Chaine& GetNom() const { return FNom; }
  TNetBase* GetNetBase() const { return FNetBase; }
  // Nil when the base does not offer it.
  const IPtr<IInfosNetBase>& GetInfosNetBase() const { return FInfosNetBase; }
  TMulticastEvent<TOnDeleteCustomNetDonnee>& OnDelete() { return *FOnDelete; }

  // ---- INetEnvoiPartiel
  void CommencerEnvoiPartiel() override;
  void FinirEnvoiPartiel() override;
  bool GetEnvoiPartiel() override;
  void SetEnvoiPartiel(bool AEnvoiPartiel) override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

  std::unique_ptr<TMulticastEvent<TOnDeleteCustomNetDonnee>> FOnDelete;
  bool FEnvoiPartiel = false;
  Chaine FNom;
  TNetBase* FNetBase;
  IPtr<IInfosNetBase> FInfosNetBase;
  TypeVersion FVersionExistence;
};

// The four storage options of a stored table, one byte each, in file order.
struct TypeOptionsStockage {
  // The stored record is read and written field by field by the table
  // itself rather than by the serialiser.
  bool ParElement;
  // Each article is preceded in the file by a 32-bit canary word.
  bool Canary;
  // The stored record is serialised from its type description rather than
  // as raw bytes.
  bool Type;
  // A stored record whose bytes are all 0xFF counts as absent on reading.
  bool StockeVide;
};
static_assert(sizeof(TypeOptionsStockage) == 4);

// The program-wide defaults: 00 01 01 00.
extern const TypeOptionsStockage OptionsStockageParDefaut;

class TCustomNetTable : public TCustomNetDonnee {
  MK_CLASSE(TCustomNetTable);

 public:
  // The datum and its existence version. The options, the serialiser and
  // the stored-record container come from the concrete class's overrides,
  // which a constructor cannot reach: they are prepared on first use.
  TCustomNetTable(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion, const Chaine& ANom);
  // Frees the container (through the serialiser), then the manager.
  ~TCustomNetTable() override;

  // The defaults above.
  virtual void GetOptionsStockage(TypeOptionsStockage& AOptions);
  // The serialiser of the stored record type: typed (built from the record's
  // type description) when AOptions.Type is set, otherwise raw bytes
  // (TSerialisateurParametreRaw) of the record's size.
  virtual void GetSerialisateur(const TypeOptionsStockage& AOptions, IPtr<ISerialisateurParametre>& ASerialisateur) = 0;
  virtual void AvantApplicationModification(uint8_t AGenre, uint32_t ANumero);
  virtual void ApresApplicationModification(uint8_t AGenre, uint32_t ANumero);
  // The stored record at AAdresseStocke into the article (which may be nil
  // when there is no in-memory table: the article must then be left alone).
  virtual void StockeVersArticle(void* AAdresseStocke, void* AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre) = 0;
  virtual void ArticleVersStocke(const void* AArticle, void* AAdresseStocke, IPtr<IResultat>& AErreur,
                                 uint32_t ANumero, uint8_t AGenre) = 0;
  virtual uint32_t NbArticles();
  // Told before the base records an operation as in progress, and after it
  // clears it.
  virtual void OperationDebutee(int32_t AOperation);
  virtual void OperationTerminee(int32_t AOperation);
  // Told when the owning base is created empty.
  virtual void NouvelleBaseCreee();
  // After an article was read and created (readers of older formats finish
  // their conversion once the article has its number).
  virtual void ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur, void* AArticle);
  // True where ApresLectureArticle acts (every class that gives it a body
  // says so): such a table is read one article at a time, for a read in
  // bulk settles its unique keys only at the end, after ApresLectureArticle
  // has run for an article refused then (a key met twice).
  virtual bool LitArticleParArticle() const { return false; }

  // StockeVersArticle on the container's value.
  void ConvertirVersArticle(TConteneurParametre* AConteneur, void* AArticle, IPtr<IResultat>& AErreur, uint8_t AGenre);
  // Empties the container's value (managed parts released, bytes cleared),
  // then ArticleVersStocke into it.
  void ConvertirVersStocke(const void* AArticle, TConteneurParametre* AConteneur, IPtr<IResultat>& AErreur,
                           uint32_t ANumero, uint8_t AGenre);
  // The size in bytes of the stored record.
  int32_t TailleStocke();

  const TypeOptionsStockage& GetOptions();
  ISerialisateurParametre* GetSerialisateurStocke();
  // The table's own stored-record buffer.
  TConteneurParametre* GetConteneur();
  // A new container of the stored record type (owned by AGestionnaire).
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire);

 protected:
  // What GetSerialisateur answers for a stored record type: built from
  // ATypeStocke when AOptions.Type is set, raw bytes of its size otherwise.
  static IPtr<ISerialisateurParametre> SerialisateurStocke(const TTypeInfo* ATypeStocke,
                                                           const TypeOptionsStockage& AOptions);
  // Options, serialiser and container, once (asked several times per row).
  void PreparerStockage() {
    if (!FStockagePrepare) PreparerStockageUneFois();
  }

  std::unique_ptr<TGestionnaireConteneurs> FGestionnaireConteneurs;
  TypeOptionsStockage FOptions = OptionsStockageParDefaut;
  IPtr<ISerialisateurParametre> FSerialisateur;
  TConteneurParametre* FConteneur = nullptr;  // owned by the manager

 private:
  void PreparerStockageUneFois();

  bool FStockagePrepare = false;
};
