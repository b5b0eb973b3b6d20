#pragma once
// TClientCasViramel: the program's CAS client. It turns the identity of a
// validated CAS ticket into a user of the school base, makes that user's
// connection token (VlmHttpEnt.h) and answers the page that moves the
// browser into the user's space. The space is read from the service path
// (the first of "professeur.html", "parent.html", "eleve.html",
// "entreprise.html", "academie.html", "viescolaire.html" it contains; none:
// every space).
//
// A CAS identity already recorded on a user (a CAS credential with that
// login) finds the user directly. Otherwise the first-connection mode of the
// CAS settings decides:
//  - by identity: the users of the profiles the categories attribute grants
//    whose name, first name (and, for pupils, date of birth) match, one
//    alone kept by the postal code; a user already holding another CAS login
//    is never taken; the CAS login is then recorded on the user found;
//  - by the product identifier (the ENT login exported to the workspace);
//    the CAS login is then recorded on the user found;
//  - double authentication: the browser is sent to the normal login page
//    with a nonce that stands for the CAS identity, kept here
//    (IdentitesCASEnAttente.h); the login binds it once the password is
//    proven;
//  - refusal.
// Every recording of a CAS login is journaled in the client's journal. A
// single homonym whose postal code is not the ticket's is refused unless the
// CAS settings allow it (ReglagesCAS.h): the recording would bind another
// person's account to the CAS identity for good.
//
// Failures raise Exception with the message the callback listener shows.
// Main thread only; the base is read without locks.
#include <cstdint>
#include <functional>
#include <vector>

#include "web/ClientCas.h"
#include "web/RechercheUtilisateurCAS.h"

class TBaseXiTrv;
enum TypeGenreAuthentifiant : uint8_t;

// What the identification reads of a validated answer; each read only when
// the identification needs it (an attribute a mode does not use is never
// required).
struct TSourceIdentiteCas {
  std::function<Chaine()> Identifiant;
  std::function<TypeIdentiteCas()> Identite;
  std::function<Chaine()> IdProduit;
};

// What the identification decided.
struct TypeResultatIdentificationCas {
  // The user found and the token made for it.
  TypeUtilisateurInternet TypeUtilisateur = UAucun;
  uint32_t NumeroUtilisateur = 0;
  Chaine Jeton;
  Chaine NomEspace;
  bool Mobile = false;
  // The double authentication: the page of the space and the nonce.
  bool DoubleAuthentification = false;
  Chaine PageEspace;
  Chaine Nonce;
};

class TClientCasViramel : public TClientCas {
  MK_CLASSE(TClientCasViramel);

 public:
  // ABaseXi: the base to search (not owned; nil: "La base n'est pas
  // chargée." at each identification).
  TClientCasViramel(const TypeParamAuthCas& AParamAuthCas, TCustomJournal* AJournal, TBaseXiTrv* ABaseXi);

  Chaine IdentifierUtilisateur(const TDocumentXml& AReponse, const Chaine& ACheminService) override;
  // The UAI number of the base's main establishment; empty without a base.
  Chaine NumeroEtablissement() override;
  // The base to search from now on (nil, or a base of another product:
  // none).
  void SetBaseXi(TBaseXi* ABaseXi) override;
  TBaseXiTrv* BaseXi() const { return FBaseXi; }

  // The identification itself, from what ASource reads.
  TypeResultatIdentificationCas Identifier(const TSourceIdentiteCas& ASource, const Chaine& ACheminService);

  // 1 to 6 after the pages above, 0 when the path names none.
  static int32_t EspaceDeUrl(const Chaine& ACheminService);
  // The credentials of that kind holding the login (of the space's
  // connection genre when AEspace is not 0).
  std::vector<uint32_t> AuthentifiantsDeLogin(const Chaine& ALogin, TypeGenreAuthentifiant AGenre, int32_t AEspace);
  // The user of the credentials of that kind holding the login; UAucun when
  // none. Several credentials: AMessageDoublon with the login.
  TypeCandidatCas ChercherParLogin(const Chaine& ALogin, TypeGenreAuthentifiant AGenre, int32_t AEspace,
                                   const char16_t* AMessageDoublon);
  TypeCandidatCas ChercherParLoginCas(const Chaine& AIdentifiant, int32_t AEspace);
  TypeCandidatCas ChercherParIdProduit(const Chaine& AIdProduit, int32_t AEspace);
  TypeCandidatCas ChercherParIdentite(const TypeIdentiteCas& AIdentite, const TypeProfilsUtilisateurCas& AProfils);
  // AMessage, a line end, and the spaces the search was limited to.
  [[noreturn]] static void ErreurRecherche(const Chaine& AMessage, const TypeProfilsUtilisateurCas& AProfils);

  // Makes this class the client the publication creates.
  static void EnregistrerFabrique();

 private:
  TBaseXiTrv* FBaseXi;
};
