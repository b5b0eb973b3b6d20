#pragma once
// Reader of dBase III tables (".dbf" files): the file header, the field
// descriptors, a walk over the records in use, and the text of a field of
// the current record. Per-kind writers fill the record buffer; nothing is
// ever written back to a file. The byte layout and the checks a reader makes
// are in format-dbase.md beside this file.
//
// The bytes come from outside the program: every length and count read from
// them is checked against what the file actually holds before it is used, and
// a file that contradicts itself is refused with EDBError.
//
// A file object owns its field descriptors and its encoding; TFichierDBase
// also owns its file stream. Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "foundation/ObjetInterfacable.h"
#include "platform/DateHeure.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Texte.h"
#include "services/structure/I_FluxImportExport.h"

class TStream;
class TFileStream;
struct TFormatSettings;
class TFichierDBase_;

// Every refusal of the reader: a file that cannot be read as a dBase table,
// a field of the wrong kind, a field the file lacks when that is an error.
MK_EXCEPTION(EDBError, Exception);

// The settings of the reader, made once when the program starts.
namespace DBase {
// Every field text read loses its trailing characters below 33 (True).
extern bool SupprimerEspacesFinaux;
// A field the file lacks raises EDBError instead of reading as absent (False).
extern bool ChampAbsentEnErreur;
// The program's number settings with "." as decimal separator, built on
// first use.
const TFormatSettings& FormatNombres();
}  // namespace DBase

enum TypeGenreChampDBase : uint8_t {
  GCDB_Date = 0,       // "D": 8 digits yyyymmdd
  GCDB_Booleen = 1,    // "L": one letter
  GCDB_Memo = 2,       // "M": only the bytes of its slot, no memo file is read
  GCDB_Chaine = 3,     // "C"
  GCDB_Numerique = 4,  // "N": digits right-aligned
};

constexpr int32_t cTailleEnteteDBase = 32;
constexpr int32_t cTailleDescripteurChampDBase = 32;
// The first byte of a record: a record in use has a space, a deleted one the
// asterisk; records whose first byte is below it are read.
constexpr uint8_t cMarqueEnregistrementSupprimeDBase = 42;

using TypeEnteteDBase = std::array<uint8_t, cTailleEnteteDBase>;
using TypeDescripteurChampDBase = std::array<uint8_t, cTailleDescripteurChampDBase>;

// The code page 850 of dBase files.
class TEncodageDBase : public TEncoding {
  MK_CLASSE(TEncodageDBase);

 public:
  TEncodageDBase();
  ~TEncodageDBase() override;

  std::vector<uint8_t> CharToBytes(ChaineVue ATexte) const;
  Chaine BytesToChars(const uint8_t* AOctets, size_t ATaille) const;

  std::vector<uint8_t> GetBytes(ChaineVue ATexte) const override;
  Chaine GetString(const uint8_t* AOctets, size_t ATaille) const override;
  using TEncoding::GetString;

 private:
  std::unique_ptr<TEncoding> FPageDeCode;
};

// One field: where it lies in the record, its 32-byte descriptor and its
// name. Its texts are read from and written to the record buffer of its file.
class TInfoChampDBase : public TObjetInterfacable {
  MK_CLASSE(TInfoChampDBase);

 public:
  // The object of the descriptor's type letter at AOffset in the record; nil
  // for a letter the reader does not know.
  static TInfoChampDBase* CreerDepuisDescripteur(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset);

  virtual TypeGenreChampDBase Genre() const = 0;

  // The field's text in the current record: decoded from code page 850 when
  // ADecoder, else from the system code page (1252); trailing characters
  // below 33 removed when DBase::SupprimerEspacesFinaux or for a date, a
  // logical or a number; a string also loses its leading ones. No value
  // conversion: a date reads as yyyymmdd, a number as its digits.
  Chaine LireTexte(bool ADecoder) const;
  // Stores ATexte padded with spaces to the field's length, cut to it,
  // encoded in code page 850 when AEncoder, else in the system code page.
  void EcrireTexte(const Chaine& ATexte, bool AEncoder);
  // Reads into ATexte (AEcriture false) or writes it (AEcriture true).
  void Valeur(bool AEcriture, Chaine& ATexte, bool ACodage);

  int32_t Offset() const { return FOffset; }
  const TypeDescripteurChampDBase& Descripteur() const { return FDescripteur; }
  const Chaine& Nom() const { return FNom; }
  const Chaine& Description() const { return FDescription; }
  uint8_t Longueur() const { return FDescripteur[16]; }
  uint8_t Decimales() const { return FDescripteur[17]; }
  TFichierDBase_* Fichier() const { return FFichier; }
  // The file whose record buffer the field reads and writes (not owned).
  void AffecterFichier(TFichierDBase_* AFichier) { FFichier = AFichier; }

 protected:
  TInfoChampDBase(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset);
  // Builds the descriptor: the name in the system code page (10 characters
  // at most), ALettre, the length at byte 16 and the decimals at byte 17.
  TInfoChampDBase(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset, uint8_t ADecimales,
                  uint8_t ALongueur, char ALettre);

 private:
  // The field's bytes in its file's record buffer; EDBError when the field
  // has no file or does not lie inside its record.
  uint8_t* Octets() const;

  int32_t FOffset;
  TypeDescripteurChampDBase FDescripteur{};
  Chaine FNom;
  Chaine FDescription;
  TFichierDBase_* FFichier = nullptr;
};

// The writers of each kind but the memo.
class IChampDBaseDate {
 public:
  // yyyymmdd, or an empty text for a date not above 0.
  virtual void EcrireDate(TDateTime ADate) = 0;
  // yyyymmddhhnnsszzz, or an empty text for a date not above 0.
  virtual void EcrireDateHeure(TDateTime ADate) = 0;

 protected:
  ~IChampDBaseDate() = default;
};

class IChampDBaseBool {
 public:
  // "T" or "F".
  virtual void EcrireBooleen(bool AValeur) = 0;

 protected:
  ~IChampDBaseBool() = default;
};

class IChampDBaseChaine {
 public:
  virtual void EcrireChaine(const Chaine& ATexte, bool AEncoder) = 0;

 protected:
  ~IChampDBaseChaine() = default;
};

class IChampDBaseNum {
 public:
  // Fixed notation, 15 significant digits, the field's decimals, "." as
  // separator, right-aligned in the field.
  virtual void EcrireNombre(double AValeur) = 0;

 protected:
  ~IChampDBaseNum() = default;
};

class TChampDBaseDate : public TInfoChampDBase, public IChampDBaseDate {
  MK_CLASSE(TChampDBaseDate);

 public:
  TChampDBaseDate(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset);
  TChampDBaseDate(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset, uint8_t ADecimales,
                  uint8_t ALongueur);
  TypeGenreChampDBase Genre() const override { return GCDB_Date; }
  void EcrireDate(TDateTime ADate) override;
  void EcrireDateHeure(TDateTime ADate) override;
};

class TChampDBaseBool : public TInfoChampDBase, public IChampDBaseBool {
  MK_CLASSE(TChampDBaseBool);

 public:
  TChampDBaseBool(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset);
  TChampDBaseBool(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset, uint8_t ADecimales,
                  uint8_t ALongueur);
  TypeGenreChampDBase Genre() const override { return GCDB_Booleen; }
  void EcrireBooleen(bool AValeur) override;
};

class TChampDBaseMemo : public TInfoChampDBase {
  MK_CLASSE(TChampDBaseMemo);

 public:
  TChampDBaseMemo(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset);
  TChampDBaseMemo(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset, uint8_t ADecimales,
                  uint8_t ALongueur);
  TypeGenreChampDBase Genre() const override { return GCDB_Memo; }
};

class TChampDBaseChaine : public TInfoChampDBase, public IChampDBaseChaine {
  MK_CLASSE(TChampDBaseChaine);

 public:
  TChampDBaseChaine(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset);
  TChampDBaseChaine(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset, uint8_t ADecimales,
                    uint8_t ALongueur);
  TypeGenreChampDBase Genre() const override { return GCDB_Chaine; }
  void EcrireChaine(const Chaine& ATexte, bool AEncoder) override;
};

class TChampDBaseNum : public TInfoChampDBase, public IChampDBaseNum {
  MK_CLASSE(TChampDBaseNum);

 public:
  TChampDBaseNum(const TypeDescripteurChampDBase& ADescripteur, int32_t AOffset);
  TChampDBaseNum(const Chaine& ANom, const Chaine& ADescription, int32_t AOffset, uint8_t ADecimales,
                 uint8_t ALongueur);
  TypeGenreChampDBase Genre() const override { return GCDB_Numerique; }
  void EcrireNombre(double AValeur) override;
};

// The visitor of a record walk: it receives the file, its current record
// loaded, and answers True to stop the walk.
using TVisiteurEnregistrementDBase = std::function<bool(TFichierDBase_& AFichier)>;

// A dBase table read from a stream that the caller keeps alive while the
// object reads it (not owned).
class TFichierDBase_ : public TObjetInterfacable {
  MK_CLASSE(TFichierDBase_);

 public:
  // Reads the header and the field descriptors; EDBError when they do not
  // describe a table the file can hold.
  explicit TFichierDBase_(TStream& AFlux);
  ~TFichierDBase_() override;

  // Walks the records from the header length on, at most the header's record
  // count, calling AVisiteur on each record in use until it answers True.
  // A file that ends before the announced count has been read raises
  // EDBError once the whole records before its end have been visited.
  void ParcourirEnregistrements(const TVisiteurEnregistrementDBase& AVisiteur);

  // The field named ANom (nil when the file lacks it), or EDBError "Le champ
  // ... n'existe pas" when ARefuserAbsent.
  TInfoChampDBase* ChampDeNom(const Chaine& ANom, bool ARefuserAbsent);
  // The field named ANom, which must be of kind AGenre (EDBError otherwise);
  // nil when the file lacks it and DBase::ChampAbsentEnErreur is off.
  TInfoChampDBase* ChampDeGenre(const Chaine& ANom, TypeGenreChampDBase AGenre);
  // The text of the string field ANom in the current record; empty when the
  // file lacks it.
  void LireChaine(const Chaine& ANom, Chaine& ATexte, bool ADecoder);
  // A text table of the fields: a title line with the file's short name,
  // then one line per field (name, kind, description), lines ended by CR LF.
  Chaine Description();
  // Empty for a table read from a stream.
  virtual Chaine NomFichier() const;

  uint32_t NombreEnregistrements() const;
  uint16_t LongueurEntete() const;
  uint16_t LongueurEnregistrement() const;
  const TypeEnteteDBase& Entete() const { return FEntete; }
  int32_t NombreChamps() const { return static_cast<int32_t>(FChamps.size()); }
  TInfoChampDBase* Champ(int32_t AIndex) const { return FChamps[static_cast<size_t>(AIndex)].get(); }
  // The record buffer (the record length in bytes, deletion flag first).
  std::vector<uint8_t>& Tampon() { return FTampon; }
  const std::vector<uint8_t>& Tampon() const { return FTampon; }
  TEncodageDBase* Encodage() const { return FEncodage.get(); }

 protected:
  // For a descendant that opens its stream first and then calls Lire.
  TFichierDBase_();
  void Lire(TStream& AFlux);

 private:
  // The file's name, or a stand-in for a stream without one.
  Chaine NomPourMessage() const;
  // Reads from the stream; a failing read is EDBError.
  int32_t LireOctets(void* AOctets, int32_t ATaille);

  TStream* FFlux = nullptr;
  TypeEnteteDBase FEntete{};
  std::vector<std::unique_ptr<TInfoChampDBase>> FChamps;
  // Names already looked up, compared by code unit (not owned).
  std::map<Chaine, TInfoChampDBase*> FCacheChamps;
  std::vector<uint8_t> FTampon;
  std::unique_ptr<TEncodageDBase> FEncodage;
  std::array<uint8_t, 2> FOctetsApresDescripteurs{};
};

// A dBase table opened from its file, read-only.
class TFichierDBase : public TFichierDBase_, public IFluxImportExport {
  MK_CLASSE(TFichierDBase);

 public:
  // Opens ANomFichier, walks its records with AVisiteur and frees it. A file
  // that cannot be opened, or that the reader refuses (EDBError), is reported
  // in a message box and ends the walk; an EConvertError is reported too,
  // then raised again, as is any other exception.
  static void Parcourir(const Chaine& ANomFichier, const TVisiteurEnregistrementDBase& AVisiteur);
  // Frees AFichier, then opens ANomFichier into it; False, with a message
  // box, when the file cannot be opened for reading (AFichier then nil).
  // EDBError when its content is no dBase table.
  static bool Ouvrir(const Chaine& ANomFichier, TFichierDBase*& AFichier);
  // EFOpenError when the file cannot be opened, EDBError as above.
  static TFichierDBase* CreerDepuisFichier(const Chaine& ANomFichier);

  explicit TFichierDBase(const Chaine& ANomFichier);
  ~TFichierDBase() override;

  Chaine NomFichier() const override { return FNomFichier; }

  Chaine GetDescription() override;
  Chaine GetNomFichier() override;
  TStream* GetFlux() override;
  TDateTime GetDate() override;

 protected:
  bool ChercherInterface(const TGUID& AIID, void** AObj) override;

 private:
  Chaine FNomFichier;
  std::unique_ptr<TFileStream> FFluxFichier;
};
