#pragma once
// The users base and the login of the simulated main server (option
// --mot-de-passe-spr): a users base held by the link's own manager with the
// supervisor "SPR" (that password), the guest "INV", the user "PROF"
// (password "PROF"), the groups "Administration" and "Professeurs", the
// profile "MonoProfil" (ident 7, the host record's) and their assignments.
//
// Identification: the server tries the login of each of its users (with an
// empty extended login) on the request's block; the reply sends the
// challenge back under that user's four credentials (154 bytes), or result
// 4 when no login fits. Authentication: the hidden challenge must come back;
// the reply carries a new key text under the four credentials (340 bytes)
// and both channels of the connection go to mode 2; a wrong password gets
// result 3. Login: the scripted result (LoginOk by default). End of login:
// the channels go back to plain. The retrieval of the users base runs the
// program's own order against this base.
//
// Its lines: IDENTIFICATION, AUTHENTIFICATION, CHIFFREMENT, LOGIN, FINLOGIN,
// MODEEXCLUSIF, LIBERATION (README.md). Its commands: resultatlogin,
// reconnexion, modeexclusif, verrou, reponseliberation, utilisateur,
// liveedu, liveeduservice. Credentials never reach its output.
// Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "link/ChallengeIdentification.h"
#include "link/ChiffreurClientServeur.h"
#include "platform/SockAddrIn.h"
#include "platform/Texte.h"
#include "tables/communication/InfosLiveEdu.h"
#include "tables/users/TableUTI_Utilisateur.h"

class TGestionBaseUtilisateurs;
class TServeurPrincipalSimule;
struct TypeInfosEchange;

class TUtilisateursSimules {
 public:
  // Whether a users base password fits its field whole (12 characters once
  // upper-cased, no NUL); otherwise false and the refusal's text.
  static bool MotDePasseAccepte(const Chaine& AMotDePasse, std::string& ARefus);

  TUtilisateursSimules(TServeurPrincipalSimule& AServeur, const Chaine& AMotDePasseSpr);
  ~TUtilisateursSimules();
  TUtilisateursSimules(const TUtilisateursSimules&) = delete;
  TUtilisateursSimules& operator=(const TUtilisateursSimules&) = delete;

  // The script's commands; true when ACommande is one of them.
  bool Executer(const std::vector<std::string>& AArguments, std::string& AReponse);

 private:
  struct TEtatConnexion {
    uint32_t Utilisateur = 0;  // article number, 0 before identification
    // The user of the plain login when Utilisateur came as the extended
    // login (a guest "INV" carrying the supervisor "SPR"); 0 otherwise.
    uint32_t Invite = 0;
    TypeChallenge Challenge{};
  };

  // The cipher of the connection's credentials: the user's alone, or the
  // guest's followed by the user's as the extended login.
  TChiffreurClientServeur Chiffreur(const TEtatConnexion& AEtat, const TypeUtilisateur& AUtilisateur) const;
  bool TraiterIdentification(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                             uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterAuthentification(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                               uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterLogin(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                    const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterFinLogin(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange, uint32_t AOrdreId,
                       const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterDemandeModeExclusif(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                  uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);
  bool TraiterLiberationModeExclusif(const TSockAddrIn& AAdresseDistant, const TypeInfosEchange& AInfosEchange,
                                     uint32_t AOrdreId, const uint8_t* AParametre, uint32_t ATaille);

  void CreerBase(const Chaine& AMotDePasseSpr);
  // The connection of a peer, 0 when unknown.
  int32_t Connexion(const TSockAddrIn& AAdresse) const;
  void Envoyer(int32_t AConnexion, uint32_t ACode, const std::vector<uint8_t>& AParametre);
  // An order of the program to every connection, through interlocutor
  // AInterlocuteur, no reply awaited.
  void Pousser(class TOrdreReseau* AOrdre, int32_t AInterlocuteur);
  bool CommandeUtilisateur(const std::vector<std::string>& AArguments, std::string& AReponse);

  TServeurPrincipalSimule& FServeur;
  IPtr<TGestionBaseUtilisateurs> FGestion;
  std::map<int32_t, TEtatConnexion> FEtats;
  uint8_t FResultatLogin = 0;
  uint8_t FReponseLiberation = 1;
  std::shared_ptr<TypeInfosLiveEdu> FInfosLiveEdu;
};
