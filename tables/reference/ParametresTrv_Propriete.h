#pragma once
// TParametresPropriete: the properties of the school base itself (stored
// group "PROP"): its random identifier, its name, the teacher who owns an
// offline grade-book base, the dates of its last change and of its last SMS
// update, the dates of the data-protection declaration and of its receipt,
// and the origin of a client/server base.
//
// Every setter with a number is an operation of the block (compare,
// announce to the persistence, store, record unless recording is off);
// ExecuterOperation replays what a peer recorded. The setters of the last
// change date and of the declaration dates record nothing: those operations
// only come from the main server. Numbers and keys are shared with the main
// server (format-operations-propriete-site-taches.md). Owned by the school
// base object; main thread only.
#include <cstdint>

#include "foundation/ParametresBase.h"
#include "platform/DateHeure.h"

// The origin of a base received from a client/server installation.
struct TypeInfosOrigineClientServeur {
  Boolean FOrigineClientServeur;
  Chaine FNumeroClient;
  Boolean FAvecExportSTS;
  // The establishment's data in the ministry's pupil database, as text.
  Chaine FInfosEtablissementSconet;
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
  // SMS update 0, origin cleared; the owner and the declaration dates stay.
  // Nothing is recorded.
  void Initialiser() override;
  // Operations 0, 1, 3, 4, 5, 7 and 8 through their setters, each needing
  // its value ("Nom de paramètres inconnu"); other numbers are ignored.
  void ExecuterOperation(uint32_t AOperation, TDictionnaireParametres& AParametres) override;

  // Publishes "PARIDENTIFICATEUR" after every change, recorded or not.
  void SetIdentificateur(uint32_t AValeur);
  void SetIdentProfesseurProprietaire(uint32_t AValeur);
  void SetNomBaseViramel(const Chaine& AValeur);
  // Announced, never recorded.
  void SetDateDerniereModification(TDateTime AValeur);
  void SetDateDerniereMAJSMS(TDateTime AValeur);
  // Neither announced nor recorded.
  void SetDateCNIL(TDateTime AValeur);
  void SetDateReceptCNIL(TDateTime AValeur);
  // A plain copy: no operation.
  void SetInfosOrigineClientServeur(const TypeInfosOrigineClientServeur& AInfos);
  // Set by the stored group: announced, no operation.
  void SetTexteComplementaire(const Chaine& AValeur);

  uint32_t GetIdentificateur() const { return FIdentificateur; }
  uint32_t GetIdentProfesseurProprietaire() const { return FIdentProfesseurProprietaire; }
  const Chaine& GetNomBaseViramel() const { return FNomBaseViramel; }
  TDateTime GetDateDerniereModification() const { return FDateDerniereModification; }
  TDateTime GetDateDerniereMAJSMS() const { return FDateDerniereMAJSMS; }
  TDateTime GetDateCNIL() const { return FDateCNIL; }
  TDateTime GetDateReceptCNIL() const { return FDateReceptCNIL; }
  const TypeInfosOrigineClientServeur& GetInfosOrigineClientServeur() const { return FInfosOrigineClientServeur; }
  const Chaine& GetTexteComplementaire() const { return FTexteComplementaire; }

 private:
  uint32_t FIdentificateur = 0;
  uint32_t FIdentProfesseurProprietaire = 0;
  Chaine FNomBaseViramel;
  TDateTime FDateDerniereModification = 0;
  TDateTime FDateDerniereMAJSMS = 0;
  TDateTime FDateCNIL = 0;
  TDateTime FDateReceptCNIL = 0;
  TypeInfosOrigineClientServeur FInfosOrigineClientServeur;
  Chaine FTexteComplementaire;
};
