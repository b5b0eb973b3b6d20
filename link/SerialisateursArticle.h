#pragma once
// The serialisers of row numbers and rows in remote calls. The two sides of
// the link number the rows of a table each in its own way and share their
// idents: a row number travels as the ident of its row, and a whole row in
// its stored form, whose references are idents. The serialisers find their
// tables through the storage mappings of the published base, by the names
// that the serialisation context resolves, so that a proxy received from the
// peer translates with this side's tables.
//
// - TSerialisateurParametreCardinal: a uint32, as 4 bytes;
// - TSerialisateurNumeroArticle: a row number of one table, as its ident;
//   its own form is the mapping's name;
// - TSerialisateurNumeroEtGenreArticle: a row number whose table is chosen
//   by the value of another parameter of the method, its genre: the genre's
//   byte, then the number (as its ident when the genre's table is not nil);
//   its own form is the genre parameter's full name, the count of tables and
//   each mapping's name ("" for nil);
// - TSerialisateurArticle: a whole row, written by the table's storage
//   mapping; its own form is the raw size, then the mapping's name.
// A number with no row, or an ident that no row holds, raises the table's
// missing-article exception; number and ident 0 travel as 0 untouched.
// Byte forms: link/format-proxy-service.md. Main thread only.
#include <cstdint>
#include <vector>

#include "foundation/SerialisateurParametre.h"

class TBaseXi;
class TInfoMethodeServiceInvocable;
class TNetXi;
class TProxyGeneriqueServiceInvocable;
class TXi;
class TXiClientServeur_;
struct TDescriptionTraduction;

class TConteneurParametreCardinal : public TConteneurParametre {
  MK_CLASSE(TConteneurParametreCardinal);

 public:
  explicit TConteneurParametreCardinal(const Chaine& ANom);
  uint32_t FValeur = 0;
};

class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  MK_OBJET_SERIALISABLE(TSerialisateurParametreCardinal, TSerialisateurParametre);

 public:
  TSerialisateurParametreCardinal();

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  int32_t GetTaille() override { return 4; }
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void*) override {}
};

class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  MK_OBJET_SERIALISABLE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal);

 public:
  explicit TSerialisateurNumeroArticle(TXiClientServeur_* ATable = nullptr);

  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The mapping of that name in the context's base; EReadError when there
  // is none.
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The base's trace, then "NomTable": the mapping's name.
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

  TXiClientServeur_* FTable;
};

class TConteneurNumeroEtGenreArticle : public TConteneurParametreCardinal {
  MK_CLASSE(TConteneurNumeroEtGenreArticle);

 public:
  using TConteneurParametreCardinal::TConteneurParametreCardinal;
  // The low byte of the genre parameter's value in the same call.
  uint8_t ValeurGenre() const;
  TConteneurParametre* FConteneurGenreArticle = nullptr;
};

class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
  MK_OBJET_SERIALISABLE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal);

 public:
  TSerialisateurNumeroEtGenreArticle();

  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  void ResoudreSousParametres(TInfosParametresParNomComplet* ADictionnaire) override;
  // A genre outside the tables is refused (EArgumentException when sending,
  // EReadError when reading).
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The base's trace, "InfoParametreGenre" (the genre parameter's name) and
  // "Tables": one "Table" per genre, the mapping's name or "NIL".
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

  TInfoParametreServiceInvocable* FInfoParametreGenre = nullptr;
  Chaine FNomParametreGenre;
  std::vector<TXiClientServeur_*> FTables;
};

class TSerialisateurArticle : public TSerialisateurParametreRaw {
  MK_OBJET_SERIALISABLE(TSerialisateurArticle, TSerialisateurParametreRaw);

 public:
  explicit TSerialisateurArticle(TXiClientServeur_* ATable = nullptr);

  // The table's own record copy, emptying and construction.
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  // The stored form, through the mapping (EInvalidOperation while the
  // mapping is not known).
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // The raw serialiser's trace, then "NomNetTable": the mapping's name.
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

  TXiClientServeur_* FTable;
  TNetXi* FNetXi = nullptr;
};

namespace SerialisateurArticle {
void DeclarerParametreArticle(TProxyGeneriqueServiceInvocable* AProxy, const Chaine& AMethode,
                              const Chaine& AParametre, TXiClientServeur_* ATable);
}  // namespace SerialisateurArticle

namespace SerialisateurNumeroArticle {
void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable* AProxy, const Chaine& AMethode,
                                    const Chaine& AParametre, TXiClientServeur_* ATable);
void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable* AProxy, const Chaine& AMethode,
                                           const Chaine& AParametre, const Chaine& AParametreGenre,
                                           const std::vector<TXiClientServeur_*>& ATables);
// One translation of a description applied to a method table built from
// it, with the tables of ABase (a table class the base lacks gives nil).
void AppliquerTraduction(TInfoMethodeServiceInvocable& AMethode, const TDescriptionTraduction& ATraduction,
                         TBaseXi* ABase);
// Declares the four serialiser classes for reading by name.
void DeclarerSerialisateursArticle();
}  // namespace SerialisateurNumeroArticle
