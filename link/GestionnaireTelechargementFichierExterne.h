#pragma once
// TGestionnaireTelechargementFichierExterne: the download of one external file
// from the main server, piece by piece under a session GUID: pieces of 65,536
// bytes, or the whole file in one request. It only sends the requests and
// gathers the pieces; its driver (a base's external-file cache) hands it the
// replies, watches the stall test and stores the file once complete.
// Main thread only.
#include <cstdint>
#include <memory>

#include "foundation/FluxSerialisable.h"
#include "foundation/Interface.h"
#include "platform/DateHeure.h"
#include "tables/communication/TableCP_FichierExterne.h"

class IJournalEvenements;

enum TypeEtatTelechargement : uint8_t {
  ET_Aucun,
  ET_EnAttente,
  ET_PretPourBoutSuivant,
  ET_Termine,
  ET_EnErreur,
};

class TGestionnaireTelechargementFichierExterne : public TObject {
  MK_CLASSE(TGestionnaireTelechargementFichierExterne);

 public:
  static constexpr int64_t cTailleBout = 0x10000;

  // AJournal may be nil.
  TGestionnaireTelechargementFichierExterne(TXiFichierExterne* ATableFichiersExternes, uint32_t ARangBase,
                                            IJournalEvenements* AJournal);
  ~TGestionnaireTelechargementFichierExterne() override;

  // Back to ET_Aucun, the content dropped.
  void Reset();
  // The Ident of the file being fetched.
  uint32_t GetIdentFichierExterne() const { return FFichierExterne.Ident; }
  // Waiting for a reply for more than a minute.
  bool EnAttenteDepuisTropLongtemps() const;
  // Nothing when the file ANumero has no row. Otherwise a new session and the
  // request of the first piece (the whole file with AFichierEntier).
  void CommencerTelechargement(uint32_t ANumero, bool AFichierEntier);
  void TelechargerBoutSuivant();
  // Appends the piece. Complete (ET_Termine) once the file's size is
  // reached with the row's MD5 digest (compared ignoring case); more bytes
  // than the size, or another digest, put the download in ET_EnErreur with
  // the reason (journalled), so that the driver drops the bytes.
  void NotificationArriveeFlux(TStream* AFlux);

  TypeEtatTelechargement GetEtat() const { return FEtat; }
  TFluxSerialisable* GetStream() const { return FStream.get(); }
  uint32_t GetNumeroFichierExterne() const { return FNumeroFichierExterne; }
  const Chaine& GetGuidSession() const { return FGuidSession; }
  int64_t GetTailleATelecharger() const { return FTailleATelecharger; }
  // Why the download is in ET_EnErreur; empty otherwise.
  const Chaine& GetMessageErreur() const { return FMessageErreur; }

 private:
  // An exception while sending is journalled; the state stays ET_EnAttente
  // and the stall test reports the download later.
  void EnvoyerRequete();
  void SignalerEchec(const Chaine& ATexte);

  std::unique_ptr<TFluxSerialisable> FStream;
  TXiFichierExterne* FTableFichiersExternes;  // not owned
  TypeEtatTelechargement FEtat = ET_Aucun;
  TDateTime FDateDerniereRequete = 0;
  int64_t FTailleATelecharger = 0;
  TypeFichierExterne FFichierExterne{};
  uint32_t FNumeroFichierExterne = 0;
  uint32_t FRangBase;
  Chaine FGuidSession;
  IPtr<IJournalEvenements> FJournalEvenements;
  Chaine FMessageErreur;
};
