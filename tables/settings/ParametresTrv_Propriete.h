#pragma once
// TParametresPropriete: the properties of the school base itself (stored
// group "PROP"): its random identifier, its name, the teacher who owns an
// offline grade-book base, the dates of its last change and of its last SMS
// update, the dates of the data-protection declaration and of its receipt,
// the origin of a client/server base with its establishments, and what the
// stored group keeps here for the base's whole life: the pair of period
// dates, the record of operation 2, the identity card text and the volume
// that held the base file. The stored group is re-created whenever the data
// version of the base changes, so nothing it reads may live in the group.
//
// Every setter with a number is an operation of the block (compare,
// announce to the persistence, store, record unless recording is off);
// ExecuterOperation replays what a peer recorded. The setters of the last
// change date and of the declaration dates record nothing: those operations
// only come from the main server. Numbers and keys are shared with the main
// server (format-operations-propriete-site-taches.md). Owned by the school
// base object; main thread only.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/ParametresBase.h"
#include "platform/DateHeure.h"

// One establishment of a client/server base in the ministry's pupil
// database.
struct TypeInfosEtablissementSconet {
  Chaine FNumeroRNESconet;
  int32_t FAnneeScolaireSconet = 0;
  uint32_t FIdentEtab = 0;
  bool operator==(const TypeInfosEtablissementSconet&) const = default;
};

// The origin of a base received from a client/server installation.
struct TypeInfosOrigineClientServeur {
  Boolean FOrigineClientServeur;
  Chaine FNumeroClient;
  Boolean FAvecExportSTS;
  std::vector<TypeInfosEtablissementSconet> FInfosEtablissementSconet;
};

// The record of operation 2: kept and stored unchanged, nothing here reads
// its members.
struct TypeEnregistrementProprieteOp2 {
  std::array<Boolean, 10> Drapeaux{};
  uint32_t Cardinal1 = 0;
  int32_t Entier1 = 0;
  int32_t Entier2 = 0;
  uint32_t Cardinal2 = 0;
  uint32_t Cardinal3 = 0;
  // Flags compare by their stored byte, which is kept as read.
  bool operator==(const TypeEnregistrementProprieteOp2& A) const;
};

// The volume that held the base file when it was last written: the
// operating system's drive-type code, the file-system name and flags.
struct TypeVolumeBase {
  int32_t TypeLecteur = 0;
  Chaine NomSystemeFichiers;
  uint32_t DrapeauxSystemeFichiers = 0;
  bool operator==(const TypeVolumeBase&) const = default;
};

class TParametresPropriete : public TParametresBase {
  MK_CLASSE(TParametresPropriete);

 public:
  static constexpr uint32_t cOperationIdentificateur = 0;
  static constexpr uint32_t cOperationIdentProfesseurProprietaire = 1;
  static constexpr uint32_t cOperationNomBaseViramel = 3;
  static constexpr uint32_t cOperationDateDerniereModification = 4;
  static constexpr uint32_t cOperationDateDerniereMAJSMS = 5;
  static constexpr uint32_t cOperationDateCNIL = 7;
  static constexpr uint32_t cOperationDateReceptCNIL = 8;

  // A new block holds the defaults and the owner 0.
  TParametresPropriete();

  // A new random identifier (0 to 65534), no name, dates of change and of
  // SMS update 0, origin cleared, and what the stored group keeps here
  // cleared; the owner and the declaration dates stay. Nothing is recorded.
  void Initialiser() override;
  // Operations 0, 1, 3, 4, 5, 7 and 8 through their setters, each needing
  // its value ("Nom de paramètres inconnu"); other numbers are ignored.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // Publishes "PARIDENTIFICATEUR" after every change, recorded or not.
  void SetIdentificateur(uint32_t AValeur);
  void SetIdentProfesseurProprietaire(uint32_t AValeur);
  // Operation 1 under the name the stored layouts give it: the counter word
  // of the oldest parameter headers lands here.
  void SetCompteur(uint32_t AValeur) { SetIdentProfesseurProprietaire(AValeur); }
  void SetNomBaseViramel(const Chaine& AValeur);
  // Announced, never recorded.
  void SetDateDerniereModification(TDateTime AValeur);
  void SetDateDerniereMAJSMS(TDateTime AValeur);
  // Neither announced nor recorded.
  void SetDateCNIL(TDateTime AValeur);
  void SetDateReceptCNIL(TDateTime AValeur);
  // A plain copy: no operation.
  void SetInfosOrigineClientServeur(const TypeInfosOrigineClientServeur& AInfos);
  // Set by the stored group: each announced when it changes, no operation.
  void SetPeriodeDates(TDateTime APremiereDate, TDateTime ASecondeDate);
  void SetEnregistrementOp2(const TypeEnregistrementProprieteOp2& AValeur);
  // The identity card of the base, an XML text.
  void SetCarteIdentite(const Chaine& AValeur);
  void SetVolume(const TypeVolumeBase& AValeur);

  uint32_t GetIdentificateur() const { return FIdentificateur; }
  uint32_t GetIdentProfesseurProprietaire() const { return FIdentProfesseurProprietaire; }
  const Chaine& GetNomBaseViramel() const { return FNomBaseViramel; }
  TDateTime GetDateDerniereModification() const { return FDateDerniereModification; }
  TDateTime GetDateDerniereMAJSMS() const { return FDateDerniereMAJSMS; }
  TDateTime GetDateCNIL() const { return FDateCNIL; }
  TDateTime GetDateReceptCNIL() const { return FDateReceptCNIL; }
  const TypeInfosOrigineClientServeur& GetInfosOrigineClientServeur() const { return FInfosOrigineClientServeur; }
  TDateTime GetPremiereDatePeriode() const { return FPeriodeDates[0]; }
  TDateTime GetSecondeDatePeriode() const { return FPeriodeDates[1]; }
  const TypeEnregistrementProprieteOp2& GetEnregistrementOp2() const { return FEnregistrementOp2; }
  const Chaine& GetCarteIdentite() const { return FCarteIdentite; }
  const TypeVolumeBase& GetVolume() const { return FVolume; }

 private:
  uint32_t FIdentificateur = 0;
  uint32_t FIdentProfesseurProprietaire = 0;
  Chaine FNomBaseViramel;
  TDateTime FDateDerniereModification = 0;
  TDateTime FDateDerniereMAJSMS = 0;
  TDateTime FDateCNIL = 0;
  TDateTime FDateReceptCNIL = 0;
  TypeInfosOrigineClientServeur FInfosOrigineClientServeur;
  std::array<TDateTime, 2> FPeriodeDates{};
  TypeEnregistrementProprieteOp2 FEnregistrementOp2;
  Chaine FCarteIdentite;
  TypeVolumeBase FVolume;
};
