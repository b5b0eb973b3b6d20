#pragma once
// The serialiser of record values: one description per field (FPosition =
// the field's offset in the record), each with the serialiser of its type.
// The record's container holds the record's bytes (its fields built as C++
// values) and refers to the containers of its fields, which the manager hands
// out: a value goes through the field containers on its way to and from the
// formatter.
#include <memory>
#include <vector>

#include "foundation/SerialisateurParametre.h"

class TConteneurParametreRecord : public TConteneurParametreValeur {
  MK_CLASSE(TConteneurParametreRecord);

 public:
  TConteneurParametreRecord(const Chaine& ANom, ISerialisateurParametre* ASerialisateur, int32_t ATaille);

  int32_t NombreChamps() const { return static_cast<int32_t>(FConteneursChamps.size()); }
  // In field order; owned by the manager.
  std::vector<TConteneurParametre*> FConteneursChamps;
};

class TSerialisateurParametreRecord : public TSerialisateurParametre {
  MK_OBJET_SERIALISABLE(TSerialisateurParametreRecord, TSerialisateurParametre);

 public:
  // No field, size 0: the builder sets FTaille and fills FChamps.
  TSerialisateurParametreRecord();
  ~TSerialisateurParametreRecord() override;

  // Trouver on the fields.
  TInfoParametreServiceInvocable* GetSousParametre(const Chaine& AChemin) override;
  void EnregistrerSousParametres(TInfosParametresParNomComplet* ADictionnaire) override;
  // The record's bytes, with the field containers (GetOrCreate) in order.
  TConteneurParametre* CreerConteneur(TGestionnaireConteneurs* AGestionnaire, const Chaine& ANom) override;
  // The field containers are emptied (they mirror the record's fields), then
  // the record's bytes field by field with ALiberer: an object that both
  // hold is freed once.
  void InitialiserConteneur(TConteneurParametre* AConteneur, bool ALiberer) override;
  void AvantEnvoi(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) override;
  void ApresReception(void* ACadre, int32_t ATailleCadre, TConteneurParametre* AConteneur) override;
  // Field by field, at the field's position.
  void CopierValeur(const void* ASource, void* ADestination, bool ALiberer) override;
  void InitialiserValeur(void* AAdresse, bool ALiberer) override;
  // Every field copied from the record's bytes into its container, then
  // every field container written in field order.
  void SerialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  // For each field: its container read, then copied into the record's bytes;
  // raw bytes, texts and nested records are read straight into the record's
  // bytes (the same value, without the copy). Raw fields that follow one
  // another in the record are read as one buffer when the formatter's
  // buffers are joined (TamponsJointifs): the same bytes land in the same
  // places.
  void DeserialiserValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool AEnPlace) override;
  // The fewest bytes a record takes in a binary stream: its raw fields'
  // sizes and 4 for each text, nested records included (0 for a field read
  // through its container, whose size is not known beforehand).
  int32_t TailleMinimaleLue();
  int32_t GetTaille() override;
  // Zeroed bytes, then each field built at its position.
  void ConstruireValeur(void* AAdresse) override;
  void DetruireValeur(void* AAdresse) override;
  // FTaille (WriteInteger), then the list of fields (count, then each
  // field's complete form). A size or a field that does not fit in the record
  // is an EReadError: no field may reach past the record's bytes.
  void Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) override;
  // "Classe", "Taille", "InfoChamps" holding the fields' trace form.
  void TracerInfoInvocation(IFormatter* AFormatter, const TFSTraceInfoInvocation* AFormat) override;

  int32_t FTaille = 0;
  std::unique_ptr<TListeInfoParametresServiceInvocable> FChamps;

 private:
  // How a field's value is read: through its container and copied, or
  // straight into the record's bytes by the kind of its serialiser.
  enum class TGenreLecture : uint8_t { Conteneur, Octets, Texte, Record };
  struct TLectureChamp {
    TInfoParametreServiceInvocable* Champ;
    ISerialisateurParametre* Serialisateur;
    TGenreLecture Genre;
    TSerialisateurParametre* Objet;
    // Raw bytes: the field's size, and the run of raw fields it starts that
    // follow one another in the record (its size, and how many fields after
    // this one it covers).
    int32_t Taille;
    int32_t TailleJointe;
    uint32_t NbJoints;
  };

  static TConteneurParametreRecord& Conteneur(TConteneurParametre* AConteneur);
  // The way of reading each field, worked out again when a field or its
  // serialiser is not the one it was worked out for.
  const std::vector<TLectureChamp>& Lectures();
  // The fields read into AOctets; the containers of the fields read through
  // theirs are AConteneur's.
  void LireChamps(uint8_t* AOctets, TConteneurParametreRecord& AConteneur, IFormatter* AFormatter, bool AEnPlace);

  std::vector<TLectureChamp> FLectures;
};
