#pragma once
// THttpBufferSaisieClientLeger: the input ring. The web request that carries
// an input of the web client writes it here and answers at once with the
// input's request id; the input thread takes the inputs out one at a time to
// have the main server execute them; the browser polls with the request id
// for the result. A finished input's slot keeps its id, its state and its
// response object until the first poll collects the response object or the
// write index comes back to the slot, 5,000 writes later.
//
// 5,000 slots, at most 4,999 held (a full ring keeps one slot free); more
// than 4,000 held is "saturated" and refuses writes too. A stopped ring
// (publication stopped) refuses writes and documents but keeps delivering
// what it holds.
//
// The documents uploaded for an input wait in a bounded store
// (TDocumentsSaisiesEnAttente) under the session that sent them: an input
// takes only the documents its own session sent under its identifier.
//
// The only structure two threads share: the main thread writes, adds
// documents, polls, stops and activates; the input thread reads and removes.
// Every operation holds one re-entrant lock for its whole length. The
// operations write their lines into the journal "Saisie" (through the main
// thread when called from another one).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/Interface.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "web/DocumentsSaisiesEnAttente.h"

class IResultat;
class ITraitementReponseSaisie;
class TDictionnaireFlux;
class TStream;

enum TypeEtatRequeteHttp : uint8_t { ER_Enregistree, ER_EnCoursDeTraitement };

// RER_DocumentRefuse: a document beyond the bounds of the documents waiting.
enum TypeReponseEcritureRequete : uint8_t {
  RER_OK,
  RER_BufferSature,
  RER_BufferPlein,
  RER_BufferArrete,
  RER_DocumentRefuse
};

struct TypeEnregistrementRequeteHttp {
  TypeEtatRequeteHttp EtatRequeteHttp = ER_Enregistree;
  uint32_t RequeteId = 0;
  uint32_t GenreSaisieClientLeger = 0;
  Chaine Parametres;
  Chaine IDSaisieClientLeger;
  IPtr<ITraitementReponseSaisie> TraitementReponseSaisie;
  // The session whose request queued it (0 outside a request): the owner
  // of the documents it takes.
  uint32_t NumeroSession = 0;
};

class THttpBufferSaisieClientLeger {
 public:
  static constexpr uint32_t kNombreRequetes = 5000;
  static constexpr uint32_t kSeuilSaturation = 4000;

  // ADossierDocuments: the folder where large documents wait (see
  // TDocumentsSaisiesEnAttente; empty: in memory).
  explicit THttpBufferSaisieClientLeger(const Chaine& ADossierDocuments = Chaine(),
                                        const TypeBornesDocumentsEnAttente& ABornes = TypeBornesDocumentsEnAttente());
  ~THttpBufferSaisieClientLeger();
  THttpBufferSaisieClientLeger(const THttpBufferSaisieClientLeger&) = delete;
  THttpBufferSaisieClientLeger& operator=(const THttpBufferSaisieClientLeger&) = delete;

  // Writes one input: RER_BufferPlein, RER_BufferSature, RER_BufferArrete
  // (tested in that order) refuse it and leave ARequeteId as it was; RER_OK
  // gives it the next id. Without a response object the input gets a new
  // TTraitementReponseSaisie. The input belongs to the session served now
  // (NumeroSessionServie).
  TypeReponseEcritureRequete EcrireRequeteSaisie(uint32_t AGenre, const Chaine& AParametres,
                                                 const Chaine& AIDSaisieClientLeger, uint32_t& ARequeteId,
                                                 const IPtr<ITraitementReponseSaisie>& ATraitementReponse);
  // Adds a document of ANumeroSession to the input AIDSaisieClientLeger
  // (its dictionary made on first use): a copy of AFlux, or AFlux itself
  // when ADevientProprietaire. The refusals of a write, in the same order,
  // then RER_DocumentRefuse beyond the documents' bounds (journalled); a
  // refused stream handed over is freed.
  TypeReponseEcritureRequete AjouterStream(const Chaine& AIDSaisieClientLeger, const Chaine& AIdentifiantFlux,
                                           TStream* AFlux, bool ADevientProprietaire, uint32_t ANumeroSession = 0);
  // Whether AFlux may wait as that document (journalled when not), before
  // the caller commits to it; a large AFlux is moved to its temporary file
  // here. AjouterStream then takes it without a new refusal.
  TDocumentsSaisiesEnAttente::TypeRefusDocument AccepterDocument(uint32_t ANumeroSession,
                                                                 const Chaine& AIDSaisieClientLeger,
                                                                 const Chaine& AIdentifiantFlux,
                                                                 std::unique_ptr<TStream>& AFlux);
  // The session ended: its documents that no input took go.
  void OublierSession(uint32_t ANumeroSession);
  TDocumentsSaisiesEnAttente::TypeEtat EtatDocuments();
  // False when empty; otherwise marks the oldest input in progress and gives
  // its parameters and its documents (nil when none; still owned by the
  // ring). The input stays in the ring.
  bool LireRequete(Chaine& AParametres, TDictionnaireFlux*& ADictionnaireFlux);
  // Removes the oldest input (nothing when empty): frees its documents,
  // gives AResultat to its response object and frees its slot for polling.
  // Never raises.
  void SupprimerRequete(const IPtr<IResultat>& AResultat);
  // True while the input ARequeteId is held (APosition: 1 for the oldest,
  // AEnCours: taken by the input thread). Otherwise the first slot that still
  // holds that id and a response object hands it over (the slot keeps no
  // reference: the result is collected once) and the answer is false.
  bool UneRequeteSaisiesEstEnAttente(uint32_t ARequeteId, uint32_t& APosition, bool& AEnCours,
                                     IPtr<ITraitementReponseSaisie>& ATraitementReponse);

  // An input still held, as the program's stop journals those it gives up
  // on: never its parameters, which carry what the user typed.
  struct TypeSaisieRetenue {
    uint32_t RequeteId = 0;
    uint32_t GenreSaisieClientLeger = 0;
    Chaine IDSaisieClientLeger;
    bool EnCours = false;
  };
  // The inputs held, oldest first.
  std::vector<TypeSaisieRetenue> SaisiesRetenues();

  bool RequeteALire();
  uint32_t GetNombreRequetes();
  bool GetEstVide();
  bool GetEstPlein();
  bool GetEstSature();
  bool GetEstArrete();
  // Publication stopped / started.
  void Arreter();
  void Activer();

  // Called after each accepted write, under the lock: the input thread's
  // wake-up. Must not take a lock that is held while calling the ring.
  void SetSurEcriture(std::function<void()> ASurEcriture);

 private:
  // Tests place the indices where writes alone cannot bring them (a full ring
  // is also saturated, and saturation refuses writes first).
  friend struct TAccesTestBufferSaisie;

  static uint32_t Suivant(uint32_t AIndice) { return (AIndice % kNombreRequetes) + 1; }
  TypeEnregistrementRequeteHttp& Requete(uint32_t AIndice) { return FRequetesHttp[AIndice - 1]; }
  TypeReponseEcritureRequete Refus();
  // The journal line of an operation on the record of AIndice; ATaille < 0
  // for none.
  void Tracer(const char16_t* AOperation, uint32_t AIndice, int64_t ATaille);
  TDocumentsSaisiesEnAttente::TypeRefusDocument JournaliserRefus(TDocumentsSaisiesEnAttente::TypeRefusDocument ARefus,
                                                                 uint32_t ANumeroSession, const Chaine& AIDSaisie,
                                                                 const Chaine& AIdentifiantFlux, int64_t ATaille);

  std::recursive_mutex FCriticalSection;
  bool FEstArrete = false;
  uint32_t FNumPremiereRequete = 1;
  uint32_t FNumProchaineRequete = 1;
  uint32_t FIdentRequete = 0;
  std::array<TypeEnregistrementRequeteHttp, kNombreRequetes> FRequetesHttp;
  TDocumentsSaisiesEnAttente FDocuments;
  std::function<void()> FSurEcriture;
};

// What the web client is told of an input the ring refused, so that it is
// never lost silently: nothing for RER_OK (false); otherwise the journal
// "Saisie" gets "EcrireRequeteSaisie> Refus : <reason>; IdSaisie : <id>;
// Genre : <kind>;" and, when AReponse is given, it gets a category node
// "MessageErreur" holding a category node "Detail" labelled with the
// reason: the server is busy (full or saturated) or publication is stopped.
// True when the input was refused.
bool RepondreRefusSaisie(TypeReponseEcritureRequete ACode, const Chaine& AIDSaisieClientLeger, uint32_t AGenre,
                         const IXMLNode& AReponse);
