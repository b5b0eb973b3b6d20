#pragma once
// Objet_AnalyseRequeteXML: the application's table of web sessions. It owns
// 10,000 session slots, hands a free slot to each new browser (circularly,
// after the last one handed out, so that a freed slot is not given again at
// once), sends every later request to the slot its session number names,
// sweeps expired sessions at most every 120 seconds, and answers with an
// error when no slot can serve. It also checks the secured path of a POST
// before routing, ciphers and deciphers the secured paths of documents with
// the program's URL key (random, new at every start), and builds the lists
// and counts of sessions for the journals and the console.
//
// One client may hold at most NombreMaxSessionsAnonymesParCle slots whose
// user never identified (0: no limit); beyond, it gets the "all sessions
// busy" answer, so that one address cannot exhaust the table.
//
// Main thread only, but for the user part of the page requests of live
// sessions, which a request thread may run (AppelsFonctionSurFils.h): a
// slot with such a request in progress is marked busy, and the sweep
// leaves it alone; the slots are only ever replaced all at once under the
// base's exclusive side (DetruireLesSessionsUtilisateurs, the destructor),
// which the request threads' readers hold back.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/DateHeure.h"
#include "platform/Texte.h"
#include "web/SessionXML.h"

class TAppelsFonctionSurFils;
class TSessionErreur;
class TChiffreurAES128;
class TObject;

class Objet_AnalyseRequeteXML {
 public:
  static constexpr uint32_t cNombreMaxSession = 10000;
  static constexpr uint32_t cNombreMaxSessionsAnonymesParCle = 500;

  // AFabrique makes the user part of each session; not owned.
  explicit Objet_AnalyseRequeteXML(IFabriqueSessionUtilisateurXML* AFabrique);
  ~Objet_AnalyseRequeteXML();
  Objet_AnalyseRequeteXML(const Objet_AnalyseRequeteXML&) = delete;
  Objet_AnalyseRequeteXML& operator=(const Objet_AnalyseRequeteXML&) = delete;

  // Serves one request of the function-call entry. AOrdre comes in
  // enciphered and leaves deciphered, in decimal.
  void Execute(IClientSessionXML& AClient, uint32_t ANumeroSession, Chaine& AReponse, TypeHttpErreurRequete& AErreur,
               const Chaine& AIdentifiantCAS, bool AAuthentificationCAS, const Chaine& AGenreCryptage,
               const Chaine& AIDSaisie, const Chaine& AParametre, const Chaine& ANomFonction, Chaine& AOrdre);
  uint32_t RenvoyerNumeroDerniereSessionConsultePourLog() const { return NumeroDerniereSessionConsultePourLog; }
  bool TesterLaValiditeDuNumeroOrdrePourLaSession(uint32_t ANumeroSession, const Chaine& AOrdre);

  // The secured path of a POST: "/appelfonction" or "/uploadfichier", "z",
  // an 80-character token and "y"; the token is the session on 5 digits
  // (a field that is not a number is session 0), "n" and the enciphered
  // order number.
  enum class TypeJetonPost : uint8_t { AutreEntree, Incorrect, Lu };
  static TypeJetonPost LireJetonPost(ChaineVue AChemin, uint32_t& ASession, Chaine& AOrdre);

  // The space server's hooks: every POST before routing; a GET whose path
  // holds "cheminsecurise"; every GET before anything else.
  void SurEvenementPostSurCommunicationAvecServeur(TObject* ASender, Chaine& AChemin);
  void SurEvenementGetSurCommunicationAvecServeur(TObject* ASender, Chaine& AChemin, const Chaine& ASession);
  void SurEvenementSurCommunicationAvecServeurFiltreChemin(TObject* ASender, Chaine& AChemin);

  // The secured path of a document for a session.
  Chaine chiffrementUrl(const Chaine& ACheminClair, uint32_t ANumeroSession);
  // The same with the session's key given by ACleSession (asked only for a
  // session other than 0): what a request thread uses, with the key of its
  // own session, so as not to look at the slots. Any thread.
  Chaine CheminSecurise(const Chaine& ACheminClair, uint32_t ANumeroSession,
                        const std::function<Chaine()>& ACleSession);
  // Raises "Numéro de session incorrect" when the session is not live.
  Chaine CleAESSessionDeNumero(uint32_t ANumeroSession);
  Chaine EncrypterAvecCleAESPourURLEtParametre(const Chaine& ATexte);
  Chaine DecrypterAvecCleAESPourURLEtParametre(const Chaine& ATexte);
  // 32 hexadecimal characters; the reverse raises "Erreur de déchiffrement"
  // for any other length.
  Chaine EncrypterNumeroSessionAvecCleAESPourURLEtParametre(uint32_t ANumero);
  uint32_t DecrypterNumeroSessionAvecCleAESPourURLEtParametre(const Chaine& ATexte);

  // Of a live session; 0, false and 0 otherwise.
  TypeGenreEspace GenreEspaceSession(uint32_t ANumeroSession);
  bool TransfertEnCours(uint32_t ANumeroSession);
  uint32_t NumeroAccesUtilisateurSession(uint32_t ANumeroSession);
  uint32_t DeChiffrementNumeroRessourcePourLaSession(uint32_t ANumeroSession, const Chaine& AJeton,
                                                     TypeHttpErreurRequete& AErreur);

  // Distinct identified users per space kind, the mobile kinds counting
  // with their desktop space.
  void ObtenirListeUtilisateursConnectesParEspace(std::array<uint32_t, 14>& AListe);
  Chaine RenvoyerListeDesSessionsHTML();
  // Ends the expired sessions, but those marked busy.
  void ForcerExpirationDesSessions();
  // The sweep, when its interval has passed since the last one.
  void BalayerSiLeMoment();
  void DetruireLesSessionsUtilisateurs();
  // A request of that session is being served off the main thread; the
  // marks nest.
  void MarquerSessionOccupee(uint32_t ANumeroSession);
  void LibererSessionOccupee(uint32_t ANumeroSession);
  bool SessionOccupee(uint32_t ANumeroSession) const { return FSessionsOccupees.contains(ANumeroSession); }
  // Changes whenever the slots are made afresh: a request thread that read
  // it before finds its slot gone. Read under the base's shared side.
  uint64_t Generation() const { return FGeneration; }
  // Expires when the table goes.
  std::weak_ptr<bool> Vivante() const { return FVivante; }
  // The calls of its sessions served on the request threads.
  TAppelsFonctionSurFils& AppelsSurFils() { return *FAppelsSurFils; }
  void AffecterLeLogDeconnexionEvenement(TLogDeconnexionEvenement AEvenement);

  // The slot of that number (1..10,000).
  Objet_SessionXML& Session(uint32_t ANumeroSession) { return *ListeSession[ANumeroSession - 1]; }

  uint32_t NumeroDerniereSessionConsultePourLog = 0;
  uint32_t NumeroDerniereSessionAlloue = 1;
  uint32_t FNombreMaxSession = cNombreMaxSession;
  uint32_t NombreMaxSessionsAnonymesParCle = cNombreMaxSessionsAnonymesParCle;
  TDateTime FDateDeDerniereEnregistrementSession;

 private:
  // A slot taken for a new browser; none when every slot is busy.
  Objet_SessionXML* AllouerSession();
  // The slot when it is live (1..10,000 and not releasable); else none.
  Objet_SessionXML* SessionActive(uint32_t ANumeroSession);
  std::unique_ptr<Objet_SessionXML> CreerSession(uint32_t ANumeroSession);
  void CreerSessions();

  IFabriqueSessionUtilisateurXML* FFabrique;
  std::unique_ptr<TChiffreurAES128> FChiffreur;
  // The program's URL key is also used from the request threads.
  std::mutex FVerrouChiffreur;
  std::unique_ptr<TSessionErreur> SessionErreur;
  TCompteurSessionsAnonymes FSessionsAnonymes;
  TLogDeconnexionEvenement FLogDeconnexion;
  std::array<std::unique_ptr<Objet_SessionXML>, cNombreMaxSession> ListeSession;
  std::unordered_map<uint32_t, int32_t> FSessionsOccupees;
  uint64_t FGeneration = 0;
  std::shared_ptr<bool> FVivante = std::make_shared<bool>(true);
  std::unique_ptr<TAppelsFonctionSurFils> FAppelsSurFils;
};
